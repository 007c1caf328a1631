#pragma once

#include "draw2d/draw_state.h"

namespace cathedrion {

struct gameSystem;

// Bits of a request's flag word.
namespace request_flag {
constexpr int kKindMask = 0xF;
constexpr int kTextured = 1;
constexpr int kAdditive = 0x10;
constexpr int kSharedMaterial = 0x100;
}  // namespace request_flag

// How a source rectangle is laid on a quad. Any other value is mirrored.
namespace orientation {
constexpr int kUpright = 0;
constexpr int kMirrored = 1;
constexpr int kFlipped = 2;
constexpr int kHalfTurn = 3;
constexpr int kRisingDiagonal = 4;
constexpr int kClockwise = 5;
constexpr int kUprightAgain = 6;
constexpr int kFallingDiagonal = 8;
constexpr int kCounterClockwise = 9;
}  // namespace orientation

// Creates the layers and the font for a logical screen of `w` by `h`.
void g2d_init(gameSystem& game, int w, int h);

// Starts a frame at layer 1.
void req_init(gameSystem& game);
// Opens layer `cam_layer`.
void g2d_req_init(gameSystem& game, float zoom);
// Opens it as a view of the logical rectangle `x`, `y`, `w`, `h`, looking at (`cx`, `cy`).
void g2d_req_init(gameSystem& game, float zoom, int x, int y, int w, int h, int cx, int cy);
// Builds the layer's mesh and, if it was used or `isForceFlush` is set, moves on to the next.
void req_flush(gameSystem& game, int mode = 1, bool isForceFlush = false);
// Ends the frame.
void req_end(gameSystem& game);
// Darkens all that is drawn so far by `alpha`, 0 to 255, in a new layer.
void back_mesh_draw(gameSystem& game, int alpha, int alphaOfs = 0, int ofsSizeY = 0);

// Makes the current layer's camera the full-screen 2D camera.
void g2d_camera_init(gameSystem& game, float zoom);
// The same for a viewport in device pixels that shows `h2` logical pixels round (cx, cy).
void g2d_camera_init(gameSystem& game, float zoom, float x, float y, float w, float h, float w2,
                     float h2, float cx, float cy);
// Switches the layers' cameras on, and all but the first off.
void g2d_camera_enable(gameSystem& game);
void g2d_camera_disable(gameSystem& game);

// Sets the clip rectangle, kept within the screen.
void setClip(gameSystem& game, int x, int y, int sx, int sy);
// Sets it as given.
void setClip2(gameSystem& game, int x, int y, int sx, int sy);
// Clips to the whole screen, as at start-up.
void ResetClip(gameSystem& game);
// Saves and restores the clip rectangle, up to ten deep.
void setClipPush(gameSystem& game);
void setClipPop(gameSystem& game);

// For request writers: whether the layer can take one more request.
bool HasRoomForRequest(gameSystem& game);
// Logs that what lies beyond a limit is dropped, the first time only.
void ReportLimit(gameSystem& game, DrawLimit limit);
// Writes the corners of a request, adding the draw offset.
void set_vert(gameSystem& game, Corners<engine::Vec3>& vert, float x0, float y0, float x1, float y1,
              float x2, float y2, float x3, float y3);
// Turns them counter-clockwise by `roll` degrees about (rcx, rcy).
void roll_vert(gameSystem& game, Corners<engine::Vec3>& vert, float roll, float rcx, float rcy);
// Writes the texture coordinates of a rectangle of slot `tno`, in the orientation `hanten`.
void set_uv(gameSystem& game, Corners<engine::Vec2>& uv, int tno, float x, float y, float w,
            float h, int hanten);
// The texture coordinates within which that rectangle is sampled: half a texel inside its edges, so
// that a picture scaled to any size shows nothing of its neighbours on the sheet.
engine::Vec4 SampledBounds(const gameSystem& game, int tno, float x, float y, float w, float h,
                           int hanten);

}  // namespace cathedrion
