#include <vector>

#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/cards/relics/collection_screen.h"
#include "data/relic_tables.h"
#include "draw2d/draw_fixture.h"
#include "pictures/card_frames.h"
#include "pictures/relics.h"
#include "pictures/special_cards.h"
#include "shell/party/new_game.h"
#include "ui/button_data.h"

namespace cathedrion {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class CardScreensTest : public DrawTest {
 protected:
  CardScreensTest() {
    char_font_set(game, image_group::kCards);
    CardImageLoad(game, 0);
    SheepCardImageLoad(game);
  }

  // The patterns drawn from the card sheets.
  std::vector<int> Drawn() {
    std::vector<int> patterns;
    for (const Placed& placed : TakePatterns()) {
      if (placed.pattern >= ptn::kCardBase) patterns.push_back(placed.pattern);
    }
    return patterns;
  }

  std::vector<int> Face(const CardData& card) {
    CardDraw(game, card, ButtonData(100, 100, false, 0), 100, kCardZoom, false, false);
    return Drawn();
  }
};

TEST_F(CardScreensTest, AFaceShowsItsPictureCostPowerAndHits) {
  using namespace ptn;
  EXPECT_THAT(
      Face({29, 0, 2, 15, kVariableHits}),
      ElementsAre(kCardBase, GetCardImage(29), kCardFrame + rarity::kR, kCostDigits + 2,
                  kVariableHitsMark, kHitsSign, kPowerDigits + 5, kPowerDigits + 1, kKindIcon));
}

TEST_F(CardScreensTest, ASheepCardHasItsOwnFrameAndNoCost) {
  using namespace ptn;
  EXPECT_THAT(
      Face({card_id::kFirstSheep, 0, 0, 6}),
      ElementsAre(kSheepCardBase, kSheepCards, kSheepCardFrame, kPowerDigits + 6, kKindIcon));
}

TEST_F(CardScreensTest, ASpareRowIsDrawnWithoutAPicture) {
  using namespace ptn;
  EXPECT_THAT(Face({380}),
              ElementsAre(kCardBase, kCardFrame, kCostDigits, kPowerDigits, kKindIcon));
}

TEST_F(CardScreensTest, TheCollectionListsEveryRelicAndHidesThoseNotFound) {
  SetHihouFlag(game, 1, true);
  menu_hihou_collection_init(game);
  EXPECT_EQ(game.listData.length, kRelicCount);
  menu_hihou_collection_draw(game);
  const auto drawn = Drawn();
  EXPECT_THAT(drawn, Contains(ptn::kRelics + 1));
  EXPECT_THAT(drawn, Not(Contains(ptn::kRelics)));
  EXPECT_THAT(drawn, Contains(ptn::kEmptyRelicSlot));

  menu_hihou_collection_ret(game);
  EXPECT_EQ(game.delegate_idx, 0);
}

}  // namespace
}  // namespace cathedrion
