/*
 * Runs a screen that lists the statuses in play with the battlers that have them. BtlLiveraInit
 * keeps the battle's step, switches to the list's own and gathers the rows once; BtlLiveraCtrl and
 * BtlLiveraDraw then both follow `livera_selGrp`, which is the list, the retire dialog or a
 * notice. BtlLiveraRet puts the kept step back, while retiring replaces it with defeat. The status
 * lookups all go through one table indexed by `statID`, except for the shield, which has its own
 * amount.
 */
#include "battle/hud/status_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/cards/use/use_queue.h"
#include "battle/flow/clear.h"
#include "battle/flow/status/status_bits.h"
#include "battle/hud/menu_layer.h"
#include "battle/hud/order_bar.h"
#include "battle/hud/target_markers.h"
#include "battle/skills/action/targets.h"
#include "data/shell_battle_tables.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "effects/requests.h"
#include "engine/system/input.h"
#include "labyrinth/run/run_values.h"
#include "pictures/battle_hud.h"
#include "pictures/home.h"
#include "platform/sound/sound_driver.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "ui/dialogs.h"
#include "ui/field_hud.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kNoCounter = -1;
// From this many statuses on, the list is laid out in two columns.
constexpr int kRowsForTwoColumns = 6;
constexpr int kRetireSoftKey = 102;

// Where a battler's status and its count are kept.
struct ListedStatus {
  // A pointer to the member of GameLib that holds the bit, so that one table can reach several
  // flag words. It is null for the shield.
  PerBattler<int32_t> GameLib::*word;
  int32_t bit;
  // An index into a battler's row of `btl_stat_chk_max_cnt`; kNoCounter means that no number is
  // shown.
  int counter = kNoCounter;
};

// The position in this table is the `statID`, so the order must match the LiveraData constants and
// the icon and text tables. The up and down forms of strength share one counter, and so do those
// of speed; the bit tells which form is meant.
constexpr std::array<ListedStatus, LiveraData::LIVERA_MAX> kListedStatuses = {{
    {&GameLib::btl_chr_stat, ailment::kPoison, status_counter::kPoison},
    {&GameLib::btl_chr_stat, ailment::kStrengthDown, status_counter::kStrength},
    {&GameLib::btl_chr_stat, ailment::kSpeedDown, status_counter::kSpeed},
    {&GameLib::btl_chr_flg3, chr_flg3::kFlinch, status_counter::kFlinch},
    {&GameLib::btl_chr_flg3, chr_flg3::kCaptured},
    {&GameLib::btl_chr_flg2, chr_flg2::kPanic, status_counter::kPanic},
    {&GameLib::btl_chr_stat, ailment::kStrengthUp, status_counter::kStrength},
    {&GameLib::btl_chr_stat, ailment::kSpeedUp, status_counter::kSpeed},
    {&GameLib::btl_chr_flg3, chr_flg3::kResistance, status_counter::kResistance},
    {nullptr, 0},  // the shield is a number of its own
    {&GameLib::btl_chr_flg3, chr_flg3::kShieldKept},
    {&GameLib::btl_chr_flg3, chr_flg3::kNullify},
    {&GameLib::btl_chr_flg, chr_flg::kReflect, status_counter::kReflect},
    {&GameLib::btl_chr_flg3, chr_flg3::kPoisonHeals},
    {&GameLib::btl_chr_flg3, chr_flg3::kBarrier},
    {&GameLib::btl_chr_flg3, chr_flg3::kFlameShield, status_counter::kFlameShield},
}};

bool IsListedStatus(int statID) { return statID >= 0 && statID < LiveraData::LIVERA_MAX; }

// Ends the battle as a defeat. It takes the place of BtlLiveraRet when the dialog is answered:
// restoring `kepp_btl_pha` after it would overwrite the defeat step and the battle would go on.
void Retire(gameSystem& game) {
  auto& app = game.gameLibWork;
  bgm_req(game, music::kElegy);
  efe_all_reset(game);
  TargetAreaEfectInvalid(game);
  Clear(game.shared_data.effect_req_cnt, app.btlCountTime, app.sftKeyChg2, app.btlWinFlg,
        app.battle_flg, app.other_flg);
  app.sftKeyChg = soft_key_label::kNext;
  app.battle_end_flg = app.isBtlRetire = true;
  app.btl_pha = BattleStep::kDefeat;
  BtlTargetSelectionRet(game);
  BtlKeepUseCardAllReturn(game, false);
}

void AskToRetire(gameSystem& game) {
  auto& app = game.gameLibWork;
  PlayDecideSound(game);
  if (InBeginnerLabyrinth(game)) {
    menu_dialog_reset(game);
    // The refusal is a plain notice, which the default branch of BtlLiveraCtrl closes.
    app.diaStr = u"ビギナーズ洞窟ではリタイアできません。";
    game.livera_selGrp = LiveraData::GROUP_OK;
  } else {
    // The answer is set to cancel before the dialog opens, so confirming without moving the cursor
    // does not give up the battle.
    app.selAsk = LiveraData::KEY_CANCEL;
    game.livera_selGrp = LiveraData::GROUP_DIALOG;
  }
}

void DrawStatusRows(gameSystem& game) {
  const auto& layout = LayoutData::Get().liveraMenuData;
  const int count = static_cast<int>(game.liveraList.size());
  const int columns = count >= kRowsForTwoColumns ? 2 : 1;
  // Rounds up: 7 statuses in two columns need (7 + 1) / 2 = 4 rows, 5 in one column need 5. An
  // empty list still counts as one row, which leaves room for its message.
  const int rows = std::max(1, (count + columns - 1) / columns);
  const int width = layout.main_w() + layout.main_add_w() * (columns - 1);
  const int growth = layout.main_add_h() * rows;
  // Half of the growth goes above `main_y`, so the window widens evenly up and down and its middle
  // stays put.
  const int top = layout.main_y() - growth / 2, height = layout.main_h() + growth;
  const int middle = top + height / 2;
  livera_window_draw(game, paint::kMiddleX - width / 2, top, width, height);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  if (count == 0)
    paint::TextCentred(game, u"表示する情報がありません。", paint::kMiddleX,
                       middle - game.font_size / 2);
  // The span of the grid is the distance between its first and last cells plus one cell, and half
  // of it is taken from the middle.
  const int x = paint::kMiddleX - (layout.margin_x() * (columns - 1) + layout.win_w()) / 2;
  const int y = middle - (layout.margin_y() * (rows - 1) + layout.win_h()) / 2;
  // Cells fill row by row: with two columns, entry 3 lands in column 1 of row 1.
  for (int i = 0; i < count; ++i)
    livera_draw(game, game.liveraList[i], x + i % columns * layout.margin_x(),
                y + i / columns * layout.margin_y());
}

}  // namespace

bool GetLiveraFlag(gameSystem& game, int battler, int statID) {
  const auto& app = game.gameLibWork;
  // The shield must be handled before the table is read, as its entry has no word to look into.
  if (statID == LiveraData::LIVERA_SHIELD) return app.btl_chr_shield[battler] > 0;
  // The range check comes first and guards the index, so an unknown `statID` simply gives false.
  return IsListedStatus(statID) &&
         ((app.*kListedStatuses[statID].word)[battler] & kListedStatuses[statID].bit);
}

// Does not ask whether the status is set, only what its counter holds. livera_draw calls it for
// battlers already found by GetLiveraFlag. Shields return their amount, and a status without a
// counter returns 0.
int GetLiveraNum(gameSystem& game, int battler, int statID) {
  const auto& app = game.gameLibWork;
  if (statID == LiveraData::LIVERA_SHIELD) return app.btl_chr_shield[battler];
  if (!IsListedStatus(statID) || kListedStatuses[statID].counter == kNoCounter) return 0;
  return app.btl_stat_chk_max_cnt[battler][kListedStatuses[statID].counter];
}

// Unlike the two lookups above, this and GetLiveraText index without a range check, so `statID`
// must be valid.
int GetLiveraIcon(int statID) { return livera_icon_tbl[statID]; }

std::u16string_view GetLiveraText(int statID) { return livera_str_tbl[statID]; }

std::vector<int> GetLiveraCharaList(gameSystem& game, int statID) {
  std::vector<int> battlers;
  // Goes through the battlers by index, which is also the order of their icons in a row.
  for (int battler = 0; battler < kMaxBattlers; ++battler)
    if (GetLiveraFlag(game, battler, statID)) battlers.push_back(battler);
  return battlers;
}

void BtlLiveraInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Must not run while the list is already open: the kept step would then be kStatusList itself,
  // and closing would lead back to the list.
  app.kepp_btl_pha = std::exchange(app.btl_pha, BattleStep::kStatusList);
  game.livera_selGrp = LiveraData::GROUP_LIST;
  game.liveraList.clear();
  // Rows come in `statID` order, and a status that nobody has gets none. The rows are not gathered
  // again while the screen is open.
  for (int status = 0; status < LiveraData::LIVERA_MAX; ++status) {
    LiveraData row{status, GetLiveraCharaList(game, status)};
    if (!row.idx_tbl.empty()) game.liveraList.push_back(std::move(row));
  }
  app.joyTrg = 0;
  app.sftKeyChg = soft_key_label::kBack;
}

void BtlLiveraCtrl(gameSystem& game) {
  const auto& app = game.gameLibWork;
  switch (game.livera_selGrp) {
    case LiveraData::GROUP_LIST:
      // Tested before the closing keys, so a tap on the retire button cannot close the list in the
      // same frame.
      if (OnTap(game, LiveraData::SOFT_KEY, kRetireSoftKey)) return AskToRetire(game);
      if (get_ok_key(game, LiveraData::OK_KEY) || OnTap(game, _KEY_DIR_25) ||
          engine::JoystickDown(engine::JoystickButton::kLeftStick))
        BtlLiveraRet(game);
      return;
    case LiveraData::GROUP_DIALOG:
      // The dialog stays open, and the list's keys stay unread, until this returns true.
      if (!dialog_ctrl(game, LiveraData::DIALOG_KEY, LiveraData::DIALOG_KEY_OFFSET,
                       LiveraData::KEY_CANCEL, true, false))
        return;
      if (app.selAsk != LiveraData::KEY_CANCEL) return Retire(game);
      break;
    default:
      if (!get_ok_key(game, LiveraData::OK_KEY)) return;
      PlayDecideSound(game);
  }
  // Reached when the dialog is cancelled or the notice is confirmed; both lead back to the list,
  // not out of the screen.
  game.livera_selGrp = LiveraData::GROUP_LIST;
}

// Relies on the step kept by BtlLiveraInit, so it has to follow it.
void BtlLiveraRet(gameSystem& game) {
  auto& app = game.gameLibWork;
  PlayDecideSound(game);
  app.sftKeyChg = soft_key_label::kEmpty;
  app.btl_pha = app.kepp_btl_pha;
}

void BtlLiveraDraw(gameSystem& game) {
  static constexpr std::u16string_view kQuestion[] = {u"リタイアしますか？", u""};
  static constexpr std::u16string_view kAnswers[] = {u"キャンセル", u"リタイアする"};
  // The darkening comes first and the rows next, so that the button or dialog ends up on top.
  DimTwice(game);
  DrawStatusRows(game);
  switch (game.livera_selGrp) {
    case LiveraData::GROUP_LIST:
      // In the beginner labyrinth the button is drawn with 25 in place of 100, but it still
      // answers a tap, and AskToRetire then explains the refusal.
      return MenuSoftButtonDraw(game, ptn::kGateIcon, ptn::kRetireCaption, 0,
                                KEY_DIR_0 + LiveraData::SOFT_KEY_OFFSET,
                                InBeginnerLabyrinth(game) ? 25 : 100);
    case LiveraData::GROUP_DIALOG:
      return sel_dialog_draw(game, kQuestion, kAnswers, KEY_DIR_0 + LiveraData::DIALOG_KEY_OFFSET);
    default: return menu_dialog_draw(game, KEY_DIR_0 + LiveraData::OK_KEY_OFFSET, color::kWhite);
  }
}

void livera_draw(gameSystem& game, const LiveraData& data, int x, int y) {
  const auto& layout = LayoutData::Get().liveraMenuData;
  paint::Picture(game, GetLiveraIcon(data.statID), x, y, layout.icon_scale);
  paint::TextLeft(game, GetLiveraText(data.statID), x + layout.str_x(), y + layout.str_y());
  // From here `x` and `y` are the place of the battlers' icons, and `x` moves on by one margin for
  // each.
  x += layout.chara_x();
  y += layout.chara_y();
  for (const int battler : data.idx_tbl) {
    const int icon = GetBtlCharaIcon(game, battler), scale = layout.chara_icon_scale;
    paint::Picture(game, icon, x, y, scale);
    // The number is set back from the icon's lower right corner by the layout's offsets. A count
    // of 0 draws none, as for statuses without a counter.
    if (const int count = GetLiveraNum(game, battler, data.statID); count != 0) {
      draw_kazu_img_sub(game, count, 1, x + get_ptn_width(game, icon, scale) - layout.num_x(),
                        y + get_ptn_height(game, icon, scale) - layout.num_y(), 50, 50,
                        digit_color::kWhite, digit_set::kSmall, 0, 0, 0, 255);
    }
    x += layout.chara_margin_x;
  }
}

void livera_window_draw(gameSystem& game, int x, int y, int w, int h) {
  const auto width = [&](int pattern) { return get_ptn_width(game, pattern); };
  const auto height = [&](int pattern) { return get_ptn_height(game, pattern); };
  // The mirrored copy is set back by its own width, so that its outer edge meets the right edge of
  // the window.
  const auto both_sides = [&](int pattern, int top) {
    paint::Picture(game, pattern, x, top);
    paint::MirroredPicture(game, pattern, x + w - width(pattern), top, 100);
  };
  const auto centred = [&](int pattern, int top) {
    paint::Picture(game, pattern, x + (w - width(pattern)) / 2, top);
  };
  // Only the ground is stretched to the window's size. Corners, sides and middle pieces keep their
  // own and are drawn over it, so the ground has to come first.
  paint::Stretched(game, ptn::kStatusListGround, x, y,
                   SafeDiv(w, width(ptn::kStatusListGround)) * 100,
                   SafeDiv(h, height(ptn::kStatusListGround)) * 100);
  both_sides(ptn::kStatusListTopCorner, y);
  both_sides(ptn::kStatusListSide, y + (h - height(ptn::kStatusListSide)) / 2);
  both_sides(ptn::kStatusListBottomCorner, y + h - height(ptn::kStatusListBottomCorner));
  centred(ptn::kStatusListTop, y);
  centred(ptn::kStatusListBottom, y + h - height(ptn::kStatusListBottom));
}

}  // namespace cathedrion
