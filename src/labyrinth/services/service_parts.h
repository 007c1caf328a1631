#pragma once

#include <cstdint>
#include <string_view>

#include "ui/layout/list_layouts.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// What the labyrinth's service, reward and set-up screens have in common.

// Frames that a service's figure takes to dissolve.
constexpr int kFigureDissolveFrames = 40;

// What a frame of a sliding list's control is taken up with.
enum class ListFade { kAtRest, kSliding, kOpened, kClosed };

// Starts the slide-in of a list.
void StartListFadeIn(gameSystem& game);

// Counts a frame of a slide with these two counters.
ListFade StepFade(int16_t& fade_in, int16_t& fade_out);

// The same for the open list.
ListFade StepListFade(gameSystem& game);

// The sine ease-out from `from` to `to`.
float EaseOut(int time, int total, float from, float to);

// Dims the screen behind the open list, and answers by how much the list is moved down.
int DimBehindList(gameSystem& game);

// Puts the cursors that list screens share at their start.
void ResetListSelection(gameSystem& game);

// Makes `list` the open list, with the cursor on its first row.
void OpenList(gameSystem& game, const ListData& list, const ScrollLayoutData& layout);

// Sets the text of the message that `menu_dialog_draw` shows.
void SetDialogText(gameSystem& game, std::u16string_view text);

// Draws a question whose answers, no and yes, are on the keys from `key` on.
void DrawYesNoQuestion(gameSystem& game, std::u16string_view question, int key);

// Fades back to the music that played before the service.
void FadeToMapMusic(gameSystem& game);

// Plays a flat effect at a point of the design area. The labyrinth's screens wait for it.
void PlayAwaitedEffect(gameSystem& game, int effect, int x, int y, int depth);

// The brightness of a cursor frame, which slowly dims and returns.
int CursorGlow(gameSystem& game);

// Draws a number in a `digit_set`, with its last digit at `x`.
void DrawDigits(gameSystem& game, int value, int x, int y, int set, int colour, int alpha);

// Draws a divider that is centred on `x`.
void DrawCentredDivider(gameSystem& game, int x, int y, int width);

// Draws a picture that sinks onto its shadow while `key` is held.
void DrawPressablePicture(gameSystem& game, int pattern, int x, int y, int key, int brightness);

// Starts the dying pose of the member at a place in the party, or ends it, by their HP.
void ChrStatusMotionChk(gameSystem& game, int idx);

// Whether a character has less than a fifth of their HP.
bool IsNearDeath(gameSystem& game, int character);

// Gives a character HP, and leaves them with no more than their maximum.
void HealCharacter(gameSystem& game, int character, int amount);

}  // namespace cathedrion
