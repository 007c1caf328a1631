/*
 * Moves the flags and variables between a slot's record and memory, and mends progress counters. A
 * slot's bytes are the flags and then the variables, and both directions pass through the shared
 * `any_buff`, which loses what it held. Reading and writing apply the same FindRefusedValue check,
 * so a state that ReadSlot would refuse is not written. RepairProgress works on the running game's
 * arrays rather than on a SavedGame, so a slot's contents must be in those arrays first.
 */
#include "platform/files/saved_game.h"

#include <algorithm>
#include <array>

#include "data/quest_tables.h"
#include "engine/base/log.h"
#include "engine/system/files.h"
#include "platform/files/records.h"
#include "platform/files/save_limits.h"
#include "platform/files/save_slots.h"
#include "script/interpreter/flags_and_variables.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"

namespace cathedrion {
namespace {

// Quests by which the story's progress is known.
constexpr int kChapter3EndQuest = 28;
// While this quest stands at 0 or 1, the afterwards may not have begun, and RepairProgress takes
// them back.
constexpr int kAfterwardsGateQuest = 15;
constexpr int kFirstAfterwardsQuest = 33;
constexpr int kSecondAfterwardsQuest = 34;
constexpr int kAfterwardsBegunQuest = 164;
constexpr int kAfterwardsSceneCount = 6;
constexpr int kAfterwardsEventBit = 48;

// A chapter's counter from which it counts as begun, and each chapter's when it is over.
constexpr int kChapterBegun = 5;
constexpr int16_t kChapter1Over = 250, kChapter2Over = 250, kChapter3Over = 200,
                  kChapter4Over = 240;

// Side quests whose errand an earlier version counted as delivered at 30. Their counters now reach
// the quest's own threshold on delivery, and the townsperson pays only from there.
constexpr std::array kErrandsOnceDeliveredAt30 = {15, 19, 25, 28, 32};
constexpr int16_t kOldDeliveredErrand = 30;

// Clears the shop selector among the rest. RepairProgress tests it right after this call, and a
// value left at 1 or more would put chapter 4 at its end.
void UndoAfterwards(gameSystem& game) {
  auto& flags = game.gameLibWork.scr_flg;
  auto& variables = game.gameLibWork.scr_hensu;
  flags[flag::kQuests + kFirstAfterwardsQuest] = flags[flag::kQuests + kSecondAfterwardsQuest] = 0;
  std::fill_n(flags.begin() + flag::kAfterwardsScenes, kAfterwardsSceneCount, 0);
  flags[flag::kAfterwardsLastScene] = 0;
  variables[var::kLabyrinthStory] = variables[var::kStoryProgress5] =
      variables[var::kShopSelector] = 0;
  variables[var::kHomeTalkRow] = 19;
  variables[var::kStoryStage] = 45;
  variables[var::kStoryStage2] = 20;
  variables[var::kEventPoints] = 9;
  HenBitOff(game, kAfterwardsEventBit);
}

// Without this a save made between the delivery and the payment would never be paid.
void RepairDeliveredErrands(gameSystem& game) {
  auto& variables = game.gameLibWork.scr_hensu;
  for (const int quest : kErrandsOnceDeliveredAt30) {
    const GDAT::SubQuestCondition& delivered = GDAT::sub_quest_clear_tbl[quest].front();
    int16_t& counter = variables[delivered.index];
    // Matches exactly 30, so 29 and 31 stay. With a minimum of 50, a counter of 30 becomes 50 and
    // a second pass changes nothing.
    if (counter == kOldDeliveredErrand) counter = delivered.minimum;
  }
}

}  // namespace

std::optional<SavedGame> ReadSlot(gameSystem& game, int slot) {
  auto& buffer = game.gameLibWork.any_buff;
  if (!ReadWholeRecord(game, RecordOfSlot(slot), buffer, kSaveSlotSize)) return std::nullopt;
  SavedGame saved;
  data_move_byte2byte(saved.flags, buffer, 0, 0, kFlagCount);
  // The variables start at byte kFlagCount of the buffer, straight after the flags; WriteSlot must
  // keep the same layout.
  data_move_byte2short(saved.variables, buffer, 0, kFlagCount, kVariableCount);
  if (FindRefusedValue(game, saved.flags, saved.variables)) return std::nullopt;
  return saved;
}

bool KeepSlotIfPlayable(gameSystem& game, int slot) {
  const std::string path = RecordPath(game, RecordOfSlot(slot));
  // The path is tested first because ReadSlot answers nothing for a missing slot as well as for a
  // damaged one.
  if (!engine::PathExists(path) || ReadSlot(game, slot)) return true;
  SetAsideDamagedFile(game, path);
  return false;
}

int WriteSlot(gameSystem& game, int slot) {
  auto& app = game.gameLibWork;
  const std::string path = RecordPath(game, RecordOfSlot(slot));
  if (const auto refused = FindRefusedValue(game, app.scr_flg, app.scr_hensu)) {
    // Writing it would put a slot that cannot be loaded in the place of one that can.
    game.refused_save = *refused;
    game.unwritten_records.push_back(path);
    engine::LogError(path + " is not written: " + *refused);
    return -1;
  }
  // A path that still exists after a failed check means that the damaged file could not be moved
  // away. The write is given up rather than replacing it.
  if (!KeepSlotIfPlayable(game, slot) && engine::PathExists(path)) {
    game.unwritten_records.push_back(path);
    return -1;
  }

  // The buffer is filled only now, because KeepSlotIfPlayable has just read the old slot into it.
  data_move_byte2byte(app.any_buff, app.scr_flg, 0, 0, kFlagCount);
  data_move_short2byte(app.any_buff, app.scr_hensu, kFlagCount, 0, kVariableCount);
  return setRecord(game, RecordOfSlot(slot), app.any_buff, kSaveSlotSize);
}

void RepairProgress(gameSystem& game) {
  auto& variables = game.gameLibWork.scr_hensu;
  const auto quest = [&](int number) { return game.gameLibWork.scr_flg[flag::kQuests + number]; };
  int16_t& chapter1 = variables[var::kStoryProgress];
  int16_t& chapter2 = variables[var::kStoryProgress2];
  int16_t& chapter3 = variables[var::kStoryProgress3];
  int16_t& chapter4 = variables[var::kStoryProgress4];
  int16_t& afterwards = variables[var::kStoryProgress5];

  // A counter of 3 becomes 10, which is past kChapterBegun, so the gate test below applies to it
  // too.
  if (quest(kAfterwardsBegunQuest) >= 1) afterwards = std::max<int16_t>(afterwards, 10);
  if (quest(kChapter3EndQuest) >= 1) chapter3 = kChapter3Over;
  if (quest(kAfterwardsGateQuest) <= 1 && afterwards >= kChapterBegun) UndoAfterwards(game);
  if (variables[var::kShopSelector] >= 1) chapter4 = kChapter4Over;
  // The chapters are mended from last to first, so that each result feeds the next test: chapter 4
  // at 5 puts chapter 3 at 200, which puts chapters 2 and 1 at 250.
  if (chapter4 >= kChapterBegun) chapter3 = kChapter3Over;
  if (chapter3 >= kChapterBegun) chapter2 = kChapter2Over;
  if (chapter2 >= kChapterBegun) chapter1 = kChapter1Over;
  RepairDeliveredErrands(game);
}

}  // namespace cathedrion
