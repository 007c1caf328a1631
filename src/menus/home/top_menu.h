#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// Opens the home menu; `posSave` keeps where the player stands, and `isEvent` says a script asked.
void KyotenMenuInit(gameSystem& game, bool posSave, bool isEvent);

// One frame of the home menu, and its drawing.
void KyotenMenuCtrl(gameSystem& game);
void KyotenMenuDraw(gameSystem& game);

// Tells the player to draw the tutorial's gacha first.
void KyotenErrMsgSet(gameSystem& game);

// Gives the field its own light back.
void RestoreFieldLight(gameSystem& game);

// The frame of the story window, which reaches to the right edge.
void KyotenScenarioWindow(gameSystem& game, int x, int y);

// The chapter of a main quest.
int GetChapterIdx(int nowQuestIdx);

// A button that reaches in from the left edge; answers the press offset.
int KyotenButtonDraw(gameSystem& game, std::u16string_view str, int ptnIcon, int x, int y, int w,
                     bool isActive, int key, int colMode, int rgb);

// An icon with a caption picture below it.
void KyotenButtonIconDraw(gameSystem& game, int x, int y, bool isActive, int key, int btn_icon,
                          int mjPtn);

// Whether no open gacha box has anything left.
bool IsAllGatyaEnd(gameSystem& game);

}  // namespace cathedrion
