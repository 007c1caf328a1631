/*
 * Wraps the lower drawing calls in short ones that fill in the arguments the widgets rarely
 * change. Text takes its font, colour and outline from state in `game`, so the calls that set them
 * come before the text, and the size comes before `TextTop` too. Coordinates are those of the
 * layout; where a stroke must reach the display's edge, `screen_ofx` and `screen_ofy` extend it.
 */
#include "ui/painting.h"

#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/sprites.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "ui/button_data.h"
#include "ui/menu_frame.h"

namespace cathedrion {

void paint::Font(gameSystem& game, int size, int colour) {
  FontSize(game, size);
  __setColor(game, colour);
}

void paint::FontSize(gameSystem& game, int size) { setFont(game, 0, size); }

void paint::BlackOutline(gameSystem& game) { setHutiColor(game, color::kBlack, 255); }

void paint::TextLeft(gameSystem& game, std::u16string_view text, int x, int y) {
  drawString_sub(game, text, x, y, text_style::kPlain);
}

void paint::TextCentred(gameSystem& game, std::u16string_view text, int x, int y) {
  drawString_sub(game, text, x, y, text_style::kCentred);
}

void paint::TextRight(gameSystem& game, std::u16string_view text, int x, int y) {
  drawStringRight_sub(game, text, x, y, text_style::kPlain);
}

int paint::TextTop(gameSystem& game, int middle) { return middle - game.font_size / 2; }

void paint::Divider(gameSystem& game, int middle, int y, int width) {
  draw_win_line(game, middle - width / 2, y, width, kFullBrightness);
}

void paint::Icon(gameSystem& game, int ptn, int x, int middle, int scale, int rgb) {
  // The height is taken at the drawn scale: a picture 40 high there, with its middle at 100,
  // starts at 80.
  Picture(game, ptn, x, middle - get_ptn_height(game, ptn, scale) / 2, scale, 100, rgb);
}

void paint::PictureCentred(gameSystem& game, int ptn, int middle, int y, int scale, int rgb) {
  Picture(game, ptn, middle - get_ptn_width(game, ptn, scale) / 2, y, scale, 100, rgb);
}

void paint::Picture(gameSystem& game, int ptn, float x, float y, int scale, int alpha, int rgb) {
  draw_ptn_sub2F(game, ptn, x, y, scale, scale, 0, alpha, rgb);
}

void paint::MirroredPicture(gameSystem& game, int ptn, float x, float y, int scale, int alpha) {
  game.shared_data.sprite_hanten_flg = 1;
  Picture(game, ptn, x, y, scale, alpha);
  // The flag is shared by sprites drawn later, so leaving it set would mirror them as well.
  game.shared_data.sprite_hanten_flg = 0;
}

void paint::Stretched(gameSystem& game, int ptn, int x, int y, int scale_x, int scale_y, int alpha,
                      int rgb) {
  draw_ptn_sub2(game, ptn, x, y, scale_x, scale_y, 0, alpha, rgb);
}

void paint::Texture(gameSystem& game, int texture, int x, int y, int scale, int alpha) {
  if (texture != -1)
    SprReqSub(game, texture, x, y, -1, -1, -1, -1, 0, 0, scale, scale, 0, 0, 0, alpha, 100);
}

void paint::Window(gameSystem& game, int x, int y, int w, int h, int style, int alpha, int rgb) {
  window_draw(game, x, y, w, h, style, back_fill::kOnce, rgb, alpha, 0);
}

void paint::Band(gameSystem& game, int y, int h, int style, int alpha) {
  // An offset of 40 starts the band at -40 and makes it 80 wider than the layout, to cover both
  // margins.
  Window(game, -game.screen_ofx, y, kScreenWidth + 2 * game.screen_ofx, h, style, alpha);
}

void paint::KeyOverDisplay(gameSystem& game, int key) {
  sys_key_req(game, key, -game.screen_ofx, -game.screen_ofy, game.screen_width, game.screen_height);
}

void paint::KeyBelowTopBand(gameSystem& game, int key) {
  constexpr int kTopBand = 64;
  // The height ends at the bottom of the layout, and the top 64 stays free for other keys.
  sys_key_req(game, key, -game.screen_ofx, kTopBand, game.screen_width, kScreenHeight - kTopBand);
}

}  // namespace cathedrion
