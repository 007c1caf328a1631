#pragma once

#include <string>
#include <string_view>

namespace cathedrion {

struct gameSystem;

// What the title's cursor can stand on.
namespace title_choice {
constexpr int kNewGame = 0;
constexpr int kContinue = 1;
constexpr int kLoad = 2;
constexpr int kOptions = 3;
constexpr int kHelp = 4;
constexpr int kReview = 5;
constexpr int kSupport = 6;
constexpr int kSocialPage = 7;
}  // namespace title_choice

// One frame of the title: its picture, its menu and their input.
void title_draw(gameSystem& game);

// The title's buttons.
void title_menu_draw(gameSystem& game);

// A hook with nothing to do: `title_draw` takes the input.
void title_menu_ctrl(gameSystem& game);

// Carries out a title_choice.
void changeNextPhasePhaTit(gameSystem& game, int selNum);

// Leaves the title for the auto-save.
void LoadAutoSave(gameSystem& game);

// Whether the terms of use must be agreed again before a title_choice.
bool isChangeEulaQuestion(gameSystem& game, int selNum);

// Puts the title's cursor on a title_choice (the first one past the last), leaving the key cursor.
void SelectTitleChoice(gameSystem& game, int choice);

// Puts the title's cursor, and the key cursor with it, on a title_choice.
void PlaceTitleCursor(gameSystem& game, int choice);

// Opens the news pop-up unless it is open, and closes it if it is.
void news_window_ctrl(gameSystem& game);
void news_window_release(gameSystem& game);

// Opens the support mail.
void otoiawase_req(gameSystem& game);

// Opens `url` in the browser; always 0.
int jump_web_page2(std::string_view url, std::string_view err_url);

// `str` without its full stops.
std::u16string PeriodDelete(std::u16string_view str);

// Gives the agreement buttons their keys.
void initButtonEula(gameSystem& game);

// Whether a screen that was opened from the title has finished closing.
bool HasTitleMenuClosed(gameSystem& game);

// The background of a screen that was opened from the title.
void title_menu_back(gameSystem& game);

}  // namespace cathedrion
