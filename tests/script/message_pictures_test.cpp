// Shows the message windows that no story scene opens yet: the shop and inn choices, a treasure
// box and a top message. The pictures are left in the folder of temporary files.

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "draw2d/fills.h"
#include "draw2d/materials.h"
#include "engine/graphics/texture.h"
#include "message_fixture.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "script/messages/choices.h"
#include "shell/packed_values.h"
#include "support/drawn_shapes.h"

namespace cathedrion {
namespace {

class MessagePictureTest : public MessageTest {
 protected:
  MessagePictureTest() {
    screen = [this, message = screen] {
      fillRectGradationRGB(game, 0, 0, kScreenWidth, kScreenHeight, 0x4A5A78, 0x2A2440, 100, 100,
                           0);
      message();
    };
    sint_set(app.scr_hensu, var::kGold, 1234);
  }

  void Save(const std::string& name) {
    const engine::Bytes png = engine::EncodePng(engine::CaptureScreen());
    std::ofstream(testing::TempDir() + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    EXPECT_THAT(engine_->missing_assets(), testing::IsEmpty());
  }

  bool IsDrawn(std::u16string_view text) {
    return engine_->drawn_text().find(text) != std::u16string::npos;
  }

  // The left edge of the first letter right of `x`.
  float LeftmostLetterFrom(float x) {
    float leftmost = 1e9f;
    for (const DrawnShape& shape : DrawnShapes(game)) {
      if (shape.texture == texture_slot::kFontAtlas && shape.x > x)
        leftmost = std::min(leftmost, shape.x);
    }
    return leftmost;
  }

  // The size that the purse, the inn plate and a line of text make room for.
  static constexpr float kPurseIcon = 30;

  static constexpr std::u16string_view kThreeOptions =
      u"\\P　\\P\n\\P　\\P\n\\P　\\P\\U\n\\99000\n\\E\n\\99001\n\\E\n\\99002\n\\E";
};

TEST_F(MessagePictureTest, AShopChoiceNamesItsCountersAndShowsThePurse) {
  // The height of the tallest letter in the purse, top right.
  const auto purse_letters = [&] {
    float tallest = 0;
    for (const DrawnShape& shape : DrawnShapes(game)) {
      if (shape.texture == texture_slot::kFontAtlas && shape.x > 900 && shape.y < 42)
        tallest = std::max(tallest, shape.height);
    }
    return tallest;
  };
  // The purse's icon stands 30 pixels square 9 pixels below the top of the box, which is `top`,
  // inside it and left of the amount.
  const auto icon_fits = [&](int icon, float top) {
    const std::vector<DrawnShape> shapes = ShapesOfPattern(game, icon);
    return shapes.size() == 1 && shapes[0].width == kPurseIcon && shapes[0].height == kPurseIcon &&
           shapes[0].y == top + 9 && shapes[0].y + shapes[0].height <= top + 42 &&
           shapes[0].x + shapes[0].width <= LeftmostLetterFrom(shapes[0].x);
  };
  app.scr_hensu[var::kShopResume] = shop_type::kFirst;
  Open(u"%c(SH_MSG=1)%" + std::u16string(kThreeOptions));
  Frames(30);
  ASSERT_EQ(app.scr_msg_wait, msg_wait::kChoice);
  EXPECT_TRUE(IsDrawn(u"－　武具を売る　－"));
  std::vector<float> counters;
  for (const DrawnShape& shape : ShapesOfPattern(game, ptn::kDimPanelTopLeft))
    counters.push_back(shape.x);
  EXPECT_THAT(counters, testing::Contains(0.f)) << "the counters stand at the screen's left";
  const float gold = purse_letters();
  EXPECT_TRUE(icon_fits(ptn::kGoldIcon, 0));
  Save("message_shop.png");

  app.scr_hensu[var::kShopResume] = shop_type::kExchange;
  Open(u"%c(SH_MSG=1)%" + std::u16string(kThreeOptions));
  Frames(30);
  EXPECT_TRUE(IsDrawn(u"－　交　換　－"));
  EXPECT_FALSE(IsDrawn(u"－　武具を売る　－"));
  EXPECT_LT(gold, purse_letters()) << "the gold is smaller than the coins";
  EXPECT_TRUE(icon_fits(ptn::kCoinIcon, 5));
  Save("message_exchange.png");
}

TEST_F(MessagePictureTest, AnInnPlateShowsTheGoldOverItsChoice) {
  Open(
      u"%c(YDPLT=1)%一晩２０ＧＯＬＤです。\\K\n%c(YDPLT=1)%\\P泊まる\\P\n\\Pやめる\\P\\U\n"
      u"\\99000\n\\E\n\\99001\n\\E");
  ReadOn();
  Frames(20);
  ASSERT_EQ(app.scr_msg_wait, msg_wait::kChoice);
  EXPECT_TRUE(IsDrawn(u"泊まる"));
  const std::vector<DrawnShape> gold = ShapesOfPattern(game, ptn::kGoldIcon);
  ASSERT_EQ(gold.size(), 1u);
  EXPECT_EQ(gold[0].width, kPurseIcon);
  EXPECT_EQ(gold[0].y, 14);
  EXPECT_LE(gold[0].y + gold[0].height, 5 + 42) << "inside the plate's box";
  EXPECT_LE(gold[0].x + gold[0].width, LeftmostLetterFrom(gold[0].x)) << "clear of the gold";
  Save("message_inn.png");
}

// A currency named in a line fills the room that the pen leaves it, clear of the text that
// follows.
TEST_F(MessagePictureTest, ACurrencyInALineStandsInItsRoom) {
  screen = [&] { Walk(u"あ%Y0い%Y1う", markup_pass::kWhole); };
  Frames();
  for (const int icon : {ptn::kCoinIcon, ptn::kPremiumIcon}) {
    const std::vector<DrawnShape> shapes = ShapesOfPattern(game, icon);
    ASSERT_EQ(shapes.size(), 1u) << "icon " << icon;
    EXPECT_EQ(shapes[0].width, kPurseIcon) << "icon " << icon;
    EXPECT_LE(shapes[0].x + shapes[0].width, LeftmostLetterFrom(shapes[0].x))
        << "icon " << icon << " runs into the text";
  }
}

// The band reaches below the finding's lines and the cursor under them, and ends above the bottom
// of the screen.
TEST_F(MessagePictureTest, ATreasureMessageShowsItsFindingInABand) {
  const auto shade = [](const engine::Image& picture, int x, int y) {
    return picture.RgbAt(x * picture.width / kScreenWidth, y * picture.height / kScreenHeight);
  };
  Frames();
  const engine::Image ground = engine::CaptureScreen();
  // As a box of coins leaves them.
  app.scr_tbox_msg_flg = 1;
  app.item_col_idx2 = ptn::kCoinIcon;
  app.item_col_idx = 14;
  app.code_put_work_str[0] = u"ゾルコイン 150 枚";
  app.code_put_work[0] = 1;
  app.scr_hensu[var::kTreasureMessageMode] = 1;
  Open(u"宝箱を開けた。\n%C7%%w2%を手に入れた！\\E");
  Frames(90);
  EXPECT_TRUE(IsDrawn(u"ゾルコイン 150 枚"));
  const engine::Image band = engine::CaptureScreen();
  for (const int y : {250, 340, 400}) EXPECT_NE(shade(band, 60, y), shade(ground, 60, y)) << y;
  for (const int y : {220, 440}) EXPECT_EQ(shade(band, 60, y), shade(ground, 60, y)) << y;
  Save("message_treasure.png");
}

TEST_F(MessagePictureTest, ATopMessageStandsOverTheScreen) {
  app.scr_flg[flag::kTopMessageBand] = 1;
  Open(u"%T(568,120,0,1,1,0,120)%迷宮の扉が開いた\\K\\E");
  Frames(30);
  EXPECT_TRUE(IsDrawn(u"迷宮の扉が開いた"));
  Save("message_top.png");
}

TEST_F(MessagePictureTest, ATopMessageThatKeepsTheFontSizeHasABandOfOneLine) {
  app.scr_flg[flag::kTopMessageBand] = 1;
  const auto shade = [](int y) {
    const engine::Image picture = engine::CaptureScreen();
    return picture.RgbAt(20 * picture.width / kScreenWidth, y * picture.height / kScreenHeight);
  };
  Frames();
  const int ground = shade(300);
  Open(u"%T(568,120,0,1,1,0,120,999)%迷宮の扉が開いた\\K\\E");
  Frames(30);
  EXPECT_NE(shade(130), ground);
  EXPECT_EQ(shade(300), ground);
}

}  // namespace
}  // namespace cathedrion
