#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/math.h"

namespace cathedrion {

// Where each picture is loaded.
namespace image_slot {
constexpr int kCharacters = 1;
constexpr int kStoryBackdrop = 2;
constexpr int kStoryOverlay = 3;
constexpr int kMenuPicture = 4;
constexpr int kPortrait = 5;  // three slots
constexpr int kHomePortrait = 8;
constexpr int kMenuBackdrop = 9;
constexpr int kTownObjects = 12;
constexpr int kCharacters2 = 13;
constexpr int kStoryPicture = 15;
constexpr int kStoryPicture2 = 16;
constexpr int kMenuBackdrop2 = 17;
constexpr int kCharacters3 = 18;
constexpr int kCardFrames = 24;
constexpr int kThemeCards = 25;
constexpr int kTitleLogo = 27;
constexpr int kSpecialCards = 32;
constexpr int kCommonCards = 33;
constexpr int kSystem7 = 34;
constexpr int kSystem0 = 39;
constexpr int kHelp = 40;  // two slots
constexpr int kSystem2 = 45;
constexpr int kSystem1 = 46;
constexpr int kSecondThemeCards = 47;
constexpr int kSystem3 = 48;
constexpr int kClouds = 49;
constexpr int kSystem8 = 50;
constexpr int kMapTiles = 51;    // three slots
constexpr int kMapNormals = 54;  // three slots
constexpr int kMiniMap = 61;
constexpr int kSystem4 = 62;
constexpr int kSystem5 = 63;
constexpr int kSystem6 = 64;
constexpr int kShopLeft = 65;  // the halves of the card shop's picture
constexpr int kShopRight = 66;
constexpr int kEventPortrait = 69;  // three slots
}  // namespace image_slot

// The pictures of the on-screen pad and its buttons, and two backdrops.
inline constexpr std::array<std::string_view, 13> texture_tbl = {
    "sousa_button",  "sousa_button_push", "sousa_key",    "key_right",      "key_up",
    "key_left",      "key_down",          "key_right_up", "key_right_down", "key_left_up",
    "key_left_down", "default_1",         "default_2"};

// Width and height of the first eleven of them.
inline constexpr std::array<int16_t, 22> image_file_size = {128, 128, 128, 128, 256, 256, 256, 256,
                                                            256, 256, 256, 256, 256, 256, 256, 256,
                                                            256, 256, 256, 256, 256, 256};

// The image slots of the nine system sheets.
inline constexpr std::array<int16_t, 9> sysImgDefineTbl = {
    image_slot::kSystem0, image_slot::kSystem1, image_slot::kSystem2,
    image_slot::kSystem3, image_slot::kSystem4, image_slot::kSystem5,
    image_slot::kSystem6, image_slot::kSystem7, image_slot::kSystem8};

// The texture slots that have a normal map at the highest graphics quality.
inline constexpr std::array<int16_t, 7> normalMapUseImgTbl = {
    image_slot::kMapTiles,   image_slot::kMapTiles + 1, image_slot::kMapTiles + 2,
    image_slot::kCharacters, image_slot::kTownObjects,  image_slot::kCharacters2,
    image_slot::kCharacters3};

// The first pattern of each portrait.
inline constexpr std::array<int16_t, 11> stat_bup_start_tbl2 = {2033, 2087, 2141, 2195, 2249, 2303,
                                                                2357, 2411, 2465, 2519, 2573};

// The tint of map tiles, and of sprites that have no colour of their own.
inline constexpr engine::Color mapwritecol = engine::kWhite;

// The rectangles of a sheet: x, y, width and height of each pattern. The picture pipeline makes
// them along with the sheets (docs/pictures.md).
using PatternTable = std::span<const int16_t>;
extern const PatternTable nsys00_ptn, nsys01_ptn, sys02_ptn, sys03_ptn, sys04_ptn, nsys05_ptn,
    sys06_ptn, sys07_ptn, sys08_ptn;
extern const PatternTable card00_ptn, card01_ptn, card07_ptn;
extern const PatternTable bup00_ptn, bup01_ptn, bup02_ptn, bup03_ptn, bup04_ptn, bup05_ptn,
    bup06_ptn, bup07_ptn, bup08_ptn, bup09_ptn, bup10_ptn;
extern const PatternTable kumo00_ptn, kumo01_ptn, kumo02_ptn;
extern const PatternTable help_ptn, title_new_ptn, tap_start_ptn;
// The cells of field characters, each followed by the x and y of its anchor.
extern const PatternTable chr_ptn;

// The rows of its table for which the sheet `file` has no picture.
std::span<const int16_t> UnmadeRows(std::string_view file);

}  // namespace cathedrion
