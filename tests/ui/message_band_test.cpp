#include "draw2d/draw_fixture.h"
#include "draw2d/windows.h"
#include "menus/items/item_list.h"
#include "ui/dialogs.h"

namespace cathedrion {
namespace {

constexpr int kMargin = 72;  // of a 2160 x 1080 display

// The messages in dialog style stand on one band across the whole device, on a wide display too.
class MessageBand : public DrawTest {
 protected:
  MessageBand() {
    game.screen_ofx = kMargin;
    game.draw_ofx = kMargin;
    game.screen_width = kScreenWidth + 2 * kMargin;
    app.dialogAniTime = 5;
  }

  std::vector<Placed> Band() {
    window_draw(game, -game.screen_ofx, 240, game.screen_width, 160, window_style::kGeneral,
                back_fill::kOnce, 100, 100, 0);
    return TakePatterns();
  }
};

TEST_F(MessageBand, EveryDialogStyleMessageStandsOnTheSameBand) {
  const std::vector<Placed> band = Band();
  ASSERT_FALSE(band.empty());
  dialog_style_msg_draw(game, u"セーブデータがありません。", 0);
  EXPECT_THAT(TakePatterns(), testing::IsSupersetOf(band)) << "one line";
  dialog_style_msg_draw2(game, u"一行目", u"二行目", 0);
  EXPECT_THAT(TakePatterns(), testing::IsSupersetOf(band)) << "two lines";
  dialog_style_code_draw(game, u"コード付きの文", 0);
  EXPECT_THAT(TakePatterns(), testing::IsSupersetOf(band)) << "a text with codes";
}

}  // namespace
}  // namespace cathedrion
