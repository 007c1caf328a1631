/*
 * Draws the controls laid over the field and decides, frame by frame, which of them appear and how
 * opaque they are. cock_disp paints the layers from back to front and leaves the controls to
 * cock_waku_draw, which asks about script locks, system windows and vehicles before drawing the
 * action button, pad and soft-key bar. The fade rests on two shared values: CountHudIdleFrames
 * counts frames without steering in `cock_half_wait`, and TopMenuIconAlphaGet moves
 * `cock_draw_alpha` according to that count. The other alpha functions only read both.
 */
#include "ui/field_hud.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/table_types.h"
#include "draw2d/fills.h"
#include "draw2d/image_tweens.h"
#include "draw2d/materials.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/sprites.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "effects/transitions.h"
#include "field/map/field_frame.h"
#include "field/map/map_info.h"
#include "menus/driver.h"
#include "pictures/widgets.h"
#include "platform/input/game_pads.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "platform/input/special_pads.h"
#include "script/messages/history.h"
#include "script/messages/message_window.h"
#include "shell/game_system.h"
#include "ui/dialogs.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// Values of flag::kScreenCover that cover the menus too.
constexpr int kCoverBlack = 1;
constexpr int kCoverWhite = 3;
constexpr int kCoverBlackAboveMessage = 5;
constexpr int kCoverWhiteAboveMessage = 6;
constexpr int kNameEntryRequest = 4;

// Values of `ship_btn_ctrl_typ`.
constexpr int kOfferGetOff = 1;
constexpr int kOfferAirship = 2;
constexpr int kOfferShip = 3;

// Elements of `sys_tex_font`.
constexpr int kActionButtonSheet = 0;
constexpr int kPressedActionButtonSheet = 1;
constexpr int kIdlePadTexture = 2;
constexpr int kActionCellSize = 128;

// The directions in which the pad can be held, and the element of `sys_tex_font` that shows each.
constexpr std::array padKeyTbl = {DEF_KEY_RIGHT,
                                  DEF_KEY_UP,
                                  DEF_KEY_LEFT,
                                  DEF_KEY_DOWN,
                                  DEF_KEY_RIGHT | DEF_KEY_UP,
                                  DEF_KEY_RIGHT | DEF_KEY_DOWN,
                                  DEF_KEY_LEFT | DEF_KEY_UP,
                                  DEF_KEY_LEFT | DEF_KEY_DOWN};
constexpr std::array key_img_tbl = {3, 4, 5, 6, 7, 8, 9, 10};

constexpr int kPlayerHidesHud = 0x400;
// Loaded into `draw_btn_spc` while the airship moves.
constexpr int kHiddenAfterVehicleFrames = 8;
// Where the idle count stops, and the value it must reach before the controls brighten again.
constexpr int kHudIdleFrames = 40;
constexpr int kFadedHudAlpha = 40;
constexpr int kTalkPadButton = sys::kPadButtons + pad_slot::kRightBumper;

void DrawScreenCover(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.scr_hensu[var::kFunctionRequest] == kNameEntryRequest) return;
  const int cover = app.scr_flg[flag::kScreenCover];
  const bool whole = cover == kCoverBlack || cover == kCoverWhite;
  if (!whole && cover != kCoverBlackAboveMessage && cover != kCoverWhiteAboveMessage) return;

  // The partial covers end where the message window begins, so that its text stays readable.
  const int message_top = IsIPhoneXMode(game) ? 476 : 494;
  __setColor(game, cover == kCoverBlack || cover == kCoverBlackAboveMessage ? color::kBlack
                                                                            : color::kWhite);
  // Drawing coordinates start `screen_ofx` inside the screen, so the fill begins at minus that to
  // reach the left edge.
  fillRect(game, -game.screen_ofx, 0, game.screen_width, whole ? kScreenHeight : message_top);
}

bool IsPadShown(const GameLib& app) {
  // The comparison relies on the pad modes being numbered from kPad upwards.
  return app.sys_save[sys::kMoveKeyMode] >= move_key_mode::kPad &&
         app.sys_save[sys::kKeyCursor] == 0;
}

bool IsAirshipMoving(const GameLib& app) {
  return app.air_ship_addy != 0 || app.air_ship_obj_x != 0 || app.air_ship_obj_y != 0;
}

bool IsPlayerHeld(gameSystem& game) {
  return Scr_lock_chk(game) || game.gameLibWork.scr_msg_wait != 0;
}

bool SystemWindowAllowsKeys(const SHARED_DATA& shared) {
  if (shared.key_spr_not_draw != 0) return false;
  // A positive wait lets keys through whatever the window flags say, so it has to be tested before
  // them.
  if (shared.syswindow_key_on_wait > 0) return true;
  const int flags = shared.sys_window_flg;
  if (flags & (sys_window::kScriptLock | sys_window::kMessage)) return false;
  if (flags & sys_window::kBusy) return false;
  constexpr int kOutsideField = 0xF;
  // With the field flag set the other low bits do not matter; without it, all four lowest bits
  // must be clear.
  return (flags & sys_window::kField) || !(flags & kOutsideField);
}

bool AreControlsShown(gameSystem& game) {
  constexpr std::array kEventsWithControls = {14, 15};
  const auto& app = game.gameLibWork;
  if (game.permissionWindowFlag) return false;
  const bool is_free = !IsPlayerHeld(game) && !IsAirshipMoving(app);
  // A held player or a moving airship hides the controls only in the field phase, and not during a
  // transition wait or the listed events. The system window check applies in every case.
  const bool may_act = is_free || app.gamPha != Phase::kField || app.efe_wait_pha != 0 ||
                       IsListed(kEventsWithControls, app.scr_hensu[var::kEventKind]);
  return may_act && SystemWindowAllowsKeys(game.shared_data);
}

bool IsWarping(const GameLib& app) {
  constexpr std::array kIrisTransitions = {11, 12};
  // The top bit of the byte is masked off, so 0x8B still counts as 11, although cock_disp does not
  // draw an effect with that bit set.
  return app.efe_wait_pha != 0 || IsListed(kIrisTransitions, app.efe_draw_flg & 0x7F);
}

int ActionButtonOfThisFrame(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int player = app.plyIdx;
  // A character is between cells while its logical and its drawn position differ.
  const bool moves = app.ply_move_wait > 0 || app.gchr_x[player] != app.gchr_object_x[player] ||
                     app.gchr_y[player] != app.gchr_object_y[player];
  const int offered = select_btn_typ_get(game);
  if (!moves && game.draw_btn_spc <= 0) return offered;
  // On foot or on another vehicle, a special offer is shown as the plain button while moving, so
  // its icon does not flicker past.
  if (app.scr_flg[flag::kRide] != ride::kAirship)
    return offered == action_button::kNone ? offered : action_button::kPlain;
  // Reloaded on every moving frame. cock_waku_draw lowers the count before it is read here, so
  // after the last moving frame the button stays hidden for 7 more.
  if (moves) game.draw_btn_spc = kHiddenAfterVehicleFrames;
  return action_button::kNone;
}

int PadTexture(const SHARED_DATA& shared) {
  const auto held = std::ranges::find(padKeyTbl, shared.analog_key_dir_flg);
  const bool is_idle = shared.key_deg == -1 || held == padKeyTbl.end();
  // The position in `padKeyTbl` picks the element of `key_img_tbl`, so both tables must keep the
  // same order and length: left is at index 2 and shows element 5. An unlisted direction falls
  // back to the idle picture, which also keeps the index in range.
  return shared.sys_tex_font[is_idle ? kIdlePadTexture : key_img_tbl[held - padKeyTbl.begin()]];
}

void DrawPad(gameSystem& game, int alpha) {
  const int mode = game.gameLibWork.sys_save[sys::kMoveKeyMode];
  int scale = 100;
  if (mode == move_key_mode::kLargePad) scale = 120;
  if (mode == move_key_mode::kSmallPad) scale = 80;
  const KeyOfs& place = game.shared_data.key_disp_ofs[0];
  // Subtracting `screen_ofx` ties the pad to the left edge, while the action button adds it to
  // stay at the right.
  const int x = place.ofsX + 44 + PadCornerInset(game) - game.screen_ofx;
  paint::Texture(game, PadTexture(game.shared_data), x, place.ofsY + 340, scale, alpha);
}

// Answers whether the soft-key bar was drawn with them.
bool DrawMainControls(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // This call and the next also advance the fade and the airship delay, so they come before the
  // early return; otherwise both would stand still while a battle begins.
  const int alpha = TopMenuIconAlphaGet(game);
  const int action = ActionButtonOfThisFrame(game);
  if (app.map_effect_mode == map_effect::kIntoBattle) return false;

  select_btn_draw(game, action, game.screen_ofx + 922, 468, alpha);
  if (IsPadShown(app)) DrawPad(game, alpha);
  if (game.gchr_rinsetu_idx != -1) {
    select_btn_draw(game, action_button::kPlain, game.screen_ofx + 922, 468, alpha);
    // The touch area starts 30 pixels left of the picture and 20 above it, and is 40 larger each
    // way, so that near misses count.
    sys_key_req(game, KEY_DIR_SELECT, game.screen_ofx + 892, 448, get_sys_image_size(0, 0) + 40,
                get_sys_image_size(0, 1) + 40);
  }
  // During a warp the buttons above stay visible, but no pad action is requested and the bar is
  // left to the caller.
  if (IsWarping(app)) return false;

  icase_joy_act_req(game, kTalkPadButton, 0);
  if (app.scr_hensu[var::kHomeBaseOpen] != 0 || IsNowDungeonMap(game)) return false;
  DashBtnDraw(game);
  SoftKeyDraw(game);
  return true;
}

void DrawSkipButton(gameSystem& game) {
  const bool skipping = game.gameLibWork.scr_hensu[var::kMessageSkip] != 0;
  // Anchored by its right edge: the icon's own width is subtracted, and so is the inset that
  // iPhone X screens need.
  const int x = game.screen_ofx + 1116 - get_ptn_width(game, ptn::kSkipIcon) - iPhoneXOfsXGet(game);
  DungeonButtonIconDraw(game, x, 20, KEY_DIR_CANCEL, ptn::kSkipIcon,
                        skipping ? ptn::kSkippingCaption : ptn::kSkipCaption, 100);
}

void DrawActionCell(gameSystem& game, int sheet, Pos2Int cell, int x, int y, int alpha) {
  SprReqSub(game, game.shared_data.sys_tex_font[sheet], x, y, cell.x * kActionCellSize,
            cell.y * kActionCellSize, kActionCellSize, kActionCellSize, 0, 0, 100, 100, 0, 0, 0,
            alpha, 100);
}

Pos2Int ActionIconCell(int type) {
  if (type == action_button::kBoardAirship || type == action_button::kBoardShip) return {0, 1};
  // Cell {0, 0} is the bare button under every icon. Both boarding offers share one cell, and
  // getting off, leaving a ship and landing share {1, 1}.
  return type == action_button::kRiding ? Pos2Int{1, 0} : Pos2Int{1, 1};
}

}  // namespace

void cock_disp(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.map_rewrite_flg = 0;
  // Cleared before drawing, so that requests raised while cock_wrt runs are kept for the next
  // frame.
  const int requested = std::exchange(app.cptDrw, 0);
  const int drawn = cock_wrt(game, requested);
  // Puts back what was asked for but not drawn: with 0b110 requested and 0b010 drawn, 0b100 stays
  // pending.
  app.cptDrw |= requested & ~drawn;

  DrawScreenCover(game);
  // Read as a signed byte, the value is negative when its top bit is set, so both that and 0 skip
  // the effect.
  if (static_cast<int8_t>(app.efe_draw_flg) > 0) efe_draw(game);
  if (app.rireki_disp_flg == 0) cock_waku_draw(game);
  if (app.top_msg_tbl_cnt > 0) top_msg_draw(game);
  if (app.rireki_disp_flg != 0) rireki_draw(game);
}

void cock_waku_draw(gameSystem& game, int /*mode*/) {
  const auto& app = game.gameLibWork;
  const bool on_field = app.gamPha == Phase::kField;
  if (on_field && (app.gchr_flg[app.plyIdx] & kPlayerHidesHud)) return;
  // Counted down even when the controls are hidden, but not while the player's flag hides
  // everything.
  if (game.draw_btn_spc > 0) --game.draw_btn_spc;

  // DrawMainControls is skipped entirely when the controls are hidden, so the fade does not move
  // in those frames either.
  const bool bar_drawn = AreControlsShown(game) && DrawMainControls(game);
  const bool has_field_labels =
      app.c_menu_return[0] == soft_key_label::kMenu || app.c_menu_return[1] == soft_key_label::kMap;
  // Outside the normal controls the bar is drawn only when its labels are not the field's menu and
  // map, so a script or another screen keeps its own labels.
  if (!bar_drawn && !has_field_labels) SoftKeyDraw(game);
  if (on_field && app.scr_msg_skip_disp_flg) DrawSkipButton(game);
}

int select_btn_typ_get(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int offer = app.ship_btn_ctrl_typ;
  switch (app.scr_flg[flag::kRide]) {
    case ride::kMount:
      // Riding a mount always has an icon of its own. The other rides fall through to the last
      // line when they have no offer, which gives a plain button only if the pad is in use.
      return offer == kOfferGetOff ? action_button::kDismount : action_button::kRiding;
    case ride::kShip:
      if (offer == kOfferGetOff) return action_button::kLeaveShip;
      break;
    case ride::kAirship:
    case ride::kAirship2:
      if (offer == kOfferGetOff) return action_button::kLandAirship;
      break;
    default:
      if (offer == kOfferAirship) return action_button::kBoardAirship;
      if (offer == kOfferShip) return action_button::kBoardShip;
      break;
  }
  return IsPadShown(app) ? action_button::kPlain : action_button::kNone;
}

void select_btn_draw(gameSystem& game, int btnTyp, int wx, int wy, int alpha) {
  const auto& app = game.gameLibWork;
  if (btnTyp == action_button::kNone) return;
  if (btnTyp == action_button::kPicture)
    return paint::Picture(game, ptn::kActionButton, wx, wy, 100, alpha);
  // Only the plain button has a pressed picture; it is shifted by one pixel to look pushed in.
  if (btnTyp == action_button::kPlain && (app.joy & _KEY_DIR_SELECT) && app.not_flip_cnt == 0) {
    return DrawActionCell(game, kPressedActionButtonSheet, {}, wx + 1, wy + 1, alpha);
  }
  DrawActionCell(game, kActionButtonSheet, {}, wx, wy, alpha);
  if (btnTyp != action_button::kPlain)
    DrawActionCell(game, kActionButtonSheet, ActionIconCell(btnTyp), wx, wy, alpha);
}

bool IsSoftKeyDraw(gameSystem& game) {
  constexpr std::array kEventsWithoutBar = {26, 27};
  const auto& app = game.gameLibWork;
  if (IsAirshipMoving(app)) return false;
  return !IsPlayerHeld(game) || !IsListed(kEventsWithoutBar, app.scr_hensu[var::kEventKind]);
}

int soft_all_chg_chk(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto changes = [](int asked, int shown) {
    return asked != soft_key_label::kNoRequest && asked != shown;
  };
  // Both labels must be about to change: one side without a request, or asking for what it already
  // shows, gives 0.
  return changes(app.sftKeyChg, app.sftKeyNum) && changes(app.sftKeyChg2, app.sftKeyNum2);
}

int TopMenuIconAlphaGet(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int option = app.sys_save[sys::kHomeIconAlpha];
  // An open menu shows the icons at the chosen opacity and leaves the fade where it was.
  if (app.menu_open_flg || app.gmenu_open_flg) return option;
  // Each call moves the fade by 10, so it belongs once in a frame: 100 reaches 40 in six calls and
  // comes back in six. The option then scales it, so 40 with an option of 50 gives 20.
  const int alpha = app.cock_half_wait < kHudIdleFrames
                        ? std::max(app.cock_draw_alpha - 10, kFadedHudAlpha)
                        : std::min(app.cock_draw_alpha + 10, 100);
  app.cock_draw_alpha = static_cast<int8_t>(alpha);
  return alpha * option / 100;
}

// The dash and field menu buttons take the transparency that the options screen sets for the field
// icons: the system save keeps that option in its field-icon element, and has no other for them.
int get_top_field_menu_icon_alpha2(gameSystem& game) {
  const auto& app = game.gameLibWork;
  constexpr int kReturnFrames = kHudIdleFrames / 2;
  // Stays 0 for the first 20 idle frames, then rises to full at 40. At a count of 30, a fade of 40
  // and an option of 100 give 40 * 10 / 20 = 20.
  const int returned = std::clamp(app.cock_half_wait - kReturnFrames, 0, kReturnFrames);
  return app.cock_draw_alpha * returned / kReturnFrames * app.sys_save[sys::kFieldIconAlpha] / 100;
}

int get_top_field_menu_icon_alpha(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return app.cock_draw_alpha * app.sys_save[sys::kFieldIconAlpha] / 100;
}

void cock_half_wait_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  // If the player is already steering, the count starts from 0 and the current fade is kept;
  // otherwise the controls start fully visible, as if long idle.
  if (game.shared_data.key_deg != -1 || icade_move_key_on(game)) {
    app.cock_half_wait = 0;
    return;
  }
  app.cock_half_wait = kHudIdleFrames;
  app.cock_draw_alpha = 100;
}

void CountHudIdleFrames(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Steering means a held pad direction or a movement key, and either one restarts the count even
  // if the player is blocked and stands still.
  const bool keys_steer = game.shared_data.key_deg != -1 || icade_move_key_on(game);
  if (!keys_steer && game.player_move_flg == 0) {
    // A tap target that waits while the player stands does not keep the controls clear.
    if (app.cock_half_wait < kHudIdleFrames) ++app.cock_half_wait;
  } else if (keys_steer || app.ply_next_pos_x >= 0 || app.ply_next_pos_y >= 0) {
    app.cock_half_wait = 0;
  }
  // A move with nothing steering, such as a script walking the party, leaves the count alone.
}

int iPhoneXOfsXGet(gameSystem& game) { return IsIPhoneXMode(game) ? 60 : 0; }

int PadCornerInset(const gameSystem& game) { return game.kadomaruFlg ? 27 : 0; }

void icase_joy_act_req(gameSystem& game, int idx, int type) {
  // Only the elements that hold pad button assignments are accepted; another index would pass an
  // unrelated setting on as a button.
  if (idx < sys::kPadButtons || idx >= sys::kPadButtons + pad_slot::kCount) return;
  icase_joy_act_req_set(game, game.gameLibWork.sys_save[idx], type);
}

void _drawString(gameSystem& game, std::u16string_view str, int x, int y) {
  const SHARED_DATA& shared = game.shared_data;
  _drawStringWidth(game, str, x + shared.sys_2d_ofs_x, y + shared.sys_2d_ofs_y);
}

void gctrl_game_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  sys_dialog_ctrl_init(game);
  app.local_map_jmp = 0;
  app.chr_make_pos_typ = 0;
  game.hitAirShipWorp2Char = false;
  game.statAirShipWorp2Char = false;
}

void execImgCtrl(gameSystem& game) {
  for (int i = 0; i < std::ssize(game.imgCtrl); ++i) {
    if (game.imgCtrl[i].act) calcImgCtrl(game, i);
  }
}

}  // namespace cathedrion
