/*
 * Brings the game to the start of a labyrinth run without playing up to it. EnterPreparedRun waits
 * for the title, fills the running game's state with a prepared party and saves it, then restarts
 * on the same folder and presses the key that continues. StandInFirstRoom can also be called by
 * itself, to move the party within the current map.
 */
#include "playtest/prepared_run.h"

#include "data/card_tables.h"
#include "data/gacha_tables.h"
#include "data/relic_tables.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/prize.h"
#include "field/map/cells.h"
#include "field/map/map_files.h"
#include "labyrinth/run/run_values.h"
#include "platform/files/save_slots.h"
#include "platform/files/saved_game.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "shell/random.h"

namespace playtest {
namespace {

using namespace cathedrion;

void WaitForTitle(Driver& driver) {
  constexpr Point kMiddle{568, 320};
  const auto is_at_title = [&] { return driver.game().gameLibWork.gamPha == Phase::kTitle; };
  // Waits up to 60 frames between taps, and gives up when 61 taps have not led to the title.
  for (int taps = 0; !driver.StepUntil(is_at_title, 60); ++taps) {
    if (taps > 60) throw Failure("the title never came");
    driver.Tap(kMiddle);
  }
}

void BeginStory(GameLib& app) {
  constexpr int kInBeginnerCave = 10;
  app.scr_hensu[var::kStoryProgress] = kInBeginnerCave;
  app.scr_hensu[var::kBeginnerTutorials] = 1;
}

void FinishStory(gameSystem& game, int labyrinth) {
  constexpr int kMembers = 3;
  constexpr int kLastChapterOver = 240;
  auto& app = game.gameLibWork;
  auto& vars = app.scr_hensu;
  for (int member = 0; member < kMembers; ++member)
    vars[var::kPartyOrder + member] = vars[var::kFormation + member] = member;
  vars[var::kStoryProgress4] = kLastChapterOver;
  RepairProgress(game);
  // Set after RepairProgress, so that the repair cannot change it.
  vars[var::kKarmaUnlocked + labyrinth] = kKarmaSlots;
}

void Collect(gameSystem& game, int percent) {
  // The default cards and relics come first; the percent then adds to them.
  for (int theme = 0; theme < GDAT::kThemeCount; ++theme) {
    defaultUnLockCard(game, theme);
    defaultUnLockHihou(game, theme);
  }
  for (int card = 0; card < card_id::kFirstSpecial; ++card) {
    if (srnd(game) % 100 < percent) SetCardFlag(game, card, true);
  }
  for (int relic = 0; relic < kRelicCount; ++relic) {
    if (srnd(game) % 100 < percent) SetHihouFlag(game, relic, true);
  }
  // A sticker that several boxes offer is more likely to have been drawn.
  for (const auto& box : GDAT::gatya_box_table) {
    for (const GDAT::GachaPrize& prize : box) {
      // The type is tested first, so prizes of other types use up no random number.
      if (prize.type == GatyaItemData::TYPE_STICKER && srnd(game) % 100 < percent)
        AddItem(game, prize.item, 1);
    }
  }
}

void WritePreparedSave(gameSystem& game, const Preparation& preparation) {
  auto& app = game.gameLibWork;
  app.sys_save[sys::kAgreement] = 1;
  // Must come before the steps below, which build on the state that it leaves.
  game_data_init(game);
  if (preparation.labyrinth == 0) {
    BeginStory(app);
  } else {
    FinishStory(game, preparation.labyrinth);
  }
  Collect(game, preparation.collection_percent);
  app.scr_flg[flag::kDifficulty] = !preparation.easy;
  app.scr_flg[flag::kOpeningCover] = app.scr_flg[flag::kMapEntryFade] = 0;
  app.scr_hensu[var::kMap] = kFirstLabyrinthMap + preparation.labyrinth;
  app.scr_hensu[var::kLabyrinthOpen] = 1;
  // Reads the map variable set above, and has to run before the save so that the position is in
  // it.
  StandInFirstRoom(game);
  AutoSave(game);
}

}  // namespace

void StandInFirstRoom(gameSystem& game) {
  auto& app = game.gameLibWork;
  auto& vars = app.scr_hensu;
  const std::vector<RectInt> rooms = MapStopAreas(game, vars, vars[var::kMap], vars[var::kPlace]);
  // Without a room the place comes from an empty rectangle. Otherwise it is the middle cell,
  // rounded down: x 4 and width 5 give cell 6, times the cell size.
  const RectInt room = rooms.empty() ? RectInt{} : rooms.front();
  vars[var::kSavedPlayerX] = static_cast<int16_t>((room.x + room.width / 2) * kCellSize);
  vars[var::kSavedPlayerY] = static_cast<int16_t>((room.y + room.height / 2) * kCellSize);
  // A negative index means there is no player object to move, and the saved position is enough.
  if (app.plyIdx < 0) return;
  app.gchr_object_x[app.plyIdx] = vars[var::kSavedPlayerX];
  app.gchr_object_y[app.plyIdx] = vars[var::kSavedPlayerY];
}

void EnterPreparedRun(Driver& driver, const Preparation& preparation) {
  constexpr int kContinueKey = KEY_DIR_12;
  WaitForTitle(driver);
  WritePreparedSave(driver.game(), preparation);
  driver.Restart();
  WaitForTitle(driver);
  // Stops early once the key can be touched. If 600 taps do not bring it, Press waits on and
  // throws the Failure.
  for (int taps = 0; !driver.FindSoftKey(kContinueKey) && taps < 600; ++taps)
    driver.Tap({568, 100});
  driver.Press(kContinueKey);
}

}  // namespace playtest
