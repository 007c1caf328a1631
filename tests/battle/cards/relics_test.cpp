#include "battle/cards/relics/relics.h"

#include <gmock/gmock.h>

#include "battle/cards/relics/relic_texts.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using ::testing::ElementsAre;
using RelicsTest = GameTest;

TEST_F(RelicsTest, AnEffectIsSummedOverTheCopiesThatCount) {
  const struct {
    std::vector<std::pair<int, int>> held;  // relic and copies
    int effect, sum;
  } cases[] = {
      {{}, relic::kAttackPower, 0},
      {{{0, 3}}, relic::kAttackPower, 1},
      {{{0, 1}, {129, 1}}, relic::kAttackPower, 4},
      {{{14, 7}}, relic::kSkillPoints, 20},
      {{{10, 3}}, relic::kFrontRowShield, 15},
      {{{50, 2}}, relic::kManaPerCardsUsed, 7},
      {{{73, relic_mark::kSpentForBattle}}, relic::kExileJoinsReshuffle, 1},
  };
  for (const auto& [held, effect, sum] : cases) {
    game.hihouListData = ListData(kRelicCount);
    for (const auto& [id, copies] : held) game.hihouListData.Add(id, copies, 0);
    EXPECT_EQ(HihouKoukaChk(game, effect), sum) << effect;
    if (!held.empty()) {
      EXPECT_EQ(app.checkedBeforeHihouID, held.back().first);
    }
  }
  EXPECT_EQ(HihouKoukaChk(game, 117, relic::kDamageReductionPercent, false), 25);
}

TEST_F(RelicsTest, TheRarityLineFollowsTheDescription) {
  EXPECT_THAT(GetHihouDescription(game, 0),
              ElementsAre(u"アタックカードの威力＋１。", u"レア度：N　タイプ：汎用秘宝", u"", u""));
  EXPECT_EQ(GetHihouDescription(game, 19)[3], u"レア度：UR　タイプ：汎用秘宝");
  EXPECT_EQ(GetBtlHihouSetumei(game, kRelicIdOffset + 43, 1), u"行動順番を０.３ターン加速。");
  EXPECT_EQ(GetHihouName(kRelicIdOffset + 134), u"パンドラさんの箱");
  EXPECT_EQ(GetHihouName(kNoRelic), u"");
  for (const auto& [id, type] : {std::pair{19, 0}, {20, 1}, {139, 6}, {140, 7}, {164, 8}}) {
    EXPECT_EQ(GetHihouType(id), type);
  }
}

}  // namespace
}  // namespace cathedrion
