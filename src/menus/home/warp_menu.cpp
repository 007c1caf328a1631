/*
 * Runs the labyrinth gate as a menu on the stack. menu_warp_init fills the shared list and scroll
 * data, loads the world picture and installs the step and draw functions; selGrp then picks the
 * step. The list step waits for a choice, and the fade step plays a closing iris and hands the
 * chosen point to menu_warp. Both steps and the drawing index the same list, whose have_item_list
 * holds warp points and whose shop_item_list holds the matching labyrinths, so set_warp_list has
 * to run before them.
 */
#include "menus/home/warp_menu.h"

#include <array>
#include <string_view>
#include <utility>

#include "data/shell_menu_tables.h"
#include "draw2d/fills.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "draw2d/windows.h"
#include "effects/transitions.h"
#include "field/route/route_state.h"
#include "labyrinth/result/records.h"
#include "menus/driver.h"
#include "menus/menu_layers.h"
#include "pictures/home.h"
#include "pictures/labyrinth_services.h"
#include "pictures/widgets.h"
#include "script/messages/game_calls.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/charts.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/lists/list_records.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kWorldPictureFile = 26;
constexpr int kWorldPictureSlot = image_slot::kStoryBackdrop;
constexpr int kWorldOverlaySlot = 20;
constexpr int kGoScreenButton = 133;
// The same key as the mask WarpMenuData::BTN_KEY, written as an index: the button is drawn under
// this one and StepGateList tests the mask. Change both together.
constexpr int kGoKey = KEY_DIR_0 + WarpMenuData::BTN_KEY_OFFSET;
constexpr int kFirstWalkerPattern = 430;

// Gives the turn back to whoever opened the gate.
void EndGateCall(GameLib& app) {
  // Only a call still marked as running is marked finished, so a gate opened without one leaves
  // the result variable as it was.
  app.cptDrw &= ~layer::kWarpMap;
  if (app.scr_hensu[var::kFunctionResult] == game_call::kRunning)
    app.scr_hensu[var::kFunctionResult] = game_call::kFinished;
}

// The phase goes back to the field only if the gate owned it. Under kStacked the home menu's layer
// is switched on again instead of the key sprites being restored.
void CancelGate(gameSystem& game) {
  auto& app = game.gameLibWork;
  OnSoundCancel(game);
  menu_warp_ret(game);
  EndGateCall(app);
  if (app.gamPha == Phase::kWarpMenu) app.gamPha = Phase::kField;
  if (app.mnuFlg & layer::kStacked) {
    app.mnuFlg |= layer::kHomeMenu;
  } else {
    game.shared_data.key_spr_not_draw = 0;
  }
}

void StepGateList(gameSystem& game) {
  int tab = 0;
  const int result =
      item_list_ctrl(game, game.listData, game.scrollData, tab, 1, WarpMenuData::GetKeyData());
  if (result == ListData::RESULT_ON_CANCEL) return CancelGate(game);
  const bool go = result == ListData::RESULT_ON_SELECT || result == ListData::RESULT_ON_SOFT ||
                  OnTap(game, WarpMenuData::BTN_KEY, kGoScreenButton);
  // An empty list must stop here, because StepGateFade reads the selected row without checking the
  // length.
  if (!go || game.listData.length == 0) return;
  OnSoundOK(game);
  // Leaving the list step also stops list input, so scrollData.idx still names the chosen row when
  // the fade ends.
  game.gameLibWork.selGrp = WarpMenuData::GROUP_FADE;
  efe_set(game, transition::kIrisClose, 10, transition::kAtScreenCentre,
          transition::kAtScreenCentre, 0);
}

// Advances the iris by one step a frame and does nothing more until the effect reports its end;
// only then is the warp requested.
void StepGateFade(gameSystem& game) {
  auto& app = game.gameLibWork;
  disp_efe_ctrl(game);
  if (!(app.efe_draw_flg & transition::kEnded)) return;
  const int point = game.listData.have_item_list[game.scrollData.idx];
  EndGateCall(app);
  menu_warp(game, point, false);
  // Points 0 to 3 stop here and keep what menu_warp wrote to kHomeBaseOpen; from point 4 on, the
  // home base is marked closed. This has to follow menu_warp, which may set that variable to 1.
  if (point > warp_point::kBeginnerCave) return;
  app.scr_hensu[var::kHomeBaseOpen] = 0;
  app.isKyotenMenuOpen = false;
}

}  // namespace

void menu_warp_init(gameSystem& game) {
  game.gameLibWork.selGrp = WarpMenuData::GROUP_LIST;
  game.gameLibWork.scr_hensu[var::kLabyrinthEntry] = 0;
  set_warp_list(game);
  image_ptn_set_name_png(game, "set", kWorldPictureSlot, {}, 0, kWorldPictureFile);
  add_menu(game, menu_warp_ctrl, menu_warp_draw, menu_warp_ctrl);
}

void menu_warp_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!(app.mnuFlg & layer::kStacked)) app.cptDrw |= layer::kWarpMap;
  // Returning here means a choice made in this frame starts the fade step in the next one.
  if (app.selGrp == WarpMenuData::GROUP_LIST) return StepGateList(game);
  if (app.selGrp == WarpMenuData::GROUP_FADE) StepGateFade(game);
}

void menu_warp_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  warp_map_draw(game);
  MenuHeaderDraw(game, u"ラビリンスゲート", ptn::kGateIcon);
  scroll_list_draw(game, ListData::MENU_WARP, 0, game.listData, game.scrollData,
                   LayoutData::Get().m_warpMenuData.listData, KEY_DIR_0,
                   KEY_DIR_0 + WarpMenuData::DRAG_KEY_OFFSET);
  // With no entrances the row is 0 and the length is 0, so neither the panel nor the button is
  // drawn.
  if (const int row = game.scrollData.idx; row < game.listData.length) {
    // The button stays visible during the fade or under an open chart, but gets key 0 instead of
    // its own.
    const bool live = app.selGrp == WarpMenuData::GROUP_LIST && app.menu_chart_mode == kNoChart;
    warp_description_draw(game, game.listData.shop_item_list[row], 0, 0);
    warp_description_button_draw(game, game.listData.have_item_list[row], live ? kGoKey : 0, 0, 0);
  }
  // Comes last so that the iris covers the list and the panel.
  if (app.selGrp == WarpMenuData::GROUP_FADE) efe_draw(game);
}

void menu_warp_ret(gameSystem& game) {
  game.gameLibWork.not_flip_cnt = 1;
  kill_menu(game);
}

// The two tables run in parallel, so an index must mean the same labyrinth in both. Closed points
// are skipped, which makes a row differ from a table index: if only entry 0 is closed, entry 1
// becomes row 0.
ListData GetWarpList(gameSystem& game) {
  ListData list(static_cast<int>(dungeon_zukan_tbl.size()));
  for (size_t i = 0; i < dungeon_zukan_tbl.size(); ++i) {
    const int point = dungeon_zukan_tbl[i];
    if (IsOpenWarpPoint(game, point) || IsDungeonOpenFlag(game, point))
      list.Add(point, warp_dungeon_tbl[i], 0);
  }
  return list;
}

// The list is a snapshot of what is open now. The scroll data is built from it, so the list has to
// be stored first.
void set_warp_list(gameSystem& game) {
  game.listData = GetWarpList(game);
  game.scrollData =
      CreateScrollData(0, game.listData, LayoutData::Get().m_warpMenuData.listData, 0);
}

void warp_map_draw(gameSystem& game) {
  const LayoutRect& map = LayoutData::Get().m_warpMenuData.map;
  paint::Texture(game, game.shared_data.all_img[kWorldPictureSlot], paint::kMiddleX - map.w / 2,
                 (kScreenHeight - map.h) / 2);
}

// Draws two text columns with the same top and line spacing, so their lines match up. The left one
// is the same for each labyrinth; the right one depends on dungeonID. The offsets shift the whole
// panel.
void warp_description_draw(gameSystem& game, int dungeonID, int ofs_x, int ofs_y) {
  const auto& layout = LayoutData::Get().m_warpMenuData.descriptionData;
  const int x = layout.main.x + ofs_x;
  const int y = layout.main.y + ofs_y;
  const int middle = x + layout.main.w / 2;
  paint::Window(game, x, y, layout.main.w, layout.main.h, window_style::kGeneral);
  if (IsEasyMode(game))
    paint::Picture(game, ptn::kEasyMark, x + layout.icon_pos.x, y + layout.icon_pos.y,
                   layout.icon_scale);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::TextCentred(game, u"ステージ詳細", middle, y + layout.name_y);
  paint::Divider(game, middle, y + layout.line.y, layout.line.w);
  paint::Lines(game, GetDungeonZukanTextTable(true), x + layout.str_pos.x, y + layout.str_pos.y,
               layout.str_margin_y);
  paint::Lines(game, GetDungeonZukanTextTable2(game, dungeonID, true), x + layout.str_x2,
               y + layout.str_pos.y, layout.str_margin_y);
}

void warp_description_button_draw(gameSystem& game, int mapID, int btn_key_offset, int ofs_x,
                                  int ofs_y) {
  const auto& layout = LayoutData::Get().m_warpMenuData.descriptionData;
  // Centred under the panel: a panel 400 wide with a button 300 wide would start it 50 in from the
  // panel's left edge.
  const ButtonData button(layout.main.x + (layout.main.w - layout.btn.w) / 2 + ofs_x,
                          layout.main.y + layout.main.h + layout.btn.y + ofs_y, false,
                          btn_key_offset);
  const int press =
      button_draw(game, layout.btn.w, layout.btn.h, window_style::kDimPanel, button, color::kWhite);
  // button_draw answers how far the pressed button moves, and everything on top adds it to stay in
  // place on the button.
  const int x = button.win_x + press;
  const int middle = button.win_y + press + layout.btn.h / 2;
  paint::Icon(game, ptn::kGateIcon, x + layout.btn_icon_x, middle, layout.btn_icon_scale);
  paint::FontSize(game, 24);
  paint::TextCentred(game, u"このラビリンスへ移動", x + layout.btn.w / 2,
                     paint::TextTop(game, middle));
  if (IsNextMap(game, mapID))
    paint::Picture(game, ptn::kNextDestination, x + layout.pop_x,
                   button.win_y + press + layout.pop_y, layout.pop_scale);
}

int warp_button_draw(gameSystem& game, int iconID, std::u16string_view name,
                     const ButtonData& btnData) {
  const auto& layout = LayoutData::Get().m_warpMenuData.buttonData;
  const int press =
      button_draw(game, layout.win.w, layout.win.h, window_style::kKeyCap, btnData, color::kWhite);
  const int x = btnData.win_x + press;
  const int middle = btnData.win_y + press + layout.win.h / 2;
  paint::Icon(game, iconID, x + layout.icon_x, middle, layout.icon_scale, btnData.rgb);
  paint::FontSize(game, paint::kUsualFontSize);
  paint::TextLeft(game, name, x + layout.name_x, paint::TextTop(game, middle));
  return press;
}

void warp_chara_draw(gameSystem& game, int charaID, int icon_x, int icon_y) {
  constexpr std::array kStride = {0, 1, 2, 1};
  // A step lasts 20 ticks and the cycle 80. At sysTim 65, 65 / 20 is 3, which picks stride 1, so
  // charaID 2 shows pattern 430 + 6 + 1 = 437.
  paint::Picture(game,
                 kFirstWalkerPattern + 3 * charaID + kStride[game.gameLibWork.sysTim / 20 & 3],
                 icon_x, icon_y);
}

void world_map_end(gameSystem& game, int mode) {
  auto& app = game.gameLibWork;
  // A nonzero genFlg is used up by this call, which then closes nothing; the next call finds 0 and
  // goes on.
  if (std::exchange(app.genFlg, 0) != 0) return;
  // The soft key label and the tap pause are set only for mode 0 with no zukan_jump_flg; the
  // clean-up below runs either way.
  if (mode == 0 && app.zukan_jump_flg == 0) {
    app.sftKeyChg = soft_key_label::kMenu;
    app.ply_next_pos_wait = kTapPauseFrames;
  }
  game.shared_data.key_spr_not_draw = 0;
  image_delete(game, kWorldPictureSlot);
  image_delete(game, kWorldOverlaySlot);
  clearKeyData(game);
  app.joy_wait = 3;
  MapBloomOn(game, false);
  menu_warp_ret(game);
}

}  // namespace cathedrion
