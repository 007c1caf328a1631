/*
 * Runs the collection hub, a grid of buttons that each open one collection screen. The cursor and
 * the keys count places on the screen; pos_tbl turns a place into a collection number, by which
 * the icons, names, rates and openers are looked up. Opening the hub updates the collection rates
 * and loads its picture sheet, and each frame then moves the cursor, opens a collection or leaves.
 * Leaving deletes the pictures and sets the home menu's layer flag before the hub is popped.
 */
#include "menus/collections/hub.h"

#include <array>
#include <utility>
#include "battle/cards/relics/collection_screen.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "labyrinth/result/encyclopedia.h"
#include "menus/collections/cards.h"
#include "menus/collections/event_items.h"
#include "menus/collections/events.h"
#include "menus/collections/monsters.h"
#include "menus/collections/stickers.h"
#include "menus/menu_layers.h"
#include "pictures/collections.h"
#include "pictures/home.h"
#include "pictures/labyrinth_header.h"
#include "pictures/labyrinth_services.h"
#include "pictures/widgets.h"
#include "platform/input/game_pads.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "ui/buttons.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

using Hub = CollectionMenuData;

constexpr int kHubSheet = 8;
// The order of the buttons on the screen: place 2, for example, holds the sticker collection. The
// drawing loop reads DISP_MAX entries, so the table must have at least that many.
constexpr std::array pos_tbl = {Hub::POS_SATAN, Hub::POS_CARD,  Hub::POS_STICKER, Hub::POS_DUNGEON,
                                Hub::POS_ITEM,  Hub::POS_HIHOU, Hub::POS_EVENT,   Hub::POS_ENEMY};
// Indexed by a POS_ value, not by a place. The names and openers below are indexed in the same
// way, so the three tables have to keep one common order.
constexpr std::array icon_tbl = {ptn::kCrystalIcon,   ptn::kEventItemIcon,  ptn::kGainedCardIcon,
                                 ptn::kRelicIcon,     ptn::kStickerIcon,    ptn::kEventBookIcon,
                                 ptn::kLabyrinthIcon, ptn::kMonsterBookIcon};
constexpr std::array<std::u16string_view, Hub::DISP_MAX> name_tbl = {
    u"zuzクリスタル",  u"アイテム図鑑", u"カード図鑑",     u"秘宝図鑑",
    u"ステッカー図鑑", u"イベント図鑑", u"ラビリンス図鑑", u"敵図鑑"};
// A new collection needs an entry here as well: raising DISP_MAX alone would leave a null pointer
// at the end of the table.
constexpr std::array<void (*)(gameSystem&), Hub::DISP_MAX> kCollectionOpeners = {
    menu_satan_init,   menu_event_item_init, menu_card_collection_init, menu_hihou_collection_init,
    menu_sticker_init, menu_event_init,      menu_dungeon_zukan_init,   menu_zukan_init};

}  // namespace

void menu_collection_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selGrp = app.selPha = app.selTab = app.selPos = game.collection_pos = 0;
  // The rates are updated here, before the first drawing shows them under the names.
  UpdateCollectionRate(game);
  LoadSystemSheet(game, kHubSheet);
  add_menu(game, menu_collection_ctrl, menu_collection_draw, menu_collection_ctrl);
}

void menu_collection_ctrl(gameSystem& game) {
  int32_t& cursor = game.collection_pos;
  int tapped = -1;
  // A tap moves the cursor before the selection is tested, so the button that opens is the one
  // touched. Without a tap, tapped stays -1 and the cursor keeps its place.
  if (get_tap_key(game, Hub::LIST_KEY, Hub::LIST_KEY_OFFSET, tapped)) cursor = tapped;
  if (OnCancel(game)) {
    OnSoundOK(game);
    return menu_collection_ret(game);
  }
  // Opening returns at once, so the same press cannot also move the cursor.
  if (OnSelect(game, tapped)) {
    OnSoundOK(game);
    return kCollectionOpeners[pos_tbl[cursor]](game);
  }
  // One button for each press: a held key does not repeat here.
  const int moved =
      GridCursorMove(game.gameLibWork.joyTrg, cursor, Hub::X_MAX, Hub::Y_MAX, Hub::DISP_MAX);
  // std::exchange stores the new place and hands back the old one, so the sound plays only when
  // the cursor really moved.
  if (std::exchange(cursor, moved) != moved) OnSoundCur(game);
}

void menu_collection_ret(gameSystem& game) {
  image_delete(game, image_slot::kSystem8);
  game.gameLibWork.not_flip_cnt = 1;
  game.gameLibWork.mnuFlg |= layer::kHomeMenu;
  kill_menu(game);
}

void menu_collection_draw(gameSystem& game) {
  const auto& layout = LayoutData::Get().collectionMenuData;
  const int x = paint::kMiddleX - layout.main.w / 2;
  back_mesh_draw(game, paint::kHalfDim);
  MenuHeaderDraw(game, u"コレクション", ptn::kCollectionIcon);
  paint::Window(game, x, layout.main.y, layout.main.w, layout.main.h, window_style::kGeneral);
  // The places fill row by row: the remainder by X_MAX gives the column and the quotient the row.
  // The key ID follows the place, while the contents follow the collection number. The cursor is
  // highlighted only while a key pad is in use.
  for (int i = 0; i < Hub::DISP_MAX; ++i) {
    collection_button_draw(
        game, pos_tbl[i],
        {x + layout.btn_pos.x + layout.btn_margin.x * (i % Hub::X_MAX),
         layout.main.y + layout.btn_pos.y + layout.btn_margin.y * (i / Hub::X_MAX),
         IsKeyPad(game) && i == game.collection_pos, KEY_DIR_0 + i});
  }
}

void collection_button_draw(gameSystem& game, int idx, const ButtonData& btnData) {
  const auto& layout = LayoutData::Get().collectionMenuData.buttonData;
  const auto [width, height] = layout.win;
  const int middle = btnData.win_x + width / 2;
  // At 100, the sums below subtract half the picture's width and height, which centres it on the
  // button: a picture 200 wide starts 100 to the left of the middle.
  const int swing = btnData.active ? ping_pong_num_get(game, 105, 10, 2) : 100;
  const int ground = ptn::kCollectionGround + idx;
  const int scale = draw_menu_icon_buttonF(
      game, ground, middle - get_ptn_width(game, ground) * swing / 200.0f,
      btnData.win_y + height / 2 - get_ptn_height(game, ground) * swing / 200.0f, 100,
      btnData.keyID, 100, btnData.rgb, btnData.win_x, btnData.win_y, width, height);

  // The name sinks a little as the answered scale drops: 90 gives 10 * 20 / 100 = 2. Integer
  // division drops the rest, so 96 shifts nothing.
  const int y = btnData.win_y + layout.name_y + (100 - scale) * 20 / 100;
  const int icon = icon_tbl[idx];
  paint::Font(game, 20, paint::LabelColour(color::kWhite, btnData.active, false));
  paint::BlackOutline(game);
  drawString_sub(game, name_tbl[idx], middle, y, text_style::kOutline | text_style::kCentred);
  // The icon stands directly left of the centred name, set back by half the name's width and its
  // own scaled width. The name is measured here while size 20 is still set; the smaller step to
  // the usual font comes after.
  paint::Icon(game, icon,
              middle - get_ptn_width(game, icon, layout.icon_scale) -
                  get_str_width(game, name_tbl[idx]) / 2,
              y + 10, layout.icon_scale, btnData.rgb);
  paint::FontSize(game, paint::kUsualFontSize);
  paint::TextCentred(game, GetCollectionRateText(game, idx), middle, y + layout.str_y);
  // The key covers the whole button and not just the picture, which may be smaller or swing in
  // size.
  sys_key_req(game, btnData.keyID, btnData.win_x, btnData.win_y, width, height);
}

// Takes a collection number, not a place on the screen, and does not check its range; the same
// holds for the name below.
int GetCollectionButtonIcon(int idx) { return icon_tbl[idx]; }

std::u16string_view GetCollectionButtonName(int idx) { return name_tbl[idx]; }

}  // namespace cathedrion
