/*
 * Draws the on-screen buttons and, in the same calls, requests the keys that their areas answer
 * to. `SoftKeyDraw` chooses the main button by the label in `c_menu_return[0]` and adds the
 * history button for the one in `c_menu_return[1]`; `menu_ckpt_item_draw` reaches the same helpers
 * by item number, with a key from its caller. A window drawn under a button answers an offset for
 * the press, which is added to the pictures on top so that they move with it.
 */
#include "data/menu_tables.h"
#include "data/system_texts.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "field/characters/record.h"
#include "menus/home/quests.h"
#include "pictures/widgets.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "script/messages/message_window.h"
#include "shell/game_system.h"
#include "ui/buttons.h"
#include "ui/charts.h"
#include "ui/drag_flick.h"
#include "ui/field_hud.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kFieldButtonSize = 72;
constexpr int kSoftButtonSize = 66;
constexpr int kSoftButtonY = 556;
constexpr int kDashKey = KEY_DIR_25;
constexpr int kDashCancelArea = 2;
constexpr int kTutorialLabyrinthMap = 4;

int FieldButtonX(const gameSystem& game) {
  // Subtracting `screen_ofx` measures from the display's edge, not the layout's: an offset of 40
  // with `kadomaruFlg` set gives 10 + 54 - 40 = 24.
  return 10 + (game.kadomaruFlg ? 54 : 0) - game.screen_ofx;
}

// Answers the press offset.
int DrawFieldButton(gameSystem& game, int x, int y, int key, int picture, int rgb) {
  const int alpha = get_top_field_menu_icon_alpha2(game);
  // Under a dialog the button stays visible but its own key is not passed on.
  if (game.gameLibWork.dialogFlg != 0) key = 0;
  const int offset =
      draw_win_cur_area(game, x, y, kFieldButtonSize, kFieldButtonSize, window_style::kDimPanel,
                        back_fill::kOnce, kFullBrightness, alpha, key, false);
  paint::Picture(game, picture, x + 3 + offset, y + 3 + offset, 100, alpha, rgb);
  return offset;
}

void DrawFieldMenuButton(gameSystem& game, int x, int y) {
  const auto& app = game.gameLibWork;
  // Moves `x` itself, so that panel, icon and badge slide together.
  x += static_cast<int>(ExponentValueGet(200, app.gmenu_open_anime, 10));
  const int offset = DrawFieldButton(game, x, y, KEY_DIR_SOFT1, ptn::kMenuIcon, kFullBrightness);
  // With no spins counted, `quest_clear_reset` runs in place of the badge on each draw.
  if (app.sys_save[sys::kRouletteSpins] == 0) return quest_clear_reset(game);
  paint::Picture(game, ptn::kNewBadge, x + 2 + offset, y + 2 + offset, 100,
                 get_top_field_menu_icon_alpha2(game));
}

int SoftButtonPulse(gameSystem& game) { return ping_pong_num_get(game, kFullBrightness, 15, 2); }

// The first labyrinth has the player try each service before going on.
bool IsServiceStillToTry(const GameLib& app) {
  if (app.scr_hensu[var::kMap] != kTutorialLabyrinthMap) return false;
  return app.dungeonPha == LabyrinthStep::kAltar ||
         (app.dungeonPha == LabyrinthStep::kBlacksmith && !app.kajiKyokaFlg) ||
         (app.dungeonPha == LabyrinthStep::kShop && app.shopCardBuyCnt == 0);
}

void DrawBackButton(gameSystem& game, int key) {
  if (game.gameLibWork.soft_key_ret_hide != 0) return;
  MenuSoftButtonDraw(game, ptn::kBackIcon, ptn::kBackCaption, soft_button::kRight, key,
                     SoftButtonPulse(game));
}

void DrawNextButton(gameSystem& game, int key) {
  const auto& app = game.gameLibWork;
  if (app.soft_key_ret_hide != 0) return;
  if (app.dungeonPha == LabyrinthStep::kTreasurePick && app.menu_chart_mode != kNoChart) return;
  // The lower opacity is only a hint, as the key is passed on either way.
  MenuSoftButtonDraw(game, ptn::kNextIcon, ptn::kNextCaption, soft_button::kRight, key,
                     SoftButtonPulse(game), IsServiceStillToTry(app) ? 50 : 100);
}

void DrawHistoryButton(gameSystem& game, int x, int y, int key) {
  DungeonButtonIconDraw(game, x, y, key, ptn::kHistoryIcon, ptn::kHistoryCaption, 100);
}

void DrawTableButton(gameSystem& game, const GDAT::FieldMenuIcon& button, bool selected, int x,
                     int y, int key) {
  const int picture = selected ? button.selected_picture : button.picture;
  if (picture == -1) return sys_key_req(game, key, x, y, 0, 0);
  paint::Picture(game, picture, x, y);
  if (button.label != -1) {
    __setColor(game, color::kWhite);
    paint::BlackOutline(game);
    drawString_sub(game, GDAT::sftKeyTbl[button.label], x + 50, y + 28,
                   text_style::kCentred | text_style::kShadow);
  }
  sys_key_req(game, key, x, y, get_ptn_width(game, picture), get_ptn_height(game, picture));
}

void DrawSkipHint(gameSystem& game) {
  __setColor(game, color::kWhite);
  _drawString(game, u"ダブルタップで終了", 801, 6);
  // Started only while the flag is 0, so that a check under way is not begun anew by each draw.
  if (game.double_touch_chk_flg == 0) double_touch_init(game, 1);
}

void DrawMainSoftKey(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int label = app.c_menu_return[0];
  const bool bare_battle = app.gamPha == Phase::kBattle && app.mnuFlg == 0;
  if (label == soft_key_label::kNext) {
    DrawNextButton(game, KEY_DIR_SOFT1);
  } else if (label == soft_key_label::kCancel) {
    DrawBackButton(game, KEY_DIR_SOFT1);
  } else if (label == soft_key_label::kBack) {
    // Outside a battle without menu layers, the button waits for the home menu's slide to end.
    if (bare_battle || MenuActTimeEndChk(game)) DrawBackButton(game, KEY_DIR_SOFT1);
  } else if (bare_battle) {
    // The labels tested further down show nothing in a battle without an open menu layer.
    return;
  } else if (label == soft_key_label::kTitle) {
    DrawBackButton(game, KEY_DIR_SOFT1);
  } else if (label == soft_key_label::kMenu) {
    DrawFieldMenuButton(game, FieldButtonX(game), 102);
  } else if (label == soft_key_label::kSkip) {
    DrawSkipHint(game);
  }
}

int SoftButtonX(int place) {
  if (place == soft_button::kLeft) return 9;
  if (place == soft_button::kRight) return 1060;
  // Any other place falls through to the third position from the right; those three are 76 apart,
  // a button of 66 and a gap of 10.
  return place == soft_button::kSecondFromRight ? 984 : 908;
}

}  // namespace

void DashBtnDraw(gameSystem& game) {
  const int x = FieldButtonX(game);
  DrawFieldButton(game, x, 10, kDashKey, ptn::kDashIcon,
                  IsDashShoesOn(game, false) ? kFullBrightness : kGreyedOut);
  // The same square is kept out of tap movement, so that pressing the button does not also send
  // the character walking.
  setTapMoveCancelArea(game, kDashCancelArea, x, 10, kFieldButtonSize, kFieldButtonSize);
}

void SoftKeyDraw(gameSystem& game) {
  if (!IsSoftKeyDraw(game)) return;
  DrawMainSoftKey(game);
  if (game.gameLibWork.c_menu_return[1] == soft_key_label::kHistory)
    DrawHistoryButton(game, 15 - game.screen_ofx, 15, KEY_DIR_SOFT2);
}

void menu_ckpt_item_draw(gameSystem& game, int menu_item, int x, int y, int /*menu_item_type*/,
                         int menu_item_sel, int key_req, int /*def_scale*/) {
  // Back, title and next ignore `x` and `y` and keep their fixed place, while the field menu
  // button ignores `key_req` and keeps `KEY_DIR_SOFT1`.
  switch (menu_item) {
    case hud_item::kBack:
    case hud_item::kTitle: return DrawBackButton(game, key_req);
    case hud_item::kNext: return DrawNextButton(game, key_req);
    case hud_item::kFieldMenu: return DrawFieldMenuButton(game, x, y);
    case hud_item::kHistory: return DrawHistoryButton(game, x, y, key_req);
    default:
      // Only the lowest bit selects: 3 shows the selected picture, 2 does not.
      return DrawTableButton(game, GDAT::menu_item_tbl[menu_item], menu_item_sel & 1, x, y,
                             key_req);
  }
}

void MenuSoftButtonDraw(gameSystem& game, int iconIdx, int mjIdx, int buttonMode, int key, int rgb,
                        int alpha, bool isActive) {
  const int x = SoftButtonX(buttonMode);
  const int style =
      isActive ? window_style::kDimPanel | window_style::kHighlighted : window_style::kDimPanel;
  const int offset = draw_win_cur_area(game, x, kSoftButtonY, kSoftButtonSize, kSoftButtonSize,
                                       style, back_fill::kOnce, rgb, alpha, key, false);
  paint::Picture(game, iconIdx, x + 6 + offset, 562 + offset, 80, alpha, rgb);
  paint::Picture(game, mjIdx, x + 33 - get_ptn_width(game, mjIdx, 50) / 2 + offset, 604 + offset,
                 50, alpha, rgb);
}

void DungeonButtonIconDraw(gameSystem& game, int x, int y, int key, int btn_icon, int mjPtn,
                           int iconScale) {
  const LabyrinthStep step = game.gameLibWork.dungeonPha;
  // In the shop and at the blacksmith a button without a key is left out; elsewhere it is still
  // drawn, with 0 for its key.
  if (key == kNoButtonKey && (step == LabyrinthStep::kShop || step == LabyrinthStep::kBlacksmith))
    return;
  const int width = get_ptn_width(game, btn_icon);
  const int height = get_ptn_height(game, btn_icon);
  // The area reaches 10 past the icon on three sides and 30 below it, where the caption hangs.
  draw_menu_icon_button(game, btn_icon, x, y, iconScale, key == kNoButtonKey ? 0 : key, 100,
                        kFullBrightness, x - 10, y - 10, width + 20, height + 40);
  // Centres the half-size caption on the icon's bottom edge. A caption 60 wide is drawn 30 wide,
  // so a quarter of 60 is its half; under an icon of 80 at full scale it starts at x + 40 - 15.
  paint::Picture(game, mjPtn, x + iconScale * width / 200 - get_ptn_width(game, mjPtn) / 4,
                 y + iconScale * height / 100 - get_ptn_height(game, mjPtn) / 4, 50);
}

}  // namespace cathedrion
