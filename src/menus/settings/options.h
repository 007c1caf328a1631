#pragma once

#include <array>
#include <string_view>
#include "ui/lists/list_records.h"

#include <string>

namespace cathedrion {

struct gameSystem;

// The value of an option; 0 for a command.
int GetOptionItemValue(gameSystem& game, int itemID);

// The text on an option's button.
std::u16string GetOptionButtonText(gameSystem& game, int itemID);

// The brightness of an option's button: greyed while it cannot be changed.
int GetOptionButtonRGB(gameSystem& game, int itemID);

// Opens the option screen.
void menu_config_option_init(gameSystem& game);

// One frame of the option screen's input.
void menu_config_option_ctrl(gameSystem& game);

// Draws the option screen.
void menu_config_option_draw(gameSystem& game);

// Closes it, and applies a changed quality.
void menu_config_option_ret(gameSystem& game);
// The options under the headings of their groups.
ListData GetOptionListData();
// Stores the value of an option that has one.
void SetOptionItemValue(gameSystem& game, int itemID, int value);
// Whether an option is one of the two sliders.
bool IsOptionVolume(int itemID);
// 1 for the sound-effect slider, 0 otherwise.
int GetOptionVoluemType(int itemID);
// The three lines that describe an option.
std::array<std::u16string_view, 3> GetOptionDescription(int itemID);
// Where the finger is along a bar, from 0 to `max`.
int GetTapPosValue(gameSystem& game, int win_x, int win_w, int max);
// Stores and applies the quality chosen, if it has changed.
void OnChangeQualitySetting(gameSystem& game);
// Applies the stored quality to the screen, its effects and the map's materials.
void ApplyQualitySetting(gameSystem& game);
// Forgets the map's materials, so that they are built again for the new quality.
void RemoveNormalMapMaterial(gameSystem& game);

// Stores a volume and gives it to the sound driver's channel of that option.
void SetOptionVolume(gameSystem& game, int id, int volume);
// Left and right held step a volume, faster the longer they are held, and past either end round
// to the other; the effect volume sounds at each step. False while neither is held.
bool StepVolumeByKeys(gameSystem& game, int id);
// While `held`, the volume takes `value` from the finger on its gauge; the effect volume sounds
// once when the finger is lifted.
void FollowVolumeFinger(gameSystem& game, int id, bool held, int value);
// The volumes of a first start, given to the driver at once.
void ResetOptionVolumes(gameSystem& game);
// Moves an option to its next choice, after the last to the first, applies it and writes the
// system save.
void CycleOptionValue(gameSystem& game, int id);

// The steps of the first form of the option screen (`selGrp`).
namespace older_option_step {
constexpr int kList = 0;           // its rows
constexpr int kResetQuestion = 1;  // the question before the volumes are reset
constexpr int kMessage = 2;        // a message to confirm
constexpr int kTitleQuestion = 3;  // the question before leaving for the title
constexpr int kTitleFade = 4;      // the fade out that follows the answer to leave
}  // namespace older_option_step

// The first form of the option screen, which no menu opens: its own page of rows under a band
// that holds the description. From the title it hands over to the option phase.
void menu_option_init(gameSystem& game);
void menu_option_ctrl(gameSystem& game);
void menu_option_draw(gameSystem& game);
// Writes the settings, applies the message speed and the stored quality, and closes it.
void menu_option_ret(gameSystem& game);
// Its rows, into the shared item list: the list order without the hidden third volume.
void set_option_list(gameSystem& game);
// Its rows with their scroll bar; `live` gives them their keys.
void option_list_draw(gameSystem& game, bool live);
// A band across the top of the screen, of `colour` at `alpha` percent, with an icon and a title.
void option_header_draw(gameSystem& game, std::u16string_view title, int colour, int alpha,
                        int icon, bool isBackDouble);

// Hands a screen that the title opened back to it, with the pad's cursor on `button`.
void ReturnToTitleMenu(gameSystem& game, int button);
// The same for the options, with the title's own cursor on the option button.
void ReturnToTitleFromOptions(gameSystem& game);

}  // namespace cathedrion
