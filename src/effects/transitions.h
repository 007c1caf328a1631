#pragma once

namespace cathedrion {

struct GameLib;
struct gameSystem;

// Kinds of transition, as `efe_draw_flg` holds them.
namespace transition {
constexpr int kNone = 0;
constexpr int kFlash = 1;
constexpr int kBarsOpen = 2;
constexpr int kBarsClose = 3;
constexpr int kArrowsOpen = 4;
constexpr int kArrowsClose = 5;
constexpr int kBlindsClose = 6;
constexpr int kShake = 7;  // draws nothing: the screen that asks for it does the shaking
constexpr int kFrameOpen = 8;
constexpr int kFrameClose = 9;
constexpr int kFlashToo = 10;
constexpr int kIrisOpen = 11;
constexpr int kIrisClose = 12;
constexpr int kFadeIn = 13;
constexpr int kFadeOut = 14;
constexpr int kWhiteIn = 15;
constexpr int kWhiteOut = 16;
constexpr int kColourPulse = 17;
constexpr int kWhitePulse = 18;
constexpr int kCombOpen = 19;
constexpr int kCombClose = 20;
constexpr int kZoom = 21;
constexpr int kCut = 22;      // waits, then covers the screen
constexpr int kEnded = 0x80;  // added to the kind once it has run

// What the x or y of an iris may be instead of a pixel.
constexpr int kAtViewCharacter = 9998;
constexpr int kAtScreenCentre = 9999;
}  // namespace transition

// Values of flag::kScreenCover: what a transition leaves behind.
namespace screen_cover {
constexpr int kNone = 0;
constexpr int kBlack = 1;
constexpr int kWhite = 3;
}  // namespace screen_cover

// Steps of a warp's transition, as `efe_wait_pha` holds them.
namespace warp_transition {
constexpr int kIdle = 0;
constexpr int kClosing = 1;
constexpr int kArrived = 2;  // the screen is covered, and waits to be opened
constexpr int kOpening = 3;
constexpr int kClosingOnly = 4;  // asks for the closing iris, and is not kept
}  // namespace warp_transition

// Draws the running screen transitions.
void efe_draw(gameSystem& game);

// Starts transition `flg`, lasting 2 * `time` steps; `spd` and `bg` are its parameters.
void efe_set(gameSystem& game, int flg, int time, int spd, int bg, int key_wait);

// One step of the transitions; true when one has just ended.
bool disp_efe_ctrl(gameSystem& game);

// One step of the transition in the main slot; true when it has just ended.
bool disp_efe_ctrl_sub(gameSystem& game);

// Opens the screen after a warp with an iris from (568, 320), measured from the top left of the
// covered area: unlike the menus' iris on the screen centre, it keeps its place on a wide display.
void OpenIrisAfterWarp(gameSystem& game);

// Draws the transition in the main slot.
void efe_draw_sub(gameSystem& game);

// Draws the transition that is laid on top.
void efe_fade(gameSystem& game);

// Exchanges the kinds and clocks of the two slots.
void SwapTransitionSlots(GameLib& app);

// Removes the caption that names the map.
void MapNameEffectClear(gameSystem& game);

}  // namespace cathedrion
