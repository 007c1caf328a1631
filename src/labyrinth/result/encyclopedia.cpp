/*
 * Runs and draws a menu that lists the open labyrinths and, for a chosen one, shows which karma
 * slots were cleared with a chosen theme. The state lives in gameLibWork: selPha holds the step,
 * selectPos the theme and karmaIdx the slot, while the open list and its scroll position tell
 * which labyrinth is meant. Control moves selPha from the list to the themes, on to the grid when
 * a pad is in use, and then to a message. Drawing reads the same fields, so the init function must
 * set them and open the list first.
 */
#include "labyrinth/result/encyclopedia.h"

#include <string>

#include "data/labyrinth_tables.h"
#include "data/shell_menu_tables.h"
#include "draw2d/fills.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/windows.h"
#include "economy/secret_room.h"
#include "labyrinth/result/records.h"
#include "labyrinth/services/karma_choice.h"
#include "labyrinth/services/service_parts.h"
#include "labyrinth/services/service_state.h"
#include "labyrinth/services/theme_choice.h"
#include "menus/home/quest_screen.h"
#include "menus/home/warp_menu.h"
#include "pictures/labyrinth_services.h"
#include "pictures/run_setup.h"
#include "platform/input/game_pads.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/screen_parts.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/layout/list_layouts.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_drawing.h"
#include "ui/lists/list_records.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

using Zukan = DungeonZukanMenuData;

constexpr int kKarmaDetailsPadButton = 133;
constexpr int kThemeSheet = 5;

// The open list keeps two numbers a row: have_item_list holds the labyrinth's index into the
// records, shop_item_list its warp point. The list must not be empty here, since the selected row
// is read directly.
int ListedLabyrinth(gameSystem& game) { return game.listData.have_item_list[game.scrollData.idx]; }

// Sets the theme, the phase and the grid's contents together, so that they agree. karmaIdx is left
// alone; a caller that wants the first slot resets it beforehand.
void ShowThemeKarma(gameSystem& game, int theme) {
  game.gameLibWork.selectPos = theme;
  game.gameLibWork.selPha = Zukan::PHASE_THEME;
  set_zukan_karma_list(game, ListedLabyrinth(game), theme);
}

void StepLabyrinthList(gameSystem& game) {
  auto& app = game.gameLibWork;
  constexpr int kListTabs = 2;
  const int result = item_list_ctrl(game, game.listData, game.scrollData, app.selTab, kListTabs,
                                    QuestMenuData::GetKeyData());
  // Confirming is worked out before the branches, yet cancel and a tab change come first below, so
  // a frame with either of them does not open the karma view.
  const bool confirmed = result == ListData::RESULT_ON_SELECT ||
                         result == ListData::RESULT_ON_SOFT ||
                         OnTap(game, Zukan::BTN_KEY, kKarmaDetailsPadButton);
  if (result == ListData::RESULT_ON_CANCEL) {
    PlayDecideSound(game);
    menu_dungeon_zukan_ret(game);
  } else if (result == ListData::RESULT_ON_TAB) {
    // Both tabs list the same labyrinths; a change only starts the list again from the top.
    PlayDecideSound(game);
    set_dungeon_zukan_list(game);
  } else if (game.listData.length > 0 && confirmed) {
    PlayDecideSound(game);
    // The sheet is requested before the phase changes, because from then on the draw function
    // shows the theme pictures. An empty list does not get this far, so the row read by
    // ShowThemeKarma exists.
    LoadSystemSheet(game, kThemeSheet);
    app.karmaIdx = 0;
    ShowThemeKarma(game, 0);
  }
}

// Slots count from zero and levels from one, hence the strict comparison: with level 3 cleared,
// slots 0 to 2 answer yes and slot 3 answers no.
void TellWhetherCleared(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool cleared =
      app.karmaIdx < GetDungeonClearKarmaLv(game, ListedLabyrinth(game), app.selectPos);
  app.selPha = Zukan::PHASE_OK;
  SetDialogText(game, cleared ? u"このカルマを設定した状態でクリアしました"
                              : u"まだこのカルマを設定した状態でクリアしていません");
}

// With a pad the way back has two steps, from the grid to the themes and then to the list. Without
// one, or from the themes, it leads straight to the list and forgets the theme.
void BackOutOfKarmaView(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (IsKeyPad(game) && app.selPha == Zukan::PHASE_KARMA) {
    app.selPha = Zukan::PHASE_THEME;
  } else {
    app.selPha = Zukan::PHASE_LIST;
    app.selGrp = app.selectPos = 0;
  }
}

// Serves both the theme and the grid phase. Taps are applied first, so the keys read afterwards in
// the same frame already work on the tapped theme or slot.
void StepKarmaView(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int tapped_theme =
      ReleasedButton(game, KEY_DIR_0 + Zukan::PACK_KEY_OFFSET, GDAT::kThemeCount);
  // The grid has nine windows, keys 14 to 22; key 24 is the first theme's button, and a tap on
  // the theme already shown opens no window.
  const int tapped_slot = ReleasedButton(game, KEY_DIR_0, kKarmaSlots);
  if (tapped_theme >= 0 && tapped_theme != app.selectPos) {
    PlayCursorSound(game);
    app.karmaIdx = 0;
    ShowThemeKarma(game, tapped_theme);
  } else if (tapped_slot >= 0) {
    app.karmaIdx = tapped_slot;
    app.selPha = Zukan::PHASE_THEME;
  }

  if (OnCancel(game)) {
    PlayDecideSound(game);
    BackOutOfKarmaView(game);
  } else if (OnSelect(game, tapped_slot)) {
    // Decide counts on its press, as in the list and the message: one press makes one step.
    PlayDecideSound(game);
    // With a pad the first decide moves the focus from the themes to the grid and the second asks
    // about the slot. Without one there is no focus to move, so the message comes at once.
    if (!IsKeyPad(game) || app.selPha == Zukan::PHASE_KARMA) return TellWhetherCleared(game);
    app.selPha = Zukan::PHASE_KARMA;
  } else if (app.selPha == Zukan::PHASE_KARMA) {
    // The direction keys belong to whichever part has the focus: here they move over the grid, and
    // in the theme phase they change the theme.
    MoveKarmaCursor(game);
  } else if (const int theme = SteeredTheme(game, app.selectPos); theme != app.selectPos) {
    // Steering to another theme keeps karmaIdx, whereas tapping one sets it back to the first
    // slot.
    PlayCursorSound(game);
    ShowThemeKarma(game, theme);
  }
}

void DrawLabyrinthList(gameSystem& game) {
  const LayoutData& layouts = LayoutData::Get();
  const ScrollLayoutData& list = layouts.questMenuData().listData;
  // The early return is needed because the description below reads the selected row, which an
  // empty list does not have. Both windows are still drawn, each with the notice.
  if (game.listData.length == 0) {
    empty_win_draw(game, list, u"表示できる項目がありません。");
    return empty_win_draw(game, layouts.dungeonZukanData.descriptionData,
                          u"表示できる項目がありません。");
  }
  scroll_list_draw(game, ListData::MENU_DUNGEON, 0, game.listData, game.scrollData, list, KEY_DIR_0,
                   KEY_DIR_0 + Zukan::DRAG_KEY_OFFSET);
  dungeon_description_draw(game, ListedLabyrinth(game), KEY_DIR_0 + Zukan::BTN_KEY_OFFSET, 0, 0);
}

}  // namespace

void menu_dungeon_zukan_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selGrp = app.selTab = 0;
  app.selPha = Zukan::PHASE_LIST;
  // The list is built before the menu goes on the stack, so the first frame of control and drawing
  // finds its rows and scroll position ready.
  set_dungeon_zukan_list(game);
  add_menu(game, menu_dungeon_zukan_ctrl, menu_dungeon_zukan_draw, menu_dungeon_zukan_ctrl);
}

void menu_dungeon_zukan_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.selPha == Zukan::PHASE_LIST) {
    StepLabyrinthList(game);
  } else if (app.selPha != Zukan::PHASE_OK) {
    StepKarmaView(game);
  } else if (get_ok_key(game, Zukan::OK_KEY)) {
    PlayDecideSound(game);
    // PHASE_OK has overwritten the phase that opened the message, so the one to return to is
    // chosen anew from the input in use. karmaIdx is unchanged, and the same slot stays marked.
    app.selPha = IsKeyPad(game) ? Zukan::PHASE_KARMA : Zukan::PHASE_THEME;
  }
}

void menu_dungeon_zukan_ret(gameSystem& game) {
  image_delete(game, image_slot::kSystem5);
  kill_menu(game);
}

void menu_dungeon_zukan_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const bool listing = app.selPha == Zukan::PHASE_LIST;
  // The warp point is looked up only outside the list phase. That phase is left by confirming a
  // row, so the row exists; in the list phase the list may be empty.
  const std::u16string title =
      listing ? u"ラビリンス図鑑"
              : GetWarpName(game, game.listData.shop_item_list[game.scrollData.idx]);
  back_mesh_draw(game, paint::kHalfDim);
  MenuHeaderDraw(game, title, ptn::kLabyrinthIcon);
  if (listing) return DrawLabyrinthList(game);

  const LayoutRect& slot = LayoutData::Get().karmaMenuData.win;
  const int labyrinth = ListedLabyrinth(game);
  const bool message = app.selPha == Zukan::PHASE_OK;
  // The level is read here for the theme in selectPos and passed down, so the grid drawn follows
  // the theme at once. Under a message the flag switches off the slots' last drawing option.
  karma_list_draw(game, slot.x, slot.y, slot.w, slot.h, message,
                  GetDungeonClearKarmaLv(game, labyrinth, app.selectPos), labyrinth);
  // The title's width is passed as an offset, which moves the easy-mode mark to the right by as
  // much as the labyrinth's name takes up.
  dungeon_pack_win_draw(game, MenuHeaderTitleWidth(game, title));
  if (message) menu_dialog_draw(game, KEY_DIR_0 + Zukan::OK_KEY_OFFSET, color::kWhite);
}

// Walks two tables in step: entry n of dungeon_zukan_tbl gives the warp point and entry n of
// warp_dungeon_tbl the labyrinth, so both must keep the same order. The boost for open labyrinths
// lets every entry through; otherwise a row needs its warp point open. The order of the table is
// the order on screen.
ListData GetDungeonZukanList(gameSystem& game) {
  const bool all_open = GetHimituValue(game, boost::kOpenLabyrinths) != 0;
  ListData list(std::ssize(dungeon_zukan_tbl));
  for (int entry = 0; entry < std::ssize(dungeon_zukan_tbl); ++entry) {
    const int point = dungeon_zukan_tbl[entry];
    if (all_open || IsOpenWarpPoint(game, point)) list.Add(warp_dungeon_tbl[entry], point, 0);
  }
  return list;
}

void set_dungeon_zukan_list(gameSystem& game) {
  OpenList(game, GetDungeonZukanList(game), LayoutData::Get().questMenuData().listData);
}

// Writes every slot, cleared or not, so nothing of the previous theme remains. At level 4, slots 0
// to 3 take their karma from the table and the others become 0 and unchecked.
void set_zukan_karma_list(gameSystem& game, int dungeonID, int themeID) {
  auto& app = game.gameLibWork;
  for (int slot = 0; slot < kKarmaSlots; ++slot) {
    const bool cleared = slot < GetDungeonClearKarmaLv(game, dungeonID, themeID);
    app.karma_list[slot] = cleared ? GDAT::dungeonKarmaListTbl[dungeonID][slot] : 0;
    app.karma_chk_list[slot] = cleared;
  }
}

int dungeon_button_draw(gameSystem& game, int mapID, bool /*popFlag*/, const ButtonData& btnData) {
  const auto& layout = LayoutData::Get().questMenuData().buttonData;
  // The offset returned for a pressed button is added to the icon and the name as well, so they
  // move together with the key cap.
  const int sunk =
      button_draw(game, layout.win.w, layout.win.h, window_style::kKeyCap, btnData, color::kWhite);
  const int x = btnData.win_x + sunk;
  const int middle = btnData.win_y + sunk + layout.win.h / 2;
  const int icon = GetWarpIcon(game, mapID);
  // The scale is a percentage, and dividing by 200 gives half the scaled height. An icon 80 high
  // at scale 50 is drawn 40 high and starts 20 above the middle.
  paint::Picture(game, icon, x + layout.icon_x,
                 middle - get_ptn_height(game, icon) * layout.icon_scale / 200, layout.icon_scale,
                 100, btnData.rgb);
  paint::FontSize(game, 20);
  paint::TextLeft(game, GetWarpName(game, mapID), x + layout.name_x, middle - 10);
  return sunk;
}

void dungeon_description_draw(gameSystem& game, int dungeonID, int keyID, int ofs_x, int ofs_y) {
  const auto& layout = LayoutData::Get().dungeonZukanData.descriptionData;
  const int x = layout.main_x() + ofs_x;
  const int y = layout.main_y() + ofs_y;
  const int middle = x + layout.main_w() / 2;
  paint::Window(game, x, y, layout.main_w(), layout.main_h(), window_style::kGeneral);
  if (IsEasyMode(game))
    paint::Picture(game, ptn::kEasyMark, x + layout.icon_x(), y + layout.icon_y(),
                   layout.icon_scale);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::TextCentred(game, u"ステージ詳細", middle, y + layout.name_y);
  DrawCentredDivider(game, middle, y + layout.line_y(), layout.line_w());
  const auto labels = GetDungeonZukanTextTable(false);
  // Labels and values are fetched with the same flag, which keeps both tables equally long; the
  // loop counts the labels and reads the values by the same row.
  const auto values = GetDungeonZukanTextTable2(game, dungeonID, false);
  for (int row = 0; row < std::ssize(labels); ++row) {
    const int line_y = y + layout.str_y() + row * layout.str_margin_y;
    paint::TextLeft(game, labels[row], x + layout.str_x(), line_y);
    paint::TextLeft(game, values[row], x + layout.str_x2, line_y);
  }
  button_draw(game, u"カルマ設定詳細", layout.btn_w(), layout.btn_h(), 0,
              ButtonData(middle - layout.btn_w() / 2, y + layout.btn_y(), false, keyID),
              color::kWhite);
}

void dungeon_pack_win_draw(gameSystem& game, int icon_ofs_x) {
  const auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().dungeonZukanData.karmaData;
  const int left = paint::kMiddleX - layout.main_w() / 2;
  const int top = layout.main_y();
  paint::Window(game, left, top, layout.main_w(), layout.main_h(), window_style::kGeneral);
  paint::Font(game, 20, color::kWhite);
  paint::TextCentred(game, u"クリア済みカルマＬＶ", paint::kMiddleX, top + layout.name_y);
  DrawCentredDivider(game, paint::kMiddleX, top + layout.line_y(), layout.line_w());
  if (IsEasyMode(game))
    paint::Picture(game, ptn::kEasyMark, left + icon_ofs_x + layout.icon_x(), top + layout.icon_y(),
                   layout.icon_scale);

  const int width = get_ptn_width(game, ptn::kFirstTheme, layout.btn_scale);
  const int height = get_ptn_height(game, ptn::kFirstTheme, layout.btn_scale);
  // Dividing by 200 takes half of the scaled height, so the row of pictures is centred in the
  // window's height.
  const int y =
      top + layout.main_h() / 2 - get_ptn_height(game, ptn::kFirstTheme) * layout.btn_scale / 200;
  for (int theme = 0; theme < GDAT::kThemeCount; ++theme) {
    // Positions are counted from the theme at index kThemeCount / 2, whose offset is zero and
    // whose picture is centred on the screen's middle line. With a margin of 90, its neighbours
    // lie 90 to either side.
    const int x =
        paint::kMiddleX - width / 2 + layout.btn_margin_x * (theme - GDAT::kThemeCount / 2);
    // One rectangle serves as both the outline of the chosen theme and the touch area, and reaches
    // past the picture by the same margin on opposite sides.
    const RectInt frame{x - layout.waku_x(), y - layout.waku_y(), width + 2 * layout.waku_x(),
                        height + 2 * layout.waku_y()};
    paint::Picture(game, ThemePicture(game, theme), x, y, layout.btn_scale);
    if (theme == app.selectPos)
      paint::Window(game, frame.x, frame.y, frame.width, frame.height, window_style::kOutline);
    // Under a message the themes ask for no keys, so they do not compete with its button. The key
    // number rises with the theme, which is how StepKarmaView turns a tap back into an index.
    if (app.selPha != Zukan::PHASE_OK)
      sys_key_req(game, KEY_DIR_0 + Zukan::PACK_KEY_OFFSET + theme, frame.x, frame.y, frame.width,
                  frame.height);
    paint::TextCentred(
        game,
        StringUtils::Format(u"{0}/9", GetDungeonClearKarmaLv(game, ListedLabyrinth(game), theme)),
        x + width / 2, frame.y + layout.str_y);
  }
}

// Takes the level from the caller and the karma from the table, without reading karma_list. With
// lv 3, slots 0 to 2 show their karma, and slots from 3 on are passed 0 and greyed. The slot in
// karmaIdx is marked whether cleared or not.
void karma_list_draw(gameSystem& game, int win_x, int win_y, int win_w, int win_h, bool DIALOG,
                     int lv, int dungeonID) {
  for (int slot = 0; slot < kKarmaSlots; ++slot) {
    const bool cleared = slot < lv;
    DrawKarmaSlot(game, {win_x, win_y, win_w, win_h}, slot,
                  cleared ? GDAT::dungeonKarmaListTbl[dungeonID][slot] : 0,
                  slot == game.gameLibWork.karmaIdx, !cleared, !DIALOG);
  }
}

}  // namespace cathedrion
