#pragma once

namespace cathedrion {

struct gameSystem;

// Bits of a window's `mode`. Bars have the height of their pictures, whatever `ht` is.
namespace window_style {
constexpr int kStrip = 0x1;  // a band without a frame
constexpr int kNamePlate = 0x2;
constexpr int kMessage = 0x4;  // the ground of a conversation, without a frame
constexpr int kGeneral = 0x8;  // with ornamented corners
constexpr int kPanel = 0x10;
constexpr int kDimPanel = 0x20;  // kPanel when highlighted
constexpr int kBar = 0x40;
constexpr int kWideBar = 0x80;  // 5 pixels wider on each side
constexpr int kLitChoiceBar = 0x100;
constexpr int kChoiceBar = 0x200;
constexpr int kTab = 0x400;
constexpr int kDimTab = 0x800;
constexpr int kInset = 0x1000;
constexpr int kOrnamentedBar = 0x2000;
constexpr int kLitKeyCap = 0x4000;
constexpr int kKeyCap = 0x8000;
constexpr int kBalloon = 0x10000;
constexpr int kOutline = 0x20000;  // a frame without a ground
constexpr int kPlaque = 0x40000;
constexpr int kAnswer = 0x100000;
constexpr int kButton = 0x400000;
constexpr int kHighlighted = 0x800000;  // with kDimPanel, kAnswer and kButton
constexpr int kHidden = 0x1000000;
constexpr int kOpenRight = 0x4000000;  // a bar without its right cap
constexpr int kOpenLeft = 0x8000000;   // or its left one
constexpr int kWithTail = 0x10000000;  // kBalloon with an ornament at `kazariX`
}  // namespace window_style

// Values of `backDraw`.
namespace back_fill {
constexpr int kNone = 0;
constexpr int kOnce = 1;
constexpr int kTwice = 2;  // denser
constexpr int kFrameOnly = 3;
}  // namespace back_fill

// The zoom in percent at which a piece of `tile` pixels covers `length`.
int StretchPercent(int length, int tile);

// A window; brightness (`rgb_alpha`) and `alpha` are percent.
void window_draw(gameSystem& game, int x, int y, int wh, int ht, int mode, int backDraw,
                 int rgb_alpha, int alpha, int kazariX);
void window_draw(gameSystem& game, int x, int y, int wh, int ht, int mode);
// The same at any position, for strips, bars and the frame of kPanel.
void window_drawF(gameSystem& game, float x, float y, float wh, float ht, int mode,
                  int backDraw = back_fill::kOnce, int rgb_alpha = 100, int alpha = 100);

}  // namespace cathedrion
