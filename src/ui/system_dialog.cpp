/*
 * Runs the system dialog, a message over the current screen that waits for a confirm. `dialog`
 * with a text stores it and restarts the fade; after that `DialogCtrl` advances the fade and lets
 * `drawDialog` call `dialog` with the reserved text "rewrite", which paints instead of storing. A
 * confirm leads to `CloseSystemDialog`, which clears the following lines and the icon, gives the
 * soft keys their labels back and takes up an item or skill use that was in progress. The state
 * lives in `gameLibWork`, with `dialogFlg` not 0 while the dialog is open.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "data/item_tables.h"
#include "draw2d/fills.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "economy/inventory.h"
#include "economy/item_shop.h"
#include "field/map/tile_drawing.h"
#include "menus/menu_layers.h"
#include "pictures/cursors.h"
#include "platform/input/keys.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"
#include "shell/party/parameters.h"
#include "shell/startup.h"
#include "ui/dialogs.h"
#include "ui/drag_flick.h"
#include "ui/field_hud.h"
#include "ui/lists/cursor.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kMuteFrames = 5;
constexpr int kDialogKey = KEY_DIR_20;
constexpr int kNoDialogIcon = -1;
constexpr int kDialogLinePitch = 28;
constexpr int kMarkupYellow = 1;
constexpr int kCannotUseSkills = 0x400;  // in a member's status word
constexpr std::array kUntargetedItemEffects = {49, 50, 61};

// The text moves up by half a line for each line that follows it.
int FirstLineY(const GameLib& app) {
  if (app.diaSubStr.empty()) return 317;
  return app.dia_sub_str[0].empty() ? 303 : 289;
}

void DrawFollowingLines(gameSystem& game, int x, int y, int style) {
  const auto& app = game.gameLibWork;
  for (const std::u16string* line : {&app.diaSubStr, &app.dia_sub_str[0], &app.dia_sub_str[1]}) {
    y += kDialogLinePitch;
    if (!line->empty()) drawString_sub(game, *line, x, y, style);
  }
}

// The progress of the start-up, `length` pixels of 560.
void draw_gage(gameSystem& game, int length) {
  constexpr RectInt kTrack{288, 440, 560, 12};
  __setColor(game, color::kDisabled);
  fillRect(game, kTrack.x, kTrack.y, kTrack.width, kTrack.height);
  __setColor(game, color::kYellow);
  fillRect(game, kTrack.x, kTrack.y, std::clamp(length, 0, kTrack.width), kTrack.height);
}

// At start-up no picture is loaded yet.
void DrawBareDialog(gameSystem& game) {
  const auto& app = game.gameLibWork;
  __setColor(game, color::kBlack);
  fillRect(game, 0, 0, kScreenWidth, kScreenHeight);
  if (app.draw_gage_flg) draw_gage(game, app.draw_gage_len);
  __setColor(game, color::kWhite);
  // Both lines start at the same `x`, set by the wider one, so widths of 200 and 300 centre a
  // block of 300.
  const int x =
      (kScreenWidth - std::max(str_getWidth(game, app.diaStr), str_getWidth(game, app.diaSubStr))) /
      2;
  drawString_sub(game, app.diaStr, x, FirstLineY(app), text_style::kPlain);
  DrawFollowingLines(game, x, FirstLineY(app), text_style::kPlain);
}

void DrawScreenBelow(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.gamPha == Phase::kField && !(app.mnuFlg & layer::kLabyrinth)) gctrl_v2_ctrl_draw(game);
  app.cptDrw |= app.mnuFlg;
  if (app.scr_hensu[var::kShopRequest] != 0) menu_shop_ctrl(game);
  if (!game.isBtlDialog) cock_disp(game);
}

void DrawDialogTexts(gameSystem& game, int fade) {
  const auto& app = game.gameLibWork;
  const bool centred = app.msgIcon == kNoDialogIcon;
  const int style = centred ? text_style::kCentred : text_style::kPlain;
  paint::FontSize(game, paint::kUsualFontSize);
  int x = paint::kMiddleX;
  int y = FirstLineY(app);
  if (!centred) {
    // Icon and text are centred as one block with 30 for the icon: a text of 170 puts the icon at
    // 568 - 100 = 468 and the text at 498.
    x -= (str_getWidth(game, app.diaStr) + 30) / 2;
    paint::Picture(game, app.msgIcon, x, y - 3, 40);
    x += 30;
    y = 317;
  }

  __setColor(game, color::kYellow, 51 * fade);
  if (app.diaCodeDrawFlg) {
    _code_drawString2(game, app.diaStr, x, y, kMarkupYellow, centred, 0);
  } else {
    drawString_sub(game, app.diaStr, x, y, style);
  }
  DrawFollowingLines(game, x, y, style);
}

void DrawSystemDialog(gameSystem& game) {
  auto& app = game.gameLibWork;
  // This path neither requests the dialog's key nor advances `diaTim`.
  if (app.gamPha == Phase::kRecordStartUp) return DrawBareDialog(game);

  const int fade = app.dialogAniTime;
  DrawScreenBelow(game);
  back_mesh_draw(game, fade * paint::kHalfDim / kDialogFadeFrames);
  // The factors 20 here and 51 for the text bring opacity to 100 percent and text alpha to 255 at
  // a fade of 5, so they depend on the number of fade steps.
  paint::Band(game, 220, 216, window_style::kGeneral, 20 * fade);
  paint::Picture(game, ptn::kCursor, 1078, 376 + BezieCursorMoveGet(game, 4), 100, 20 * fade);
  paint::KeyBelowTopBand(game, kDialogKey);
  ++app.diaTim;
  DrawDialogTexts(game, fade);
}

void CancelUse(GameLib& app) {
  app.use_item_num = -1;
  app.mnuFlg &= ~(layer::kUseTarget | layer::kItemUse);
  app.item_use_mode = use_mode::kNone;
  app.use_item_wait_cnt = 0;
  app.dialogAniTime = 0;
  if (app.have_item_list_max < 1) app.selSys = 0;
}

bool CanTargetItem(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // Once the last piece is used up the count is 0 and the use ends.
  if (app.use_item_num < 0 || item_get(game, app.use_item_num, false) <= 0) return false;
  return !IsListed(kUntargetedItemEffects,
                   GDAT::item_dat_tbl[app.have_item_list[app.itemIdx]].effect);
}

bool CanTargetSkill(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // `show_chr` is a place in the party, which has to be turned into a member number before health
  // and status are read.
  const int member = app.scr_hensu[var::kPartyOrder + app.show_chr];
  return chr_para_get(game, member, party_parameter::kHp) > 0 &&
         !(app.scr_hensu[var::kMemberStatus + member] & kCannotUseSkills);
}

void ContinueUse(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Sets the target cursor up again so that the same item or skill can be used once more.
  const auto choose_target = [&](int targets) {
    sel_ctrl_init(game, selection::kHorizontal, app.selUse, targets);
  };
  switch (app.item_use_mode) {
    case use_mode::kNone: return;
    case use_mode::kItemOnMember:
    case use_mode::kItemOnParty:
      if (!CanTargetItem(game)) return CancelUse(app);
      return choose_target(app.item_use_mode == use_mode::kItemOnParty ? 2 : app.player_max);
    case use_mode::kSkillOnMember:
    case use_mode::kSkillOnParty:
      // A member who cannot act leaves the mode and its layers standing, whereas an item that
      // fails its test has them cleared.
      if (!CanTargetSkill(game)) return;
      return choose_target(app.item_use_mode == use_mode::kSkillOnParty ? 2 : leader_num_get(game));
    default: return CancelUse(app);
  }
}

void CloseSystemDialog(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.gamPha == Phase::kField) app.not_flip_cnt = 2;
  app.diaCodeDrawFlg = false;
  app.diaSubStr.clear();
  app.dia_sub_str[0].clear();
  app.dia_sub_str[1].clear();
  app.msgIcon = kNoDialogIcon;
  app.joy_wait = kMuteFrames;
  // `diaTim` started from `sysTim` and counted the frames drawn, so the clock goes on from there:
  // 100 and 40 frames give 140.
  app.sysTim = app.diaTim;
  app.dialogAniTime = 0;
  app.dialogFlg = 0;
  app.map_rewrite_flg = 1;
  // `exchange` hands the kept label back and empties its store, so it is not given back twice.
  app.sftKeyChg = std::exchange(app.sftKeyNum, soft_key_label::kEmpty);
  drag_ctrl_wait_set(game, 0, kMuteFrames);
  // Choosing a member takes the early way out, without the second label, the sound and
  // `ContinueUse`.
  if (app.mnuFlg & layer::kMemberChoice)
    return sel_ctrl_init(game, selection::kGrid, app.selUse, app.player_max);

  app.sftKeyChg2 = std::exchange(app.sftKeyNum2, soft_key_label::kEmpty);
  OnSoundOK(game);
  ContinueUse(game);
  if (app.isGachaEvent) app.mnuFlg &= ~layer::kStacked;
}

}  // namespace

void dialog(gameSystem& game, std::u16string_view bstr) {
  auto& app = game.gameLibWork;
  if (app.dialogFlg == 0) app.dialogFlg = 1;
  _setSoftLabel(game, 1, u"", soft_key_label::kEmpty);
  _setSoftLabel(game, 0, u"", soft_key_label::kEmpty);
  if (bstr == u"rewrite") return DrawSystemDialog(game);

  app.diaStr = bstr;
  app.joy_wait = kMuteFrames;
  app.diaTim = app.sysTim;
  app.dialogAniTime = 0;
}

bool DialogCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The fade goes on even when the dialog is not drawn from here.
  if (app.dialogAniTime < kDialogFadeFrames) ++app.dialogAniTime;
  if (game.dialog_draw_out != 0 || game.isBtlDialog) return false;
  return drawDialog(game) != 0;
}

int drawDialog(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.dialogFlg == 0) return 0;
  dialog(game, u"rewrite");
  const bool confirmed = (app.joyTrg & _KEY_DIR_SELECT) || OnTap(game, _KEY_DIR_20);
  // A confirm before the fade is complete has no effect, which keeps a press made for the screen
  // before from dismissing an unread message. The closing frame has already been painted and still
  // returns 1.
  if (confirmed && app.dialogAniTime >= kDialogFadeFrames) CloseSystemDialog(game);
  return 1;
}

void sys_dialog_ctrl_init(gameSystem& game) {
  game.sys_dialog_titile.clear();
  game.sys_dialog_msg.clear();
}

}  // namespace cathedrion
