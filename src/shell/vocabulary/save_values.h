#pragma once

// What some save elements hold.
namespace cathedrion {

// Values of var::kMap. A table by map has a row for each, or one for each map from 1 on.
constexpr int kWorldMap = 0;
constexpr int kMapCount = 24;

// Values of var::kEventEndCode: what follows the running event.
namespace event_end {
constexpr int kNone = 0;
constexpr int kTitle = 1;
constexpr int kReloadMap = 2;
constexpr int kSpecialExit = 3;
constexpr int kWarp = 6;
constexpr int kStoryClear = 7;
constexpr int kEnding = 10;
}  // namespace event_end

// Values of flag::kRide.
namespace ride {
constexpr int kOnFoot = 0;
constexpr int kShip = 1;
constexpr int kAirship = 2;
constexpr int kAirship2 = 3;
constexpr int kMount = 4;
}  // namespace ride

// Values of flag::kLoadingStyle; any other is plain black.
namespace loading_style {
constexpr int kAnimated = 0;
constexpr int kWhite = 2;
}  // namespace loading_style

// Values of sys::kMoveKeyMode.
namespace move_key_mode {
constexpr int kTap = 0;
constexpr int kSimpleTap = 1;
constexpr int kPad = 2;
constexpr int kLargePad = 3;
constexpr int kSmallPad = 4;
}  // namespace move_key_mode

// Values of sys::kQuality.
namespace quality {
constexpr int kLow = 0;
constexpr int kMiddle = 1;
constexpr int kHigh = 2;
}  // namespace quality

constexpr int kNoEvent = 9999;  // in var::kAutoEvent and var::kMessageJumpTarget

}  // namespace cathedrion
