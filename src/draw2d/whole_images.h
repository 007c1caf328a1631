#pragma once

namespace cathedrion {

struct gameSystem;

// An image number is a texture slot, or this plus a pattern.
constexpr int kFirstPatternImage = 200;

// Draws an image; scale, alpha and brightness are factors.
void _drawImage_f(gameSystem& game, int num, int x, int y, float perx, float pery, float alpha,
                  float rgb_alpha);
// The same in percent.
void _drawImage(gameSystem& game, int num, int x, int y, int perx = 100, int pery = 100,
                int alpha = 100, int rgb_alpha = 100);
// Centred on `x`.
void _drawImageCenter(gameSystem& game, int num, int x, int y);
// The size of an image.
int ptn_getWidth(gameSystem& game, int num);
int ptn_getHeight(gameSystem& game, int num);

// The whole picture of an image slot at `color` percent brightness.
void java__drawImageNum(gameSystem& game, int idx, int x, int y, int color);
void _drawImageNum(gameSystem& game, int idx, int x, int y, int color);

// The part (ofsx, ofsy, szx, szy) of map tile `idx`, unless it is off the screen.
void drawImageMap(gameSystem& game, int idx, int x, int y, int ofsx, int ofsy, int szx, int szy);
// Reduced by `mini_map_zoom`.
void drawImageMapSml(gameSystem& game, int idx, int x, int y, int ofsx, int ofsy, int szx, int szy);
// From the sheet in image slot `wimg`.
void drawImageMapUP(gameSystem& game, int idx, int x, int y, int ofsx, int ofsy, int szx, int szy,
                    int wimg);

// The rectangle (wx, wy, szx, szy) of a texture, as it is or scaled to `dsx` by `dsy`.
void drawAtPointMapBuff_Write(gameSystem& game, int tex_idx, int x, int y, int wx, int wy, int szx,
                              int szy, int mode);
void drawAtPointMapBuff_Write_id(gameSystem& game, int tex_idx, int x, int y, int wx, int wy,
                                 int szx, int szy, int mode);
void drawAtPointMapBuff_WriteScale(gameSystem& game, int tex_idx, int x, int y, int wx, int wy,
                                   int szx, int szy, int dsx, int dsy, int mode);
// Cell `idx`, up to 255, of `map_write_texture`.
void id_drawImageNum(gameSystem& game, int idx, int x, int y);
void drawImageNum(gameSystem& game, int idx, int x, int y);

// Whether the side margins are wider than the widest backdrop covers.
bool ScreenWidth1386verChk(gameSystem& game);
// Does nothing.
inline void spr_req_font_set(int /*no*/) {}

}  // namespace cathedrion
