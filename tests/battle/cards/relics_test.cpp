/*
 * Checks the relic queries against lists of held relics that the effect tests build themselves,
 * then the texts shown for relics. The summed query remembers the relic it found last, and the
 * flash of the one-relic query shows that relic, so the order of the two calls matters. The text
 * tests mix plain ids, ids raised by kRelicIdOffset and kNoRelic, and change a member's name
 * between calls.
 */
#include "battle/cards/relics/relics.h"

#include <gmock/gmock.h>

#include "battle/cards/relics/relic_texts.h"
#include "battle/flow/tickers.h"
#include "field/scenery/relic_tiles.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using ::testing::ElementsAre;
using RelicsTest = GameTest;

// Copies of one relic do not add up, while different relics do: three of relic 0 give 1, but relic
// 0 with relic 129 gives 1 + 3 = 4.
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
    // The empty list has no last relic to compare with, and back() on an empty vector is
    // undefined.
    if (!held.empty()) {
      EXPECT_EQ(app.checkedBeforeHihouID, held.back().first);
    }
  }
  // The list still holds just relic 73 from the last case, so this form answers for a relic that
  // is not held.
  EXPECT_EQ(HihouKoukaChk(game, 117, relic::kDamageReductionPercent, false), 25);
}

// Asked for one relic with its flash, the query lights the relic that the summed query found last,
// and nothing when the relic does not carry the effect.
TEST_F(RelicsTest, TheOneRelicQueryFlashesTheRelicFoundLast) {
  game.hihouListData = ListData(kRelicCount);
  game.hihouListData.Add(0, 1, 0);
  game.hihouListData.Add(117, 1, 0);
  // With -1 in each row, a pattern found later must come from the flash.
  for (auto& row : app.addAnimationData) row[pop_up::kPattern] = -1;
  // The sum of 1 comes from relic 0, which is therefore the one remembered, although 117 was added
  // after it.
  ASSERT_EQ(HihouKoukaChk(game, relic::kAttackPower), 1);
  EXPECT_EQ(HihouKoukaChk(game, 117, relic::kAttackPower, true), 0);
  EXPECT_EQ(app.addAnimationReqValue, 0);
  EXPECT_EQ(HihouKoukaChk(game, 117, relic::kDamageReductionPercent, true), 25);
  EXPECT_EQ(app.addAnimationReqValue, 1);
  EXPECT_EQ(app.addAnimationData[0][pop_up::kPattern], GetHihouIconID(0));
}

TEST_F(RelicsTest, TheRarityLineFollowsTheDescription) {
  EXPECT_THAT(GetHihouDescription(game, 0),
              ElementsAre(u"アタックカードの威力＋１。", u"レア度：N　タイプ：汎用秘宝", u"", u""));
  EXPECT_EQ(GetHihouDescription(game, 19)[3], u"レア度：UR　タイプ：汎用秘宝");
  EXPECT_EQ(GetHihouDescription(game, kRelicIdOffset + 19), GetHihouDescription(game, 19));
  EXPECT_EQ(GetBtlHihouSetumei(game, kRelicIdOffset + 43, 1), u"行動順番を０.３ターン加速。");
  EXPECT_EQ(GetHihouName(kRelicIdOffset + 134), u"パンドラさんの箱");
  EXPECT_EQ(GetHihouName(kNoRelic), u"");
  // 19 and 20, like 139 and 140, are neighbours on either side of a change of type.
  for (const auto& [id, type] : {std::pair{19, 0}, {20, 1}, {139, 6}, {140, 7}, {164, 8}}) {
    EXPECT_EQ(GetHihouType(id), type);
  }
}

TEST_F(RelicsTest, TextsKeepTheirBlocksAndPutInTheMembersNames) {
  EXPECT_THAT(GetHihouNameTable(2), ElementsAre(u"治癒の軟石", u""));
  EXPECT_THAT(GetHihouNameTable(kNoRelic), ElementsAre(u"", u""));
  EXPECT_EQ(GetBtlHihouSetumei(game, kNoRelic, 0), u"");
  EXPECT_EQ(GetHihouName(kRelicIdOffset + 2), GetHihouName(2));
  EXPECT_THAT(GetHihouFlavor(game, 14),
              ElementsAre(u"祭壇に供えると、神様が少しだけ浮かれる。", u"", u"", u"", u""));
  EXPECT_EQ(GetHihouFlavor(game, 108)[3], u"裏に小さく｢２０....｣と数字が刻まれているが");
  EXPECT_EQ(GetHihouDescription(game, 164)[0], u"初期マナ＋１。");
  // The second name shows that the text is put together anew on each call and does not keep the
  // first name.
  for (const auto& name : {u"アルマ", u"ベル"}) {
    app.ply_name_tbl[0] = name;
    EXPECT_EQ(GetBtlHihouSetumei(game, 140, 0), std::u16string(u"チェンジで") + name + u"が後衛に");
    EXPECT_EQ(GetHihouFlavor(game, 11)[2],
              std::u16string(u"ただしzuzや") + name + u"といった一部の魔族は");
  }
  EXPECT_EQ(GetHihouTypeText(147), u"タイプ：固有初期秘宝");
  EXPECT_EQ(GetHihouTypeText(110), u"タイプ：ボス秘宝");
}

}  // namespace
}  // namespace cathedrion
