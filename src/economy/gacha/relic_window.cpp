/*
 * Reads from packed script variables whether a relic is owned, and draws the window that describes
 * one relic: two dividers, its number and name, then its description and flavour text.
 */
#include "battle/cards/card_texts.h"
#include "battle/cards/relics/relic_texts.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/screens.h"
#include "pictures/windows.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/text_util.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {

int GetHihouFlag(gameSystem& game, int relic_id) {
  constexpr int kRelicSetLength = 13;
  // Relic ids count from 0 but the packed set is asked from 1, so relic 0 is entry 1. The window
  // below prints the same id + 1 as the relic's number.
  return sint_bit_get(game.gameLibWork.scr_hensu, var::kRelicsOwned, kRelicSetLength, relic_id + 1);
}

void menu_hihou_description_draw(gameSystem& game, int relic_id, int ofs_x, int ofs_y) {
  const auto& layout = LayoutData::Get().hihouMenuData.descriptionData;
  const int x = ofs_x + layout.main.x;
  const int y = ofs_y + layout.main.y;
  const int centre = x + layout.main.w / 2;
  window_draw(game, x, y, layout.main.w, layout.main.h, window_style::kGeneral);
  for (const int line_y : {layout.line.y, layout.line_y2}) {
    // The divider is stretched from its own picture width to layout.line.w, so starting half that
    // width left of the centre keeps it in the middle of the window.
    draw_ptn_sub2(game, ptn::kDivider, centre - layout.line.w / 2, y + line_y,
                  StretchPercent(layout.line.w, get_ptn_width(game, ptn::kDivider)), 100, 0, 100,
                  100);
  }

  setFont(game, 0, 18);
  __setColor(game, color::kWhite);
  drawString_sub(game, StringUtils::Format(u"No.{0}　{1}", relic_id + 1, GetHihouName(relic_id)),
                 centre, y + layout.name_y, text_style::kCentred);
  const int text_x = x + layout.str_pos.x;
  drawStringListLabel(game, GetHihouDescription(game, relic_id), text_x, y + layout.str_pos.y,
                      layout.str_margin_y);
  drawStringListLabel(game, GetHihouFlavor(game, relic_id), text_x, y + layout.str_y2,
                      layout.str_margin_y);
}

}  // namespace cathedrion
