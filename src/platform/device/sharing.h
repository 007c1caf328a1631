#pragma once

#include <string_view>

// Sharing a screenshot. No screen offers it.
namespace cathedrion {

struct gameSystem;

// Steps the window that asks for the storage permission.
void share_update(gameSystem& game);
// Asks for a screenshot, or first for the permission to store it.
void share_update_Android(gameSystem& game);
// Asks for a screenshot, and clears the touch sparkles for it.
void OnCameraButton(gameSystem& game);
// Whether the share button was tapped: never.
constexpr bool check_share_button() { return false; }
// Whether the share icon is drawn dimmed.
bool IsShareIconHalfAlpha(gameSystem& game);
// Leaves the share menu.
void menu_share_ret(gameSystem& game);

// Copies the screen into its texture slot, and frees that slot.
void screen_capture(gameSystem& game);
void screen_capture_delete(gameSystem& game);

// Hooks that this platform leaves empty.
constexpr void SetThumbnail() {}
constexpr void LoadScreenShot(std::string_view /*path*/, int /*slot*/) {}
constexpr void DrawThumbnail() {}

}  // namespace cathedrion
