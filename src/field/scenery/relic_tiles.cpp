/*
 * Finds the relic whose gallery tile the player faces and runs the window that describes it.
 * GetTalkHihouID turns the player's place and direction into a relic, or -1.
 * tile_hihou_description_init opens the window, tile_hihou_description_draw paints it and requests
 * the key, and tile_hihou_description_ctrl closes it when that key is answered.
 */
#include "field/scenery/relic_tiles.h"

#include <span>
#include <string>
#include <vector>

#include "battle/cards/relics/relic_texts.h"
#include "data/shell_field_tables.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "economy/gacha/boxes.h"
#include "field/characters/facing.h"
#include "field/map/cells.h"
#include "menus/menu_layers.h"
#include "pictures/windows.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kRelicGalleryMap = 20;
constexpr int OFS_Y = 2;  // cells from a tile down to where it is read

// These four marks have to change together. Other layers' bits in mnuFlg are kept, and the
// kHomeBaseOpen value also makes mini_map_draw stop early, so the mini map is gone while the
// window is open.
void SetRelicWindowOpen(gameSystem& game, bool open) {
  auto& app = game.gameLibWork;
  app.mnuFlg = open ? app.mnuFlg | layer::kRelicTile : app.mnuFlg & ~layer::kRelicTile;
  app.scr_hensu[var::kHomeBaseOpen] = open;
  app.isKyotenMenuOpen = open;
  game.shared_data.key_spr_not_draw = open;
}

void DrawRelicDivider(gameSystem& game, int y, int width) {
  draw_ptn_sub2(game, ptn::kDivider, paint::kMiddleX - width / 2, y, DividerZoom(width), 100, 0,
                100, 100);
}

void DrawRelicLines(gameSystem& game, std::span<const std::u16string> lines, int y, int spacing) {
  // The views borrow the strings, so `lines` must outlive the drawing call. A list returned
  // straight into the argument does, as it lasts until the whole call ends.
  const std::vector<std::u16string_view> views(lines.begin(), lines.end());
  drawStringList(game, views, paint::kMiddleX, y, spacing, text_style::kCentred);
}

}  // namespace

int GetTileHihouID(gameSystem& game, int cell_x, int cell_y) {
  auto& app = game.gameLibWork;
  if (app.scr_hensu[var::kMap] != kRelicGalleryMap) return -1;
  for (const TileHihouData& tile : tile_hihou_tbl) {
    if (tile.x == cell_x && tile.y == cell_y) return tile.hihouID;
  }
  return -1;
}

int GetTalkHihouID(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  if (app.gchr_move_muki[num] != facing::kUp) return -1;
  // The tile is looked up above the player: standing in row 10 reads row 8. That is why facing up
  // is required first.
  const int relic =
      GetTileHihouID(game, app.gchr_x[num] / kCellSize, app.gchr_y[num] / kCellSize - OFS_Y);
  // The test for -1 comes first, so GetHihouFlag is asked about a relic that was found.
  return relic != -1 && GetHihouFlag(game, relic) ? relic : -1;
}

void tile_hihou_description_init(gameSystem& game) {
  PlayDecideSound(game);
  SetRelicWindowOpen(game, true);
}

void tile_hihou_description_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!get_ok_key(game, _KEY_DIR_0)) return;
  // Forgets the relic together with closing its window.
  game.tile_hihouID = -1;
  SetRelicWindowOpen(game, false);
  app.not_flip_cnt = 1;
}

void tile_hihou_description_draw(gameSystem& game, int hihouID) {
  const auto& layout = LayoutData::Get().hihouMenuData.tileData;
  // The other heights in the layout are offsets from this edge, so moving the window carries its
  // contents along.
  const int top = layout.main.y;
  window_draw(game, paint::kMiddleX - layout.main.w / 2, top, layout.main.w, layout.main.h,
              window_style::kGeneral, back_fill::kOnce, 100, 100, 0);
  paint::Font(game, 18, color::kWhite);
  paint::TextCentred(game, GetHihouName(hihouID), paint::kMiddleX, top + layout.name_y);
  DrawRelicDivider(game, top + layout.line.y, layout.line.w);

  // This smaller font serves both the description and the flavour text below.
  paint::Font(game, 16, color::kWhite);
  DrawRelicLines(game, GetHihouDescription(game, hihouID), top + layout.str_y, layout.str_margin_y);
  DrawRelicDivider(game, top + layout.line_y2, layout.line.w);
  DrawRelicLines(game, GetHihouFlavor(game, hihouID), top + layout.str_y2, layout.str_margin_y);
  // The key covers the display with its margins, so a tap anywhere can close the window.
  sys_key_req(game, KEY_DIR_0, -game.screen_ofx, -game.screen_ofy, game.screen_width,
              game.screen_height);
}

}  // namespace cathedrion
