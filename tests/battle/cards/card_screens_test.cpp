#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <vector>

#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/cards/relics/collection_screen.h"
#include "battle/cards/relics/relic_texts.h"
#include "battle/flow/battle_steps.h"
#include "data/battle_tables.h"
#include "data/card_tables.h"
#include "data/labyrinth_tables.h"
#include "data/number_tables.h"
#include "data/relic_tables.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "labyrinth/events/operations.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/relic_viewers.h"
#include "labyrinth/run/state_machine.h"
#include "labyrinth/services/shop.h"
#include "menus/menu_layers.h"
#include "pictures/card_frames.h"
#include "pictures/relics.h"
#include "pictures/special_cards.h"
#include "shell/party/new_game.h"
#include "ui/button_data.h"
#include "ui/lists/row_painters.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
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

// A run loads the pictures of its theme, and of a second one when the deck mixes two: every card of
// a loaded theme, upgraded or not, shows its own picture from the sheet of its theme in either
// place. A card of a theme that the run has not loaded shows none, which is why no rule puts one in
// a run's deck.
TEST_F(CardScreensTest, EveryCardShowsItsPictureWhenItsThemeIsLoaded) {
  // Whether the face draws `card`'s picture from the sheet in `slot`.
  const auto shows_picture_from = [&](int card, int slot) {
    const int picture = GetCardImage(card);
    CardDraw(game, {card}, ButtonData(100, 100, false, 0), 100, kCardZoom, false, false);
    bool shown = false;
    for (int request = 0; request < game.req_cnt; ++request) {
      const int texture = game.req_tno[request];
      const auto x = std::lround(game.req_uv[request][0].x * game.tex_width[texture]);
      const auto y = std::lround((1 - game.req_uv[request][0].y) * game.tex_height[texture]);
      shown |= texture == slot && app.all_idx[picture] == slot && x == app.all_ptn[4 * picture] &&
               y == app.all_ptn[4 * picture + 1];
    }
    StartFrame();
    return shown;
  };
  constexpr int kInnerBeast = 290;  // of theme 4, which this game has not loaded
  EXPECT_FALSE(shows_picture_from(kInnerBeast, image_slot::kThemeCards));

  std::vector<int> cards(card_id::kFirstSpecial);
  std::iota(cards.begin(), cards.end(), 0);
  for (int card = card_id::kFirstUpgraded; card < card_id::kFirstEnemySkill; ++card) {
    if (GetCardImage(card) != -1) cards.push_back(card);
  }
  for (int theme = 0; theme < GDAT::kThemeCount; ++theme) {
    for (const int slot : {image_slot::kThemeCards, image_slot::kSecondThemeCards}) {
      slot == image_slot::kThemeCards ? CardImageLoad(game, theme) : CardImageLoad2(game, theme);
      for (const int card : cards) {
        if (GetSkillNoBeforeChange(card) / card_id::kPerTheme != theme) continue;
        EXPECT_TRUE(shows_picture_from(card, slot)) << card << " in slot " << slot;
      }
    }
  }
  EXPECT_THAT(engine_->missing_assets(), testing::IsEmpty());
}

// The obstacles, dragons and sheep are never in the collection: this sheet shows their faces. It is
// left in the folder of temporary files (TEST_TMPDIR when it is set).
TEST_F(CardScreensTest, TheCardsOutsideTheThemesHaveFacesOfTheirOwn) {
  std::vector<int> cards = {350, 351, 352, 353, 355, 356};
  for (int sheep = card_id::kFirstSheep; sheep < card_id::kFirstSheep + 18; ++sheep) {
    cards.push_back(sheep);
  }
  const auto draw = [&] {
    for (int i = 0; i < std::ssize(cards); ++i) {
      card_button_draw(game, cards[i], ButtonData(70 + i % 8 * 136, 95 + i / 8 * 200, false, 0),
                       100);
    }
  };
  draw();
  const auto drawn = Drawn();
  for (const int card : cards) EXPECT_THAT(drawn, Contains(GetCardImage(card))) << card;

  StartFrame();
  draw();
  const engine::Bytes png = engine::EncodePng(Show());
  std::filesystem::create_directories(testing::TempDir());
  std::ofstream(testing::TempDir() + "cathedrion-special-cards.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
  EXPECT_THAT(engine_->missing_assets(), testing::IsEmpty());
}

// The row of the run deck that the shop takes away fades out with the removal and stays hidden
// until the list has gone; other rows, and the other lists' faces, are drawn in full.
TEST_F(CardScreensTest, TheCardTakenByTheShopFadesOutOfItsList) {
  using namespace removal_step;
  struct Case {
    int row, step;
    bool removed;
    int frames_left, alpha;
  };
  // The alphas of the pieces drawn, after which the frame starts afresh.
  const auto alphas = [&] {
    std::vector<float> shown;
    for (int request = 0; request < game.req_cnt; ++request) {
      if (AreaOf(request).width > 0) shown.push_back(game.req_col[request][0].a);
    }
    StartFrame();
    return shown;
  };
  auto& vars = app.scr_hensu;
  vars[var::kRunDeck] = vars[var::kRunDeck + 1] = 29;
  ListData list(2);
  list.Add(29, 1, 0);
  list.Add(29, 2, 0);
  app.dungeonPha = LabyrinthStep::kShop;
  app.shopJyokyoIdx = 1;
  for (const auto [row, step, removed, frames_left, alpha] : {Case{1, kChoosing, false, 0, 100},
                                                              {1, kFading, false, 30, 100},
                                                              {1, kFading, false, 12, 40},
                                                              {1, kDone, false, 0, 0},
                                                              {1, kChoosing, true, 0, 0},
                                                              {0, kFading, false, 12, 100}}) {
    SCOPED_TRACE(testing::Message() << "row " << row << " in step " << step << ", removed "
                                    << removed << ", " << frames_left << " frames left");
    app.shopJyokyoPha = step;
    app.shopDeleteFlg = removed;
    app.DeckCardJyokyoFadeTime = frames_left;
    shop_jyokyo_card_list_button_draw(game, 0, list, ScrollData(), row,
                                      ButtonData(100, 100, false, 0));
    const std::vector<float> shown = alphas();
    if (alpha > 0) {
      ASSERT_GT(shown.size(), 5u);
    }
    EXPECT_THAT(shown, Each(testing::FloatEq(alpha / 100.f)));
  }
  card_button_draw(game, GetCardData(29, 0, 0, 1, 0, false), ButtonData(100, 100, false, 0), 40);
  EXPECT_THAT(alphas(), AllOf(Not(IsEmpty()), Each(testing::FloatEq(1.f))));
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

TEST_F(CardScreensTest, TheCollectionClosesByWhereItWasOpened) {
  struct Case {
    const char* where;
    bool battle, reward, labyrinth;
    int fade, next_step;
    bool popped;
  };
  SetHihouFlag(game, 3, true);
  const ListData list = CreateHihouCollectionList(game);
  EXPECT_EQ(list.shop_item_list[3], 1);
  EXPECT_EQ(list.shop_item_list[4], 0);
  EXPECT_EQ(list.have_item_list[164], 164);
  for (const auto& [where, battle, reward, labyrinth, fade, next_step, popped] :
       {Case{"battle", true, false, false, 8, 21, false},
        {"reward", false, true, true, 8, 21, false},
        {"labyrinth", false, false, true, 8, -1, false},
        {"home", false, false, false, -1, -1, true}}) {
    const int depth = game.delegate_idx;
    menu_hihou_collection_init(game);
    app.battle_flg = battle;
    app.isBtlHousyuuGetPha = reward;
    app.mnuFlg = labyrinth ? layer::kLabyrinth : 0;
    app.kepp_btl_pha = static_cast<BattleStep>(21);
    app.next_btl_pha = static_cast<BattleStep>(-1);
    app.deckWindowFadeOutTime = -1;
    app.sftKeyChg = 5;
    menu_hihou_collection_ret(game);
    EXPECT_EQ(app.deckWindowFadeOutTime, fade) << where;
    EXPECT_EQ(static_cast<int>(app.next_btl_pha), next_step) << where;
    EXPECT_EQ(app.sftKeyChg, next_step < 0 ? 5 : 0) << where;
    EXPECT_EQ(game.delegate_idx, popped ? depth : depth + 1) << where;
    if (!popped) kill_menu(game);
  }
}

// A relic gained in an event is queued with the offset twice, and the picture that flies is the
// relic's own.
TEST_F(CardScreensTest, ARelicGainedInAnEventShowsItsOwnPicture) {
  constexpr int kRelic = 7;
  CardHihouDrawReqInit(game);
  DEventCardAdd(game, kRelic + kRelicIdOffset, 0, 0);
  EXPECT_EQ(app.cardHihouDrawReqData[0].id, kRelic + 2 * kRelicIdOffset);
  CardHihouDrawReqDraw(game);
  const auto drawn = Drawn();
  EXPECT_THAT(drawn, Contains(ptn::kRelics + kRelic));
  EXPECT_THAT(drawn, Contains(ptn::kRelicBase));
}

// The count on a relic's icon is drawn at the digits' full strength.
TEST_F(CardScreensTest, ARelicIconsCountIsDrawnAtFullStrength) {
  hihou_icon_button_draw(game, 3, 7, ButtonData(100, 100, false, 0));
  const int seven = GDAT::num_size_tbl2[digit_set::kSmall].zero + 7;
  std::vector<float> alphas;
  for (int request = 0; request < game.req_cnt; ++request) {
    if (PatternOf(request) == seven) alphas.push_back(game.req_col[request][0].a);
  }
  EXPECT_THAT(alphas, ElementsAre(testing::FloatEq(2.55f)));
}

// A relic's tile is its base, its picture and the frame of its rank, each at half size; an id
// with the event offset is drawn as the relic itself, and one that names no relic draws nothing.
TEST_F(CardScreensTest, ARelicTileIsDrawnFromItsIdWithoutTheOffset) {
  const struct {
    int id;
    std::vector<int> patterns;
  } tiles[] = {
      {5, {869, 1775 + 5, 870 + 0}},
      {kRelicIdOffset + 5, {869, 1775 + 5, 870 + 0}},
      {164, {869, 1775 + 164, 870 + 4}},
      {kRelicIdOffset + 110, {869, 1775 + 110, 870 + 3}},
      {-1, {}},
      {kRelicCount, {}},
      {2 * kRelicIdOffset, {}},
  };
  for (const auto& tile : tiles) {
    BtlHihouDraw(game, 200, 100, tile.id, 0, 100);
    std::vector<int> drawn;
    for (int request = 0; request < game.req_cnt; ++request) {
      drawn.push_back(PatternOf(request));
      EXPECT_EQ(AreaOf(request).width, get_ptn_width(game, PatternOf(request)) / 2) << tile.id;
    }
    TakePatterns();
    EXPECT_EQ(drawn, tile.patterns) << tile.id;
  }
}

// The power plate stands where the card's foot is, and the power part of the face 11 px higher.
TEST_F(CardScreensTest, APowerOnlyFaceShowsThePlateUnderThePowerPart) {
  for (const auto& [card, rim] : {std::pair{29, ptn::kPowerPlateRim + rarity::kR},
                                  {card_id::kFirstSheep, ptn::kSheepPlateRim}}) {
    SCOPED_TRACE(card);
    const CardData data{card, 0, 2, 15, card == 29 ? kVariableHits : 1};
    const auto placed = [&](bool power_only) {
      CardDraw(game, data, ButtonData(100, 100, false, 5), 100, kCardZoom, power_only, false);
      std::vector<Placed> cards;
      for (const Placed& each : TakePatterns())
        if (each.pattern >= ptn::kCardBase) cards.push_back(each);
      return cards;
    };
    const auto face = placed(false);
    const auto plate = placed(true);
    ASSERT_GE(plate.size(), 3u);
    EXPECT_EQ(plate[0].pattern, ptn::kPowerPlate);
    EXPECT_EQ(plate[1].pattern, rim);
    EXPECT_EQ(plate[0].x, plate[1].x);
    std::vector<Placed> power(face.end() - static_cast<std::ptrdiff_t>(plate.size() - 2),
                              face.end());
    for (Placed& each : power) each.y -= 11;
    EXPECT_EQ(std::vector<Placed>(plate.begin() + 2, plate.end()), power);
  }
  CardDraw(game, {kNoCard}, ButtonData(100, 100, false, 5), 100, kCardZoom, false, false);
  EXPECT_THAT(Drawn(), IsEmpty());
}

TEST_F(CardScreensTest, NumbersKeepTheirLeadingZerosAndStepByTheirRow) {
  draw_kazu_scale(game, 5, 3, 300, 200, 3, 100, 100, 100);
  auto placed = TakePatterns();
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0].pattern, ptn::kPowerDigits + 5);
  EXPECT_EQ(placed[1].pattern, ptn::kPowerDigits);
  EXPECT_EQ(placed[2].pattern, ptn::kPowerDigits);
  EXPECT_EQ(placed[0].x - placed[1].x, 22);  // 11 counted twice
  draw_kazu_scale(game, 1234, 1, 300, 200, 0, 50, 100, 100);
  placed = TakePatterns();
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_EQ(placed[0].pattern, GDAT::btlDrawNumTbl[0].zero + 4);
  EXPECT_EQ(placed[3].pattern, GDAT::btlDrawNumTbl[0].zero + 1);
  EXPECT_EQ(placed[0].x - placed[1].x, 12);  // 24 at half size
  // A value below nothing stays on the digit row, as zeros.
  draw_kazu_scale(game, -17, 2, 300, 200, 3, 100, 100, 100);
  placed = TakePatterns();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].pattern, ptn::kPowerDigits);
  EXPECT_EQ(placed[1].pattern, ptn::kPowerDigits);
}

}  // namespace
}  // namespace cathedrion
