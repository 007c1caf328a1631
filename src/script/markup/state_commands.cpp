/*
 * Changes the game's state from within a message: variables, flags, items, money, sound,
 * characters and the view. RunStateCommand picks a handler by letter, and the handler reads its
 * arguments before it decides whether to act, because reading is what moves the walk past them.
 * Most changes are guarded by walk.Once, which refuses during drawing and marks the command as
 * done. Some guards are a counter with a set of bits, shared by a family of commands in text
 * order; others are a single flag.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include "data/item_tables.h"
#include "data/shell_field_tables.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "field/characters/companion.h"
#include "field/map/cells.h"
#include "field/map/event_camera.h"
#include "field/map/view.h"
#include "field/scenery/treasure_boxes.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/markup/walk.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/belongings.h"

namespace cathedrion::markup {
namespace {

constexpr int kFirstItemColour = 10;  // + the item's group
constexpr int kMostCoinsSpent = 99'999'999;
constexpr int kRememberMusic = 97;
constexpr int kRememberedMusic = 96;
// With the usual fallback of 0, a missing number would name character 0.
constexpr int kNoNumber = -9999;
constexpr int kSpinningHop = 33;  // 10 x row of `pyon_spd_tbl` + hops

// Variables and event bits share this counter and its bits, so their commands are counted
// together. Call it after the arguments are read, since it can refuse.
bool MayChangeVariable(Walk& walk) {
  if (!walk.Once(walk.app.mes_hen_cnt, walk.app.mes_hen_bit)) return false;
  walk.app.chrMakChk = true;
  return true;
}

void ChangeVariable(Walk& walk, bool adds) {
  const int variable = walk.Number();
  const int value = walk.Number();
  if (!MayChangeVariable(walk)) return;
  // A sum goes through hensu_min_max_chk before it is stored; a value that is set outright is
  // stored as read.
  scr_hensu_set(
      walk.game, variable,
      adds ? hensu_min_max_chk(variable, VariableOrZero(walk.game, variable) + value) : value);
}

void ChangeEventBit(Walk& walk, bool on) {
  const int bit = walk.Number();
  if (MayChangeVariable(walk)) (on ? HenBitOn : HenBitOff)(walk.game, bit);
}

// Flags are counted apart from variables, so the two kinds do not use up each other's turns.
void StoreFlag(Walk& walk, int number, int value) {
  if (!walk.Once(walk.app.mes_flg_cnt, walk.app.mes_flg_bit)) return;
  scr_flg_set(walk.game, number, value);
  walk.app.chrMakChk = true;
}

void ChangeFlag(Walk& walk, bool adds) {
  const int number = walk.Number();
  const int value = walk.Number();
  StoreFlag(walk, number, adds ? flg_chk_data_get(walk.game, number) + value : value);
}

void NameItem(Walk& walk, int item, int group) {
  const ItemTbxPicChangeTbl* look = getClassItemTbxPicChangeTbl(walk.game, item, 1);
  walk.app.item_col_idx2 = get_item_icon(item);
  // A table colour of -1 counts as none; an item of group 3 then gets colour 10 + 3 = 13.
  walk.app.item_col_idx = look && look->colIdx != -1 ? look->colIdx : kFirstItemColour + group;
}

// The item comes either as two digits or as a list of group, place in the group and an optional
// count: (2,5,3) is item_base_tbl[2] + 5, three times. The caller passes the counter and bits for
// losing or gaining.
void ChangeItem(Walk& walk, int change, int32_t& counter, int32_t& done) {
  auto& app = walk.app;
  int item = walk.Digits(1, 2);
  if (walk.HasList()) {
    const int group = walk.Number();
    item = GDAT::item_base_tbl[group] + walk.Number();
    const int count = walk.ListGoesOn() ? walk.Number() : 1;
    // The item is checked before Once, so a bad number does not use up a turn.
    if (item < 0 || item >= item::kCount || !walk.Once(counter, done)) return;
    NameItem(walk, item, group);
    // Must be in place before item_chk runs below; the two-digit form leaves the count and the
    // colours untouched.
    app.item_chk_cnt = count;
  } else {
    ++walk.next;
    if (item == -1 || !walk.Once(counter, done)) return;
  }
  // The outcome of the change becomes the message state.
  app.scr_flg[flag::kMessageState] = static_cast<int8_t>(item_chk(walk.game, item, change));
}

void ChangeCoins(Walk& walk) {
  if (!walk.HasList()) return;
  const int coins = walk.Number(kListEnd);
  if (!walk.Once(walk.app.mes_medal_flg)) return;
  hen_coin_add(walk.game, coins);
  if (coins >= 0) return;
  // A negative amount is spending, so subtracting it raises the counter: 100 with -30 gives 130.
  // The sum is made in 64 bits so that it cannot overflow before the cap is applied.
  const int64_t spent = int64_t{sint_get(walk.app.scr_hensu, var::kPlayCounterB)} - coins;
  sint_set(walk.app.scr_hensu, var::kPlayCounterB,
           static_cast<int32_t>(std::min<int64_t>(spent, kMostCoinsSpent)));
}

void ChangeGold(Walk& walk) {
  if (!walk.HasList()) return;
  const int gold = walk.Number(kListEnd);
  // Gold that is spent adds to no play counter here, unlike coins.
  if (walk.Once(walk.app.mes_gold_flg)) hen_gold_add(walk.game, gold);
}

void Vibrate(Walk& walk) {
  ++walk.next;
  const int time = walk.Digits(1, 2);
  // Digits that cannot be read give -1 and are refused before the flag is used up.
  if (time != -1 && walk.Once(walk.app.mes_vib_flg)) vib_time_set(walk.game, time);
}

void PlaySound(Walk& walk) {
  gameSystem& game = walk.game;
  // One digit for the track and two for the number follow the letter.
  walk.next = walk.command + 5;
  const int track = walk.Digits(1, 1);
  int number = walk.Digits(2, 2);
  if (walk.Draws() || track == -1 || number == -1) return;
  // Number 97 stores the last sound number and plays nothing; 96 later plays what was stored.
  if (number == kRememberMusic) {
    game.scr_snd_memo = game.snd_drv.last_snd_no;
    return;
  }
  if (number == kRememberedMusic) number = game.scr_snd_memo;
  // Track 0 has its own flag, so one text can start music and a sound effect. Numbers of the other
  // tracks are translated by ChgSoundSeIdx first.
  if (walk.Once(track == 0 ? walk.app.scr_bgm_req_flg : walk.app.scr_snd_req_flg))
    scr_snd_req(game, track, track == 0 ? number : ChgSoundSeIdx(number));
}

void CallFairies(Walk& walk) {
  auto& app = walk.app;
  if (!walk.HasList()) return;
  const int mode = walk.Number(kListEnd);
  if (walk.Draws()) return;
  // Modes 0 and 2 bring the fairies in; any other mode sends them away.
  if (mode == 0 || mode == 2) {
    fairy_init(walk.game);
    // Tested after fairy_init, and they count as shown only if the first place in the row is
    // taken.
    if (app.fairy_narabi[0] >= 0) app.scr_flg[flag::kFairiesShown] = 1;
    return;
  }
  constexpr int kHiddenFrames = 4;
  if (app.scr_flg[flag::kFairiesShown] != 0) app.fairy_end_flg = 1;
  // Acts only while a message shows and no character moves. A count already at 4 or more is left
  // alone, so it is not cut back.
  if (walk.game.msg_show_flg >= 1 && !chr_move_chk(walk.game) && app.not_flip_cnt < kHiddenFrames)
    walk.game.msg_show_flg = app.not_flip_cnt = kHiddenFrames;
}

void StartSpinningHop(GameLib& app, int num) {
  app.gchr_old_z[num] = kSpinningHop;
  // 33 / 10 picks row 3 of the table; its speed is both the starting and the current value.
  app.gchr_make_z[num] = app.gchr_object_z[num] = pyon_spd_tbl[kSpinningHop / 10].speed;
  app.gchr_bef_z[num] = 0;
  app.gchr_rot_add_frame[num] = 1;
  app.gchr_rot_add_frame_add[num] = 0;
}

void LiftCharacter(Walk& walk) {
  if (!walk.HasList()) return;
  // (t,5) makes character 5 hop and spin, while (5,16,8) gives it height 16 over time 8. Values
  // left out are 0.
  const bool spins = walk.Accept(u"t,");
  const int num = walk.Number(kValueEnd, kNoNumber);
  const int height = walk.ListGoesOn() ? walk.Number() : 0;
  const int time = walk.ListGoesOn() ? walk.Number() : 0;
  // Comes after the reads, so later passes move past the list without lifting anyone again.
  if (!walk.first_pass || !IsFieldCharacter(num)) return;
  if (spins) return StartSpinningHop(walk.app, num);
  walk.app.gchr_ofy[num] = static_cast<int16_t>(height);
  walk.app.gchr_ofy_tim[num] = static_cast<int8_t>(time);
}

void ChangeView(Walk& walk) {
  gameSystem& game = walk.game;
  auto& app = walk.app;
  const int digit = walk.Digits(1, 1);
  if (digit == -1) return;
  // Digit 0 asks for two views and takes two characters; any other digit asks for one view and one
  // character.
  const bool split = digit == 0;
  // Characters followed when no list is given.
  std::array followed = {0, 1};
  if (walk.Accept(u"(")) {
    followed[0] = walk.Number();
    if (split) followed[1] = walk.Number();
  }
  // This command has no guard flag; a repeat finds the view as asked and stops here. The second
  // character matters only when the view is split.
  const bool unchanged = (app.scr_hensu[var::kViewMode] != 0) == split &&
                         app.scr_hensu[var::kViewCharacter] == followed[0] &&
                         (!split || app.scr_hensu[var::kViewCharacter + 1] == followed[1]);
  if (unchanged || !std::ranges::all_of(followed, IsFieldCharacter)) return;

  const int views = split ? 2 : 1;
  // Rounded up so that a cell cut by the edge is included: 250 pixels with cells of 16 give 265 /
  // 16 = 16 columns. Halving for a split view rounds up too, so 15 columns give 8 each.
  const int columns = (game.screen_width + kCellSize - 1) / kCellSize;
  const int rows = (game.screen_height + kCellSize - 1) / kCellSize;
  v2_scr_cnt_set(game, split);
  for (int view = 0; view < views; ++view)
    v2_scr_data_set(game, view, followed[view], 140 * view, 0, split ? (columns + 1) / 2 : columns,
                    rows);
  for (int view = 0; view < views; ++view) gctrl_char_view_change(game, followed[view]);
  if (split) app.scr_flg[flag::kViewLocked] = 0;
  app.map_rewrite_flg = 1;
}

}  // namespace

bool RunStateCommand(Walk& walk, char16_t letter) {
  auto& app = walk.app;
  switch (letter) {
    case u'A': ChangeVariable(walk, true); break;
    case u'H': ChangeVariable(walk, false); break;
    // The number is read as an argument, before StoreFlag can refuse, so the walk moves on in
    // either case.
    case u'D': StoreFlag(walk, walk.Number(kListEnd), 0); break;
    case u'U': StoreFlag(walk, walk.Number(kListEnd), 1); break;
    case u'F': ChangeFlag(walk, false); break;
    case u'f': ChangeFlag(walk, true); break;
    case u'P': ChangeEventBit(walk, true); break;
    case u'S': ChangeEventBit(walk, false); break;
    // Losing and gaining items are counted separately, so one text can do both.
    case u'I': ChangeItem(walk, item_change::kLose, app.item_clr_cnt, app.item_clr_flg); break;
    case u'i': ChangeItem(walk, item_change::kGain, app.item_set_cnt, app.item_set_flg); break;
    case u'K': ChangeCoins(walk); break;
    case u'y': ChangeGold(walk); break;
    case u'V': Vibrate(walk); break;
    case u'M': PlaySound(walk); break;
    case u'z': CallFairies(walk); break;
    case u'a': LiftCharacter(walk); break;
    case u'X': ChangeView(walk); break;
    case u'd': app.gamPha = Phase::kTitleSetUp; break;
    default: return false;
  }
  return true;
}

}  // namespace cathedrion::markup
