#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cathedrion {

struct gameSystem;

// The choice of the theme whose cards a run starts with.

// Frames that the set-up screens take to slide past each other.
constexpr int kSetUpSlideFrames = 8;

// Values of `selectGrp`.
namespace theme_focus {
constexpr int kThemes = 0;
constexpr int kNextButton = 1;
constexpr int kMessage = 2;
constexpr int kAskingToReturn = 4;
}  // namespace theme_focus

// Values of `selectPha`.
namespace theme_view {
constexpr int kThemes = 0;
constexpr int kCardList = 1;
}  // namespace theme_view

// Opens the screen, once the transition to it is over.
void DungeonDeckSelectInit(gameSystem& game);

// One frame of it.
void DungeonDeckSelectCtrl(gameSystem& game);

// Goes on to the karma, or starts the run.
void DungeonDeckSelectEnd(gameSystem& game);

// What the back key does there.
void DungeonDeckSelectChgRet(gameSystem& game);

// Draws it.
void DungeonDeckSelectDraw(gameSystem& game);

// How far the set-up screens have slid, from 0 on the themes to 1 on the karma; else `at_rest`.
float SetUpSlide(gameSystem& game, float at_rest);

// The theme that this frame's left or right key leads to.
int SteeredTheme(gameSystem& game, int theme);

// A theme's number and name; dashes stand for the name of one that is locked.
std::u16string GetDeckName(gameSystem& game, int idx);

// Its four lines of description, or of how to unlock it.
std::span<const std::u16string_view> GetDeckFlavorText(gameSystem& game, int idx);

// Its button's picture.
int ThemePicture(gameSystem& game, int theme);

// Draws the panel with the highlighted theme's numbers.
void DeckJyouhouDraw(gameSystem& game, int win_x, int win_y, int win_w, int win_h);

// Draws the five themes, `win_w` apart; under a `DIALOG` without their keys.
void DeckThemeDraw(gameSystem& game, int win_x, int win_y, int win_w, bool DIALOG);

// Draws the button that goes on.
void NextButtonDraw(gameSystem& game, int pattern, int x, int y, int wh, int ht, int key);

// The two columns of numbers in that panel (`mode` of `GetJyouhouNum`).
namespace theme_numbers {
constexpr int kRecords = 0;   // clears (row 0) and the highest karma cleared
constexpr int kUnlocked = 1;  // cards (row 0) and relics unlocked
}  // namespace theme_numbers

// A number of that panel, in the column `mode` (a `theme_numbers`).
std::u16string GetJyouhouNum(gameSystem& game, int idx, int mode);

// How many of the highlighted theme's cards are unlocked.
int GetUnLockDeckCard(gameSystem& game);

// And of its relics.
int GetUnLockHihou(gameSystem& game);

// The highest karma level at which a labyrinth has been cleared with theme `idx`.
int GetDungeonKarmaCount(gameSystem& game, int idx, int dungeonIdx);

// The opening, control and drawing of the list of all themes' cards.
void deck_card_list_init(gameSystem& game);
void deck_card_list_ctrl(gameSystem& game);
void deck_card_list_draw(gameSystem& game);

}  // namespace cathedrion
