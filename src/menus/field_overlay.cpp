/*
 * Draws what lies over the field in one frame and reports which layers have been dealt with.
 * cock_wrt takes a mask of layer bits and paints from back to front: tint, field cover, menus,
 * script screens, then the conversation. Each later step covers the earlier ones, so the order of
 * the calls decides what stays visible. The helpers answer the bits they handled, and cock_wrt
 * joins them with the bits collected in clrDrw. The gacha and name entry screens at the end are
 * chosen by the page or input mode that is current.
 */
#include <array>
#include <utility>

#include "data/table_types.h"
#include "draw2d/fills.h"
#include "draw2d/image_tables.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "economy/gacha/screens.h"
#include "economy/item_shop.h"
#include "field/map/field_frame.h"
#include "field/scenery/mini_map.h"
#include "field/scenery/relic_tiles.h"
#include "labyrinth/run/screen.h"
#include "menus/driver.h"
#include "menus/home/top_menu.h"
#include "menus/home/warp_menu.h"
#include "script/messages/message_window.h"
#include "script/messages/names.h"
#include "script/messages/portraits.h"
#include "shell/game_system.h"
#include "shell/logical_screen.h"
#include "shell/maths.h"
#include "shell/packed_values.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"
#include "ui/text_entry.h"

namespace cathedrion {
namespace {

// These two bits travel together: cock_wrt strips both beneath a script screen, and
// DrawConversation reports no others.
constexpr int kMessageLayers = layer::kMessageWindow | layer::kMessageText;

// Transitions under which a message is shown without its window.
constexpr std::array kWindowlessTransitions = {1, 2, 3, 13, 14, 15, 16};

// Values of flag::kScreenCover that cover the field but not its messages.
constexpr int kFieldCoverBlack = 2;
constexpr int kFieldCoverWhite = 4;

// Pages of the gacha, as values of `selKakin`.
constexpr int kGachaTop = 3;
constexpr int kGachaResult = 4;
constexpr int kGachaHelp = 5;
constexpr int kGachaBox = 6;

constexpr int kFirstPlainPortrait = 12;  // from here on a portrait is one whole picture
constexpr int kLeftPortrait = 1;
constexpr int kRightPortrait = 2;
constexpr int kWaitingForChoice = 2;
constexpr int kOpenedByScript = 0;

// Besides the field itself, three phase numbers that no step uses show the field's covers.
bool ShowsFieldCovers(const GameLib& app) {
  constexpr std::array kFieldLikePhases = {40, 82, 86};
  return app.gamPha == Phase::kField || IsListed(kFieldLikePhases, static_cast<int>(app.gamPha));
}

// The map runs on under the side margins of a wide display, so a tint or a cover that stopped at
// the design screen would leave two strips of the field as they were.
void FillDisplay(gameSystem& game, int colour, int alpha) {
  __setColor(game, colour, alpha);
  const RectInt display = WholeScreen(game);
  fillRect(game, display.x, display.y, display.width, display.height);
}

// Runs once for each frame in which the tint is drawn. With a wait of 3, two frames add a
// fixed-point step and the third writes the goal itself, so rounding in the steps cannot leave the
// alpha slightly off. A wait below 1 means that no fade is running.
void StepTintFade(GameLib& app) {
  if (app.data_FlgHalfDrawAlphaWait < 1) return;
  if (--app.data_FlgHalfDrawAlphaWait > 0) {
    app.data_FlgHalfDrawAlphaWork += app.data_FlgHalfDrawAlphaAdd;
    app.scr_flg[flag::kTintAlpha] = static_cast<int8_t>(app.data_FlgHalfDrawAlphaWork / BFIXED);
    return;
  }
  app.scr_flg[flag::kTintAlpha] = static_cast<int8_t>(app.data_FlgHalfDrawAlphaObj);
  // A fade that ends at 0 also clears the tint mode, so DrawTint stops at its first test from the
  // next frame on.
  if (app.data_FlgHalfDrawAlphaObj == 0) app.scr_flg[flag::kScreenTint] = 0;
  // The direction comes from the sign of the step, not from the goal: a fade in leaves its colour
  // in kFieldOverlay, a fade out leaves 0 there.
  const bool faded_in = app.data_FlgHalfDrawAlphaAdd > 0;
  sint_set(app.scr_hensu, var::kFieldOverlay,
           faded_in ? sint_get(app.scr_hensu, var::kTintColour) : 0);
}

// The early return also skips StepTintFade, so a fade stands still while the shop is up or the
// phase shows no covers, and goes on afterwards.
void DrawTint(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.scr_flg[flag::kScreenTint] == 0 || !ShowsFieldCovers(app) || (app.cptDrw & layer::kShop))
    return;
  // The flag holds the blend mode plus one, which leaves 0 free to mean that there is no tint; a
  // flag of 1 selects mode 0.
  game.shared_data.alpha_mode = static_cast<int8_t>(app.scr_flg[flag::kScreenTint] - 1);
  // The flag's alpha is a percentage: 50 becomes 50 * 255 / 100 = 127. The fill uses the alpha
  // from before this frame's fade step.
  FillDisplay(game, sint_get(app.scr_hensu, var::kTintColour) & 0xFFFFFF,
              app.scr_flg[flag::kTintAlpha] * 255 / 100);
  StepTintFade(app);
  // The blend mode is shared by later drawing, so it has to go back to 0 before anything else is
  // painted.
  game.shared_data.alpha_mode = 0;
  if (app.mnuFlg == 0 && !Scr_lock_chk(game) && app.scr_msg_wait == 0 &&
      app.scr_hensu[var::kShopRequest] == 0) {
    // Drawn after the fill, so the tint does not darken the map.
    mini_map_draw(game);
  }
}

// The cover is opaque, yet menus and messages stay visible because cock_wrt draws them later. Any
// bit in mnuFlg suppresses it.
void DrawFieldCover(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (!ShowsFieldCovers(app) || app.mnuFlg != 0) return;
  if (app.scr_flg[flag::kScreenCover] == kFieldCoverBlack) FillDisplay(game, color::kBlack, 255);
  if (app.scr_flg[flag::kScreenCover] == kFieldCoverWhite) FillDisplay(game, color::kWhite, 255);
}

// Answers the layers drawn.
int DrawMenus(gameSystem& game, int layers) {
  constexpr int kUnderTheHub = layer::kRelicTile | layer::kHomeMenu | layer::kLabyrinth;
  // While the shop hub is open only the menu stack passes the mask; the other menus are neither
  // drawn nor reported.
  layers &= game.gameLibWork.kakin_shop_flg == 0 ? kUnderTheHub | layer::kStacked : layer::kStacked;
  if (layers & layer::kRelicTile) tile_hihou_description_draw(game, game.tile_hihouID);
  if (layers & layer::kHomeMenu) KyotenMenuDraw(game);
  if (layers & layer::kLabyrinth) DungeonMenuDraw(game, false);
  if (layers & layer::kStacked) menu_exec(game, menu_handler::kDraw);
  return layers;
}

// Answers the layers drawn.
int DrawScriptScreens(gameSystem& game, int layers) {
  // During a gacha event the page is not drawn here, but its bit is still among those answered
  // below.
  if ((layers & layer::kGacha) && !game.gameLibWork.isGachaEvent) menu_gatya_draw(game);
  if (layers & layer::kWarpMap) menu_warp_draw(game);
  if (layers & layer::kNameEntry) {
    fillRect(game, -5 - game.screen_ofx, -game.screen_ofy, game.screen_width + 10,
             game.screen_height);
    name_input_draw(game, kOpenedByScript);
  }
  if (layers & layer::kShop) menu_shop_draw(game);
  // The script window, panel and screen bits are reported although nothing is painted for them
  // here.
  return layers & (layer::kScriptWindow | layer::kScriptPanel | layer::kScriptScreen |
                   layer::kGacha | layer::kWarpMap | layer::kNameEntry | layer::kShop);
}

void DrawEventPortrait(gameSystem& game, int slot) {
  const auto& app = game.gameLibWork;
  if (app.bupNum[slot] == 0) return;
  int x = app.bupPosX[slot];
  const int y = app.bupPosY[slot];
  // A whole picture is drawn at its stored position, without the margin shift, mirroring and
  // dimming that the other portraits get.
  if (app.bupImg[slot] >= kFirstPlainPortrait)
    return paint::Texture(game, game.shared_data.all_img[image_slot::kPortrait], x, y);

  // The side portraits move outwards with the margins of a wide display. With a margin of 100, a
  // left portrait stored at x 50 is drawn at -50, and a right one moves 100 the other way.
  if (slot == kLeftPortrait) x -= game.screen_ofx;
  if (slot == kRightPortrait) x += game.screen_ofx;
  // Only the left portrait is mirrored. The flag is shared state, so it is cleared again right
  // after the call.
  game.shared_data.sprite_hanten_flg = slot == kLeftPortrait;
  msg_bup_draw(game, x, y, app.bupChr[slot], app.bupNum[slot], app.face_type[slot],
               app.mouth_type[slot], app.tere_type[slot], 0, slot == app.bup_active_pos ? 100 : 50,
               100);
  game.shared_data.sprite_hanten_flg = 0;
}

void DrawMessageWindow(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.mes_quest_data_draw != 0) return;
  // The band holds a box's text and its cursor, which stand up to 130 pixels below its top, and a
  // bar keeps the height of its picture, 76 pixels; so the band is a window of its full height.
  if (app.scr_tbox_msg_flg != 0 && app.scr_msg_wait != kWaitingForChoice)
    return paint::Band(game, 235, 192, window_style::kGeneral);
  // Only this path sets msgDrawFlg; the band above and a shown quest panel return before it.
  msg_window_draw(game, -game.screen_ofx, game.screen_ofy + 494, 0);
  app.msgDrawFlg = true;
}

// Answers the layers drawn.
int DrawConversation(gameSystem& game, int layers) {
  const auto& app = game.gameLibWork;
  if ((layers & layer::kPortraits) && app.scr_hensu[var::kMessageSkip] == 0) {
    // Slot 0 comes last, so it lies on top where portraits overlap.
    for (const int slot : {kRightPortrait, kLeftPortrait, 0}) DrawEventPortrait(game, slot);
  }
  // The script's own flag brings the window back even when cock_wrt has taken its bit out of the
  // mask.
  if (app.scr_msg_win_put_flg != 0) layers |= layer::kMessageWindow;
  if (layers & layer::kMessageWindow) DrawMessageWindow(game);
  if (layers & layer::kMessageText) {
    scr_msg_draw(game);
    scr_name_draw(game);
  }
  return layers & kMessageLayers;
}

}  // namespace

int cock_wrt(gameSystem& game, int flg) {
  auto& app = game.gameLibWork;
  app.clrDrw = 0;
  // These bits count as dealt with from the start, even if a script screen later keeps the text
  // from being drawn.
  int drawn = flg & (layer::kBase | layer::kStackMarker | layer::kMessageText);
  // The conversation is painted after the menus, so its window would cover a stacked menu; it is
  // dropped and reported as drawn instead.
  if ((flg & layer::kStackMarker) && (flg & layer::kStacked)) {
    flg &= ~layer::kMessageWindow;
    drawn |= layer::kMessageWindow;
  }
  if (flg & layer::kMessageText) {
    scr_msg_code_set(game);
    // The mask ignores the top bit of the transition number, so 0x83 is compared as 3 and matches.
    if (IsListed(kWindowlessTransitions, app.efe_draw_flg & 0x7F) && !app.mov_next_flg)
      flg &= ~layer::kMessageWindow;
  }

  DrawTint(game);
  DrawFieldCover(game);
  drawn |= DrawMenus(game, flg);
  // Nothing is drawn for item use here; a request for either bit settles all three.
  if (flg & (layer::kItemUse | layer::kInputLocked))
    drawn |= layer::kItemUse | layer::kUseTarget | layer::kInputLocked;
  drawn |= DrawScriptScreens(game, flg);
  constexpr int kHideMessage = layer::kScriptWindow | layer::kScriptScreen | layer::kGacha |
                               layer::kWarpMap | layer::kNameEntry;
  drawn |= DrawConversation(game, flg & kHideMessage ? flg & ~kMessageLayers : flg);

  if (app.mini_map_wait > 0) --app.mini_map_wait;
  // Adds the bits that the drawing calls have left in clrDrw and empties it for the next pass.
  return drawn | std::exchange(app.clrDrw, 0);
}

// A page other than the four listed leaves just the backdrop.
void menu_gatya_draw(gameSystem& game) {
  draw_menu_back(game, kCurrentBackFade);
  switch (game.gameLibWork.selKakin) {
    case kGachaTop: return gatya_top_draw(game);
    case kGachaResult: return gatya_result_draw(game);
    case kGachaHelp: return gatya_help_draw(game);
    case kGachaBox: return gatya_box_draw(game);
    default: return;
  }
}

void name_input_draw(gameSystem& game, int input_mode) {
  draw_menu_back(game, kCurrentBackFade);
  // The mode is asked for only once the input exists; until then the backdrop stands alone.
  if (!TextInput::IsInstanceCreate(game)) return;
  switch (TextInput::Mode(game)) {
    case TextInput::kChooseCharacter: return name_input_draw0(game, input_mode);
    case TextInput::kEdit: return name_input_draw1(game, input_mode);
    case TextInput::kConfirm: return name_input_draw2(game, input_mode);
    default: return;
  }
}

}  // namespace cathedrion
