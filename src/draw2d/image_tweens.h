#pragma once

#include <optional>
#include <string_view>

#include "draw2d/image_control.h"

namespace cathedrion {

struct gameSystem;

// Makes every control idle.
void initImgCtrl(gameSystem& game);
// Sends the control of that name, or a free one, towards new values. Dropped when none is free.
void reqImgCtrl(gameSystem& game, std::u16string_view name, Pos2Int pos, std::optional<Pos2Int> sca,
                int alp, int rgb, float time, std::u16string_view easeType = kEaseOutExpo);
// The index of the active control of that name. Failing that, in mode 0, the first free one; else
// -1.
int getIdxImgCtrl(gameSystem& game, std::u16string_view name, int mode);
// The active control of that name, or null.
ImgCtrl* getClassImgCtrl(gameSystem& game, std::u16string_view name);
// Frees it.
void offImgCtrl(gameSystem& game, std::u16string_view name);
// Brings an active control's values up to date.
void calcImgCtrl(gameSystem& game, int idx);
void calcImgCtrl(gameSystem& game, std::u16string_view name);
// Fills a control's rectangle with its colour.
void drawFillRect(gameSystem& game, const ImgCtrl& bctrl);

// A timer in seconds, which stops at 0.
void setTimer(float& tim, float sec);
void countdownTimer(float& tim);
// Whether a timer counting down has reached sec, allowing for the rounding of summed frame steps.
bool isTimerAt(float tim, float sec);
bool isCompletedTimer(float tim);

// Whether the saving notice is showing.
bool isDrawNotifySaveNow(gameSystem& game);

}  // namespace cathedrion
