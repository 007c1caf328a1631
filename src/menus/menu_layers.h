#pragma once

namespace cathedrion {

// Bits of `mnuFlg`, the open menu layers, and of `cptDrw`, the overlays to draw this frame.
namespace layer {
inline constexpr int kBase = 0x1;
inline constexpr int kStackMarker = 0x2;  // stacked screens ran this frame
inline constexpr int kHomeMenu = 0x4;
inline constexpr int kMessageWindow = 0x8;
inline constexpr int kStacked = 0x10;
inline constexpr int kFieldCursor = 0x20;
inline constexpr int kPopUp = 0x40;  // the back key closes it before its screen
inline constexpr int kItemUse = 0x80;
inline constexpr int kLabyrinth = 0x100;
inline constexpr int kPortraits = 0x200;
inline constexpr int kMessageText = 0x400;
inline constexpr int kRelicTile = 0x800;
inline constexpr int kShop = 0x1000;
inline constexpr int kUseTarget = 0x2000;
inline constexpr int kNameEntry = 0x10000;
inline constexpr int kScriptWindow = 0x40000;  // hides the message
inline constexpr int kMemberChoice = 0x80000;
inline constexpr int kScriptPanel = 0x200000;
inline constexpr int kScriptScreen = 0x400000;  // hides the message
inline constexpr int kWarpMap = 0x1000000;
inline constexpr int kPagedListLock = 0x8000000;  // holds the keys of the paged item grid
inline constexpr int kInputLocked = 0x10000000;
inline constexpr int kGacha = 0x40000000;
}  // namespace layer

// What is being used from a menu (`item_use_mode`).
namespace use_mode {
inline constexpr int kNone = 0;
inline constexpr int kItemOnMember = 1;
inline constexpr int kItemOnParty = 2;
inline constexpr int kSkillOnMember = 5;
inline constexpr int kSkillOnParty = 6;
}  // namespace use_mode

}  // namespace cathedrion
