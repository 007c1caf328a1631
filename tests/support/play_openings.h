#pragma once

#include <string_view>

namespace cathedrion {

// Play-script openings shared by the tests that play whole screens.

// From start-up to the first frame of a new story on the field.
inline constexpr std::string_view kNewStory = R"(
until phase 7
wait 160
tap 568 320
until text "ニューゲーム"
press 14
until phase 57
wait 10
key up
key up
until text "この設定でストーリーを始めます。"
key decide
until phase 12
)";

// Then straight into the first labyrinth after the cave, its floor map at rest.
inline constexpr std::string_view kIntoTheFirstLabyrinth = R"(
set var 1 90
set var 460 5
set var 409 1
set var 18 -1
set var 19 -1
until softkey 38
wait 40
)";

// Then on to the first base past the free gacha draw, with the tutorial charts seen and the top
// menu open.
inline constexpr std::string_view kAtTheFirstBase = R"(
set var 460 1
set var 1 80
set flag 401 1
set var 18 -1
set var 19 -1
set flag 530 1
set var 473 48
until text "ラビリンスゲートへ"
wait 30
)";

// From the first base, its top menu open or closed, into the shop hub's top page.
inline constexpr std::string_view kToTheHub = R"(
set var 408 1
until text "ラビリンスゲートへ"
wait 40
press 15
until text "ＯＫ"
wait 20
press 14
until text "新たなカード"
wait 20
)";

// From start-up through the opening of a new story to its home base with a party of three, the
// top menu open after its three introductions.
inline constexpr std::string_view kHomeMenuOfThree = R"(
until phase 7
wait 160
tap 568 320
press 14
until phase 57
wait 10
tap 568 484
tap 568 484
until phase 13
until text "魔界。"
set var 1 200
set var 431 1
set var 432 2
set var 1212 1
set var 1213 2
set var 460 1
set var 257 2
until phase 12
until phase 13
wait 120
key menu
until text "名前の変更もここから行えます。"
wait 30
tap 568 320
wait 30
tap 568 320
wait 30
tap 568 320
wait 60
)";

}  // namespace cathedrion
