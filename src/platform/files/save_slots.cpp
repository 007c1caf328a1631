/*
 * Saves the running game to numbered slots, loads it back and summarises the slots for the save
 * list. The live game is scr_flg and scr_hensu; mem_flg and mem_hensu hold it as last saved or
 * loaded. A save first gathers play time, places and quest into the live arrays, then copies them
 * as last saved and writes the slot. A load replaces the live arrays, repairs them, and lets
 * load_set send the game to a map change. The summaries are made from slots read separately, so
 * listing them does not replace the live arrays.
 */
#include "platform/files/save_slots.h"

#include <algorithm>
#include <span>
#include <utility>

#include "draw2d/numbers.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "engine/base/bytes.h"
#include "engine/base/text.h"
#include "field/characters/facing.h"
#include "field/characters/saved_places.h"
#include "field/map/map_info.h"
#include "field/player/forced_save.h"
#include "menus/home/quests.h"
#include "platform/files/records.h"
#include "platform/files/saved_game.h"
#include "platform/game_time.h"
#include "platform/sound/sound_ids.h"
#include "script/messages/history.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/belongings.h"
#include "shell/party/new_game.h"
#include "shell/party/parameters.h"
#include "shell/phase_machine.h"

namespace cathedrion {
namespace {

constexpr int kSecondsInHour = 3600;
constexpr int kSavedNameSize = 20;  // a length byte, then UTF-8
constexpr int kEmptySlotMapName = 20;
constexpr int kFirstWalkerPattern = 69;
constexpr int kMiniMapHidden = 255;

// The milliseconds are kept whole across four variables; hours and the seconds within the hour are
// stored beside them for display. 7,384,000 ms is 7384 seconds, stored as 2 hours and 184 seconds.
void StorePlayTime(Variables& variables, int64_t milliseconds) {
  const int64_t seconds = milliseconds / 1000;
  sint_set2(variables, var::kPlayTime, var::kPlayTime + 1, var::kPlayTime + 2, var::kPlayTime + 3,
            milliseconds);
  variables[var::kPlayTimeHours] = static_cast<int16_t>(seconds / kSecondsInHour);
  variables[var::kPlayTimeSeconds] = static_cast<int16_t>(seconds % kSecondsInHour);
}

// The damage cell that the party stands on, for the map set-up after a load to take back.
void StoreDamageFloor(GameLib& app) {
  // -1 means that there is no such cell; the three variables then keep what they held.
  if (app.yuka_dam_ptn == -1) return;
  app.scr_hensu[var::kDamageFloorPattern] = static_cast<int16_t>(app.yuka_dam_ptn);
  app.scr_hensu[var::kDamageFloorX] = static_cast<int16_t>(app.yuka_dam_posx);
  app.scr_hensu[var::kDamageFloorY] = static_cast<int16_t>(app.yuka_dam_posy);
}

// Without a player object the saved place stays as it was.
void StorePlayerPlace(GameLib& app) {
  if (app.plyIdx < 0) return;
  app.scr_hensu[var::kSavedPlayerX] = app.gchr_object_x[app.plyIdx];
  app.scr_hensu[var::kSavedPlayerY] = app.gchr_object_y[app.plyIdx];
  app.scr_hensu[var::kSavedPlayerFacing] = app.gchr_muki[app.plyIdx];
}

// Has to follow every change that the copy should contain. clear_save_make copies the other way.
void KeepAsLastSaved(GameLib& app) {
  app.mem_flg = app.scr_flg;
  app.mem_hensu = app.scr_hensu;
}

void FinishManualSave(gameSystem& game, int slot) {
  auto& save = game.gameLibWork.sys_save;
  // The mark is only ever set here, not cleared: once one game holds the item,
  // RestoreSharedBelongings gives it to any loaded game that lacks it.
  if (save[sys::kCarriedItem] == 0 && item_get(game, kCarriedItem, false) != 0)
    save[sys::kCarriedItem] = 1;
  // The list has no row for the automatic slot, so slots behind it move up by one: slot
  // kAutoSaveSlot + 1 is row kAutoSaveSlot.
  save[sys::kLastSlotRow] = static_cast<int8_t>(slot < kAutoSaveSlot ? slot : slot - 1);
  WriteSystemSave(game);
  WritePremiumRecord(game);
  // The exchange clears the flag, so one change of points leads to one update.
  if (std::exchange(game.kakin_point_henkou, false)) kakin_point_update(game);
}

// What belongs to the installation rather than to one game.
void RestoreSharedBelongings(gameSystem& game) {
  if (game.gameLibWork.sys_save[sys::kCarriedItem] && item_get(game, kCarriedItem, false) == 0)
    item_chk(game, kCarriedItem, item_change::kGain);
  // The installation's ticket count replaces the one that came with the slot. This works on the
  // live flags, so the slot must have been copied into them first.
  item_set(game, item::kTickets, GetTicket(game), false);
  SetReviewOpenedFlag(game);
  OnUpdateHimituCard(game);
}

void ResumeLoadedGame(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.m_IsEnableScriptSkip = false;
  game.game_q_save_flg = 1;
  RecoverPendingRewards(game);
  app.bk_layer_zoom = 0;
  app.game_load_flg = true;
  quest_clear_reset(game);
  trophy_data_chk(game, -1);
  app.keepGmeTime = now_get_game_time(game);
  QualityScriptHensuuSet(game);
  game.m_MapInEveTyp = EMapInEveTyp::Null;
  game.m_IsEnableAutoEveFadeOutStart = false;
  story_notify_init(game);
  if (IsNowKyotenMap(game)) app.scr_hensu[var::kHomeBaseOpen] = 1;
}

// The masked count is made from the plain one only while the mark is 0. Setting the mark keeps a
// later load from overwriting the masked count.
void MaskCoinsOfOldSave(Variables& variables) {
  if (variables[var::kCoinsMaskedReady] != 0) return;
  sint_set(variables, var::kCoinsMasked, sint_get(variables, var::kCoins) ^ kCurrencyMask);
  variables[var::kCoinsMaskedReady] = 1;
}

// Minutes go in the high byte and seconds in the low one: 184 seconds is 3 * 256 + 4 = 772. The
// seconds stay below 3600, so the largest result, 59 * 256 + 59 = 15163, fits.
int16_t PackedMinutes(const Variables& variables) {
  const int seconds = variables[var::kPlayTimeSeconds];
  return static_cast<int16_t>(seconds / 60 * 256 + seconds % 60);
}

// Only these four fields are reset. The others keep what an earlier listing left, so kPresent has
// to be looked at first.
void SummariseEmptySlot(std::span<int16_t> row) {
  row[slot_summary::kPresent] = 0;
  row[slot_summary::kMapName] = kEmptySlotMapName;
  row[slot_summary::kAreaName] = 0;
  row[slot_summary::kDifficulty] = 1;
}

void SummariseProgress(std::span<int16_t> row, const SavedGame& saved) {
  const Variables& variables = saved.variables;
  // The lowest bit says that the slot is filled, and the two above it hold the selector: selector
  // 2 gives 5. A filled slot is therefore never 0.
  row[slot_summary::kPresent] = static_cast<int16_t>(1 + 2 * (variables[var::kShopSelector] & 3));
  row[slot_summary::kMapName] = static_cast<int8_t>(variables[var::kMapName]);
  row[slot_summary::kAreaName] = static_cast<int8_t>(variables[var::kAreaName]);
  row[slot_summary::kHours] = variables[var::kPlayTimeHours];
  row[slot_summary::kMinutes] = PackedMinutes(variables);
  row[slot_summary::kQuest] = variables[var::kSavedQuest];
  row[slot_summary::kSpare] = 0;
  sint_set(row, slot_summary::kGold, sint_get(variables, var::kGold));
  sint_set(row, slot_summary::kCoins, sint_get(variables, var::kCoins));
  // Counted from the slot's own flags, not from those of the running game.
  row[slot_summary::kTickets] =
      static_cast<int16_t>(item_get_work(saved.flags, item::kTickets, false));
  row[slot_summary::kDifficulty] = saved.flags[flag::kDifficulty];
}

// Variables are indexed by member, the row by formation position, so each value moves from one
// numbering to the other.
void SummarisePosition(gameSystem& game, std::span<int16_t> row, const Variables& variables,
                       int position) {
  const int member = variables[var::kFormation + position];
  row[slot_summary::kPartyOrder + position] = variables[var::kPartyOrder + position];
  row[slot_summary::kMember + position] = static_cast<int16_t>(member);
  // Trust is stored from member 1 on: member 2 is at kTrust + 1, and member 0 has none and shows
  // 0.
  row[slot_summary::kTrust + position] =
      member == 0 ? int16_t{0} : variables[var::kTrust + member - 1];
  // An empty place has no figures to look up; its negative member number in the row marks it.
  if (member < 0) return;

  // A 32-bit value is split into two 16-bit halves that lie in separate arrays, one for the low
  // halves and one for the high.
  const auto wide = [&](int low, int high) {
    return sint_get2(variables, low + member, high + member);
  };
  const auto store = [&](int low, int high, int32_t value) {
    sint_set2(row, low + position, high + position, value);
  };
  row[slot_summary::kLevel + position] = variables[var::kLevel + member];
  row[slot_summary::kMp + position] = variables[var::kMp + member];
  row[slot_summary::kMaxMp + position] = static_cast<int16_t>(variables[var::kBaseMaxMp + member] +
                                                              variables[var::kAddedMaxMp + member] +
                                                              variables[var::kBonusMaxMp + member]);
  row[slot_summary::kMaxAp + position] = static_cast<int16_t>(MaxApGet(game));
  store(slot_summary::kHpLow, slot_summary::kHpHigh, wide(var::kHpLow, var::kHpHigh));
  store(slot_summary::kMaxHpLow, slot_summary::kMaxHpHigh,
        wide(var::kBaseMaxHpLow, var::kBaseMaxHpHigh) +
            wide(var::kAddedMaxHpLow, var::kAddedMaxHpHigh) +
            wide(var::kBonusMaxHpLow, var::kBonusMaxHpHigh));
  // Here the two halves lie side by side, so member 3 starts at kNextExp + 6.
  store(slot_summary::kNextExpLow, slot_summary::kNextExpHigh,
        sint_get(variables, var::kNextExp + 2 * member));
}

// Each name takes 20 flags, so member 2 starts at kNames + 40. A negative length leaves the name
// in the list as it was.
void SummariseNames(std::span<std::u16string> names, const Flags& flags) {
  for (int member = 0; member < kNamedMembers; ++member) {
    const auto stored =
        std::span(flags).subspan(flag::kNames + kSavedNameSize * member, kSavedNameSize);
    if (stored[0] < 0) continue;
    // A length of 25 is cut to 19, so that the text cannot run into the next member's name.
    const auto text = stored.subspan(1, std::min<int>(stored[0], kSavedNameSize - 1));
    names[member] = engine::ToUtf16(engine::AsText(engine::AsBytes(text)));
  }
}

}  // namespace

// `timew` is the play time in milliseconds. Answers what WriteSlot did, and the automatic slot is
// marked as used only if that is above 0.
int game_save(gameSystem& game, int64_t timew, int save_no) {
  auto& app = game.gameLibWork;
  const bool automatic = save_no == kAutoSaveSlot;
  app.startGameTime = PlayClock();
  StorePlayTime(app.scr_hensu, timew);
  sp_chr_save(game, app.scr_hensu[var::kMap], app.scr_hensu[var::kPlace]);
  StoreDamageFloor(app);
  if (!automatic)
    app.scr_hensu[var::kSavedQuest] = static_cast<int16_t>(get_now_quest(app.scr_flg, 0));
  // With clr_save_flg set, the place already in the variables is kept, such as the one that
  // clear_save_make puts there.
  if (automatic && app.clr_save_flg == 0) StorePlayerPlace(app);
  // After all the steps above, so that the last-saved copy includes them.
  KeepAsLastSaved(app);

  const int written = WriteSlot(game, save_no);
  if (!automatic) {
    FinishManualSave(game, save_no);
  } else if (written > 0) {
    app.sys_save[sys::kAutoSaved] = 1;
    WriteSystemSave(game);
  }
  return written;
}

// The play time is taken as an argument, and so before game_save restarts startGameTime.
int AutoSave(gameSystem& game) { return game_save(game, now_get_game_time(game), kAutoSaveSlot); }

// A slot that cannot be read answers false before anything of the running game is touched.
bool game_load(gameSystem& game, int load_no) {
  const auto saved = ReadSlot(game, load_no);
  if (!saved) return false;

  auto& app = game.gameLibWork;
  app.scr_flg = saved->flags;
  app.scr_hensu = saved->variables;
  RestoreSharedBelongings(game);
  // A function request or result caught in the save must not carry over into the resumed game.
  app.scr_hensu[var::kStoryWork] = app.scr_hensu[var::kFunctionResult] =
      app.scr_hensu[var::kFunctionRequest] = 0;
  // Comes before load_set, which copies the live arrays as last saved, so that the copy is a
  // repaired one.
  RepairProgress(game);
  load_set(game, load_no == kAutoSaveSlot);
  ResumeLoadedGame(game);
  MaskCoinsOfOldSave(app.scr_hensu);
  return true;
}

// `qflg` stands for the automatic slot, which has no row in the list: the last row used is then
// left alone. Expects the loaded game in the live arrays already.
void load_set(gameSystem& game, bool qflg) {
  auto& app = game.gameLibWork;
  for (int member = 0; member < kNamedMembers; ++member) name_str_set(game, member);
  // No map counts as current, and the phase below goes on to the map change.
  app.fldNum = app.plaNum = -1;
  app.continue_flg = true;
  app.gamPha = Phase::kMapChange;
  app.mini_map_pos = kMiniMapHidden;
  app.mini_map_wait = 0;
  KeepAsLastSaved(app);

  app.sftKeyChg = soft_key_label::kEmpty;
  app.title_jump = false;
  // Walker patterns follow one another in member order: leader 2 gets 69 + 2 = 71.
  app.image_ptn[1] = static_cast<int16_t>(kFirstWalkerPattern + app.scr_hensu[var::kLeader]);
  app.suspendTime = 0;
  app.startGameTime = PlayClock();
  app.map_name_idx = app.map_name_idx2 = -1;
  app.map_name_cancel = app.map_name_pha = 0;
  app.battle_flg = false;

  if (!qflg && app.menu_sel < kSaveRows) {
    app.sys_save[sys::kLastSlotRow] = static_cast<int8_t>(app.menu_sel);
    WriteSystemSave(game);
  }
  if (!qflg && app.bk_gamPha == Phase::kBattle) app.bk_gamPha = Phase::kLoad;
  app.sys_save[sys::kDifficulty] = app.scr_flg[flag::kDifficulty];
  app.keep_data_chk_start = true;
  msg_rireki_init(game);
}

// Reads every slot anew. One that ReadSlot refuses is handed to KeepSlotIfPlayable and then listed
// as empty.
void save_item_make(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int row = 0; row < kSaveRows; ++row) {
    app.menu_one_page_data[row] = u"データ．" + get_str_large_num(row + 1, 1);
    const auto saved = ReadSlot(game, SlotOfRow(row));
    if (!saved) {
      KeepSlotIfPlayable(game, SlotOfRow(row));
      SummariseEmptySlot(app.sav_tmp_dat[row]);
      continue;
    }
    SummariseProgress(app.sav_tmp_dat[row], *saved);
    for (int position = 0; position < kPartySlots; ++position)
      SummarisePosition(game, app.sav_tmp_dat[row], saved->variables, position);
    SummariseNames(app.sav_tmp_dat_name[row], saved->flags);
  }

  const auto automatic = ReadSlot(game, kAutoSaveSlot);
  if (!automatic) KeepSlotIfPlayable(game, kAutoSaveSlot);
  // The automatic slot has no summary row; only its play time is kept, and 0 for both parts if it
  // cannot be read.
  app.auto_save_hour = automatic ? automatic->variables[var::kPlayTimeHours] : int16_t{0};
  app.auto_save_minutes = automatic ? PackedMinutes(automatic->variables) : int16_t{0};
}

// Asks the same read as game_load, so a file that is there but cannot be read counts as no save.
bool quick_save_chk(gameSystem& game) { return ReadSlot(game, kAutoSaveSlot).has_value(); }

// Starts again from the last-saved copy, which drops everything that happened since, then sets
// map, place and position for the cleared game. Only the live arrays change; writing them is left
// to a save.
void clear_save_make(gameSystem& game) {
  constexpr int kClearedGameMap = 15;
  auto& app = game.gameLibWork;
  app.scr_flg = app.mem_flg;
  app.scr_hensu = app.mem_hensu;
  app.scr_flg[flag::kMapEntryFade] = 1;
  app.scr_flg[flag::kEndingCover] = 0;
  app.scr_hensu[var::kMapMusicRequest] = music::kDepths;
  app.scr_hensu[var::kMap] = app.scr_hensu[var::kMapName] = kClearedGameMap;
  app.scr_hensu[var::kPlace] = 0;
  app.scr_hensu[var::kSavedPlayerX] = 5760;
  app.scr_hensu[var::kSavedPlayerY] = 1560;
  app.scr_hensu[var::kSavedPlayerFacing] = facing::kDown;
}

void QualityScriptHensuuSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int level = app.sys_save[sys::kQuality];
  if (level < quality::kLow || level > quality::kHigh) return;
  // The scale is turned round: kHigh becomes 1 and the level below it 2. A setting outside the
  // range leaves the variable as it was.
  app.scr_hensu[var::kScriptQuality] = static_cast<int16_t>(1 + quality::kHigh - level);
}

}  // namespace cathedrion
