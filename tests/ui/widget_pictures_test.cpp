#include <gtest/gtest.h>

#include <string>

#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "ui/banners.h"
#include "ui/date_drop_down.h"
#include "ui/ui_object.h"

namespace cathedrion {
namespace {

// From a new story to the first base's question of the free gacha draw, a dialog.
constexpr std::string_view kToTheDialog = R"(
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
set var 460 1
set var 1 78
set flag 108 1
set flag 401 1
set var 18 -1
set var 19 -1
set flag 530 1
until text "ラビリンスゲートへ"
wait 60
press 17
until text "zuzガチャを引いてみましょう。"
wait 20
tap 568 320
wait 20
press 15
until text "ＯＫ"
wait 20
press 14
until text "新たなカード"
wait 20
press 14
until text "初回１回無料！"
press 15
until text "初回は１０回zuzガチャに挑戦できません。"
press 36
until softkey 14
press 14
until text "初回無料zuzガチャを引きますか？"
wait 20
)";

// Past the draw, back at the base and into the quest list, whose tabs stand at its left.
constexpr std::string_view kToTheList = R"(
press 35
until softkey 34
wait 10
key back
until var 1 79
until text "よい引き"
wait 150
tap 568 320
wait 150
tap 568 320
until var 1 80
until flag 36 0
wait 60
set var 1 79
until text "ラビリンスゲートへ"
wait 60
press 17
until text "ストーリー０２まで進めると解放されます。"
wait 20
tap 568 320
wait 20
set var 1 90
press 19
until softkey 25
wait 20
)";

// The widgets as the game shows them, on the design screen and on a wide one with a margin.
class WidgetPictures : public testing::TestWithParam<engine::Size> {
 protected:
  std::string Picture(std::string_view name) const {
    return std::string("shots/widgets_") + std::string(name) + "_" +
           std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
  }
};

TEST_P(WidgetPictures, ShowAListWithTabsADialogAndABanner) {
  playtest::Driver driver({.device = {.screen = GetParam()}});
  playtest::RunScript(driver, kToTheDialog, "dialog");
  driver.Shot(Picture("dialog"));
  playtest::RunScript(driver, kToTheList, "list");
  driver.Shot(Picture("list"));

  notify_req(driver.game(), u"シナリオ進行", u"クエスト情報が更新されました。", false);
  playtest::RunScript(driver, "until text \"クエスト情報が更新されました。\"\nwait 20", "banner");
  driver.Shot(Picture("banner"));
}

// No screen opens the date picker; here it is over the title, its month list open.
TEST_P(WidgetPictures, ShowTheDatePicker) {
  playtest::Driver driver({.device = {.screen = GetParam()}});
  playtest::RunScript(driver, "until phase 7\nwait 160", "title");
  gameSystem& game = driver.game();
  DropDown::Init(game, Define::DropDownMax, true);
  uGUIObject::LayOnScreen(game, *DropDown::Object(game), game.end_cam_layer);
  DropDown::Mode(game, DropDown::kUsable);
  DropDown::DaysReset(game, 2, 14);
  DropDown::OnDropDown(game, Define::MonthMode);
  driver.Step(2);
  driver.Shot(Picture("date_picker"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, WidgetPictures,
                         testing::Values(engine::Size{1136, 640}, engine::Size{2160, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace cathedrion
