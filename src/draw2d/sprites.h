#pragma once

#include "engine/base/math.h"

namespace cathedrion {

struct gameSystem;

// Values of a sprite's `flg`.
namespace sprite_flag {
constexpr int kAdditive = 4096;
constexpr int kDarkened = 8192;
}  // namespace sprite_flag

// A textured quad: the source rectangle (u, v, w, h) scaled by (sx, sy) and turned clockwise by
// `roll` degrees about its point (rcx, rcy). Only unturned quads are clipped.
void drawImage(gameSystem& game, int tno, float x, float y, float u, float v, float w, float h,
               float sx, float sy, float roll, int rcx, int rcy, engine::Color col0,
               engine::Color col1, engine::Color col2, engine::Color col3, int flg, int hanten);

// Sprites draw a rectangle of texture `no` (all of it when `cutx` is -1), turned clockwise about
// its centre and mirrored by `sprite_hanten_flg`. `alpha` and the brightness `rgb_alpha` are
// percent; `cenx`, `ceny` and `pri` are ignored.

// White and unturned; zoom in percent.
void SprReq(gameSystem& game, int no, int x, int y, int cutx, int cuty, int sizex, int sizey,
            int cenx, int ceny, int zoomx, int zoomy, int turn, int pri, int flg);
// Zoom in percent.
void SprReqSub(gameSystem& game, int no, int x, int y, int cutx, int cuty, int sizex, int sizey,
               int cenx, int ceny, int zoomx, int zoomy, int turn, int pri, int flg, int alpha,
               int rgb_alpha);
void SprReqSubF(gameSystem& game, int no, float x, float y, int cutx, int cuty, int sizex,
                int sizey, int cenx, int ceny, float zoomx, float zoomy, int turn, int pri, int flg,
                int alpha, int rgb_alpha);
// Zoom as a factor. From here on, `flg` takes effect only at alpha 100.
void SprReqSubZoomF(gameSystem& game, int no, int x, int y, int cutx, int cuty, int sizex,
                    int sizey, int cenx, int ceny, float zoomx, float zoomy, int turn, int pri,
                    int flg, int alpha, int rgb_alpha);
// Tinted with 0xRRGGBB; zoom as a factor.
void SprReqSubRGB(gameSystem& game, int no, int x, int y, int cutx, int cuty, int sizex, int sizey,
                  int cenx, int ceny, float zoomx, float zoomy, int turn, int pri, int flg,
                  int alpha, int rgb);
void SprReqSubRGBF(gameSystem& game, int no, float x, float y, int cutx, int cuty, int sizex,
                   int sizey, int cenx, int ceny, float zoomx, float zoomy, int turn, int pri,
                   int flg, int alpha, int rgb);
// Shaded from top to bottom; zoom in percent.
void SprReqSubGrad(gameSystem& game, int no, int x, int y, int cutx, int cuty, int sizex, int sizey,
                   int cenx, int ceny, int zoomx, int zoomy, int turn, int pri, int flg, int alpha,
                   int alpha2, int rgb_alpha, int rgb_alpha2);

}  // namespace cathedrion
