/*
 * Turns the raw header of a save slot into the summaries and texts that the slot screens show.
 * `GetSaveButtonData` and `GetSaveInfoData` read the slot's row of `sav_tmp_dat`, where `kPresent`
 * decides whether the rest counts; the text functions look the ids up in the game's tables and put
 * in the names saved with the slot. The slot headers must be loaded beforehand, and slot indices
 * are used unchecked.
 */
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/name_texts.h"
#include "data/number_tables.h"
#include "data/quest_tables.h"
#include "data/table_types.h"
#include "menus/home/save_load.h"
#include "platform/files/save_slots.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// Bits of `slot_summary::kPresent`.
constexpr int kFirstClearMark = 2;
constexpr int kSecondClearMark = 4;

// Only these places of the saved formation are read for the party.
constexpr int kFrontPlaces = 3;
constexpr int kOldSaveMinutes = 10;

// The quest's place in the story order, counted from 1: the third entry gives 3. An id that the
// table lacks gives 0.
int ScenarioNumber(int questID) {
  const auto& order = GDAT::quest_narabi_tbl;
  const auto row = std::ranges::find(order, questID);
  return row == order.end() ? 0 : static_cast<int>(row - order.begin()) + 1;
}

// Guards both quest tables, since the id comes straight from a save header.
bool HasQuestTexts(int questID) { return questID >= 0 && questID < GDAT::kQuestCount; }

// The level is stored from zero, so a stored 0 is level 1. Hit points are put together from two
// 16-bit entries each, the magic points fit in one.
SaveInfoData::CharaData MemberOfSlot(std::span<const int16_t> header, int place) {
  using namespace slot_summary;
  return {.charaID = header[kMember + place],
          .lv = header[kLevel + place] + 1,
          .nowHP = sint_get2(header, kHpLow + place, kHpHigh + place),
          .nowMP = header[kMp + place],
          .maxHP = sint_get2(header, kMaxHpLow + place, kMaxHpHigh + place),
          .maxMP = header[kMaxMp + place],
          .ap = header[kMaxAp + place]};
}

}  // namespace

SaveButtonData GetSaveButtonData(gameSystem& game, int saveID) {
  const auto& header = game.gameLibWork.sav_tmp_dat[saveID];
  if (header[slot_summary::kPresent] == 0) return {.dataID = saveID};
  // Minutes and seconds share one entry, the minutes in the high byte: 7695 is 30 * 256 + 15, so
  // 30 minutes and 15 seconds.
  return {.exist = true,
          .dataID = saveID,
          .storyNo = ScenarioNumber(header[slot_summary::kQuest]),
          .questID = header[slot_summary::kQuest],
          .mapID = header[slot_summary::kMapName],
          .hour = header[slot_summary::kHours],
          .minutes = header[slot_summary::kMinutes] >> 8,
          .seconds = header[slot_summary::kMinutes] & 0xFF};
}

SaveInfoData GetSaveInfoData(gameSystem& game, int saveID) {
  const auto& header = game.gameLibWork.sav_tmp_dat[saveID];
  SaveInfoData info;
  info.dataID = saveID;
  info.exist = header[slot_summary::kPresent] != 0;
  if (!info.exist) return info;
  info.questID = header[slot_summary::kQuest];
  info.storyNo = ScenarioNumber(info.questID);
  info.gold = sint_get(header, slot_summary::kGold);
  info.guild = sint_get(header, slot_summary::kCoins);
  // A negative member marks an empty place and is skipped, so `party` has no gaps and an index in
  // it need not be the place in the formation.
  for (int place = 0; place < kFrontPlaces; ++place) {
    if (header[slot_summary::kMember + place] >= 0)
      info.party.push_back(MemberOfSlot(header, place));
  }
  return info;
}

// `kPresent` holds the clear marks beside the mark of presence: 3 gives one diamond, 5 gives two,
// 1 none.
std::u16string_view SaveSlotMark(gameSystem& game, int dataID) {
  const int marks = game.gameLibWork.sav_tmp_dat[dataID][slot_summary::kPresent];
  return marks & kFirstClearMark ? u"◆ " : marks & kSecondClearMark ? u"◆◆ " : u"";
}

std::u16string GetSaveFileName(gameSystem& game, int dataID) {
  return StringUtils::Format(u"{0}データ.{1}", SaveSlotMark(game, dataID),
                             GDAT::num_str_large[dataID + 1]);
}

// Compares play times in whole minutes. With the autosave at 5:02, a slot at 4:50 is 60 + 2 - 50 =
// 12 minutes behind and counts as old, one at 4:55 is 7 behind and does not. A slot that is ahead
// gives a negative number and is not old.
bool IsOldSaveData(gameSystem& game, int saveID) {
  const auto& app = game.gameLibWork;
  const SaveButtonData slot = GetSaveButtonData(game, saveID);
  return (app.auto_save_hour - slot.hour) * 60 + (app.auto_save_minutes >> 8) - slot.minutes >=
         kOldSaveMinutes;
}

std::u16string GetSaveQuestTitle(gameSystem& game, int dataID, int questID) {
  return HasQuestTexts(questID) ? get_sav_pname_chg(game, GDAT::quest_name_tbl[questID], dataID)
                                : u"";
}

std::vector<std::u16string> GetSaveQuestText(gameSystem& game, int dataID, int questID) {
  // One empty line, not an empty list, for an id without texts.
  if (!HasQuestTexts(questID)) return {u""};
  std::vector<std::u16string> lines;
  for (const Text line : GDAT::quest_setumei_tbl[questID])
    lines.push_back(get_sav_pname_chg(game, line, dataID));
  return lines;
}

// Replaces `%P` and one digit by that name of the slot. `%P12` is name 1 followed by a 2. Names go
// straight to the result, so a marker inside a name is not replaced again.
std::u16string get_sav_pname_chg(gameSystem& game, std::u16string_view name, int slot) {
  const auto& names = game.gameLibWork.sav_tmp_dat_name[slot];
  std::u16string text;
  while (!name.empty()) {
    // The size is tested first because `name[2]` needs three characters; a `%P` that ends the text
    // is copied as it is.
    const bool marker =
        name.size() > 2 && name.starts_with(u"%P") && name[2] >= u'0' && name[2] <= u'9';
    if (marker && name[2] - u'0' < std::ssize(names)) {
      text += names[name[2] - u'0'];
    } else {
      text += name.front();
    }
    name.remove_prefix(marker ? 3 : 1);
  }
  return text;
}

std::u16string_view GetMapName(int mapID) {
  return mapID >= 0 && mapID < std::ssize(GDAT::map_str) ? GDAT::map_str[mapID] : u"";
}

std::u16string_view GetMapSubName(int mapID) {
  return mapID >= 0 && mapID < std::ssize(GDAT::map_str_sub) ? GDAT::map_str_sub[mapID][0] : u"";
}

}  // namespace cathedrion
