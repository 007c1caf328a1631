/*
 * Pins down what the card functions report for given ids, levels and changes: names, texts,
 * pictures, power, hits, cost and whether a card may be used. The expected figures come from the
 * card table, so the test of the rows known by id anchors many of the others; kSlash's cost of 1
 * and power of 8, for instance, are used again and again. CardCostTest runs in the battle that
 * CardTest starts, with 3 mana and empty piles, and sets fields of `app` before it asks, because
 * cost, hits and usability depend on the hand, the step and the queue. The plain TESTs call
 * functions that take no game at all.
 */
#include "battle/cards/card_model.h"

#include <tuple>

#include "battle/cards/card_faces.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/hud/command_panel.h"
#include "battle/skills/triggers/card_draw.h"
#include "card_fixture.h"
#include "menus/collections/cards.h"
#include "shell/packed_values.h"
#include "shell/party/belongings.h"
#include "ui/lists/list_records.h"

namespace cathedrion {
namespace {

using ::testing::ElementsAre;
using CardModelTest = GameTest;
using CardCostTest = CardTest;

TEST_F(CardModelTest, AnUpgradedCardHasItsOwnTextAndThePictureOfItsBase) {
  // At level 1 kPowerUp turns into another card, 560, which keeps level 1. Its text is then found
  // under 560 and its picture under the base.
  const CardData upgraded = GetCardData(kPowerUp, 1, 0, 0, 0, false);
  EXPECT_EQ(upgraded.cardID, 560);
  // The plus sign comes from the level and not from the id: asked for 560 at level 0, GetCardName
  // gives the bare name.
  EXPECT_EQ(GetCardName(upgraded.cardID, upgraded.lv), u"パワーアップ＋");
  EXPECT_THAT(GetCardDescription(game, upgraded),
              ElementsAre(u"自身に剛力２を付与", u"レア度：N　コスト：1　", u"", u"", u""));
  EXPECT_EQ(GetCardImage(560), GetCardImage(kPowerUp));
  // kSlash has no upgraded card, so its id stays the same at level 2.
  EXPECT_EQ(GetCardID(kSlash, 2), kSlash);
  // 605 counts as its own base here, although the next test pairs its text with card 193.
  EXPECT_EQ(GetSkillNoBeforeChange(605), 605);
}

// An upgraded card bears its base's name and says, in words or numbers, what the upgrade brings;
// card 193 has an upgraded text too, though it only gets cheaper.
TEST_F(CardModelTest, AnUpgradedTextSaysMoreThanItsBase) {
  constexpr int kCheaperOnly = 193;
  // This pair is added by hand; the others come from the table, limited to bases among the player
  // cards.
  std::vector<GDAT::CardUpgrade> pairs = {{kCheaperOnly, 605}};
  for (const GDAT::CardUpgrade& pair : GDAT::skillNoChangeTbl)
    if (pair.base < card_id::kFirstSpecial) pairs.push_back(pair);
  // The count includes the pair added by hand, so the table supplies 82. It also keeps the loop
  // below from passing on an empty or shortened list.
  ASSERT_EQ(pairs.size(), 83u);
  // Joins all text lines of a card at level 0 without changes, so any difference comes from the
  // id. The slash after each line makes a moved line break count as a difference too.
  const auto shown = [&](int card) {
    std::u16string text;
    for (int line = 0; line < ISTR::kCardTextLines; ++line)
      text += GetBtlCardSetumei(game, card, line, 0, kNoCharacter, 0, kNoSlot) + u"/";
    return text;
  };
  for (const auto& [base, upgraded] : pairs) {
    EXPECT_EQ(GetCardNameTable(upgraded), GetCardNameTable(base)) << upgraded;
    EXPECT_NE(shown(upgraded), shown(base)) << upgraded << " says what " << base << " says";
  }
}

TEST_F(CardModelTest, DescriptionsTakeTheirNumbersFromTheLevelAndTheChanges) {
  // Power 8 and 2 for the level make 10.
  EXPECT_EQ(GetBtlCardSetumei(game, kSlash, 0, 1, kNoCharacter, 0, kNoSlot),
            u"１０ダメージを与える");
  // 8 - 11 = -3: the text shows a negative value as it is, whereas CardData::power stops at zero.
  EXPECT_EQ(GetBtlCardSetumei(game, kSlash, 0, 0, kNoCharacter, -11, kNoSlot),
            u"－３ダメージを与える");
  // Card 40 has two hits and gains one for each level, hence three at level 1.
  EXPECT_EQ(GetBtlCardSetumei(game, 40, 0, 1, kNoCharacter, 0, kNoSlot), u"５ダメージを３回与える");
  EXPECT_EQ(GetCardDescription(game, GetZukanCardData(game, kSweep, false))[4],
            u"レア度：N　コスト：2　威力：13");
  // A card whose cost varies shows an X in place of a number, and a sheep card has no cost text.
  EXPECT_EQ(GetCardCostText(GetZukanCardData(game, kAllMana, false)), u"コスト：X　");
  EXPECT_EQ(GetCardCostText(GetZukanCardData(game, card_id::kFirstSheep, false)), u"");
}

// A "%" that starts no value code is copied with the character after it, so a "%" that follows it
// starts nothing; a line that ends in "%" is empty.
TEST(CardTexts, OnlyTheValueCodesAreFilledIn) {
  // The cases are filled with damage -12 and 3 hits. In "%0%D" the pair "%0" is copied, after
  // which "%D" starts afresh and gives the value; in "%%D" the second "%" is already used up, so
  // the D stays a letter. The full-width percent sign is another character and is copied like any
  // other.
  const struct {
    std::u16string_view line, shown;
  } cases[] = {
      {u"%Dダメージを%N回与える", u"－１２ダメージを３回与える"},
      {u"(変動しない)%0除外%2保持", u"(変動しない)%0除外%2保持"},
      {u"%%D%%N", u"%%D%%N"},
      {u"%0%D", u"%0－１２"},
      {u"１０％", u"１０％"},
      {u"威力%", u""},
      {u"%D%", u""},
      {u"%", u""},
      {u"%%", u""},
  };
  for (const auto& [line, shown] : cases) EXPECT_EQ(FillCardValues(line, -12, 3), shown);
}

TEST_F(CardModelTest, PowerNeverShowsBelowZero) {
  const CardData weakened = GetCardData(kSlash, 0, 0, 0, -20, false);
  // 8 - 20 would be -12. The power stops at 0, and `addPower` holds only the part that took
  // effect, -8 and not -20.
  EXPECT_EQ(weakened.power, 0);
  EXPECT_EQ(weakened.addPower, -8);
}

TEST_F(CardModelTest, IdsPastTheirTablesHaveNoPictureAndNoText) {
  for (const int card : {kNoCard, 380, 566, 605, 661, 999})
    EXPECT_EQ(GetCardImage(card), -1) << card;
  // 605 is missing from this list because it has a text although it has no picture. The others
  // have neither.
  for (const int card : {kNoCard, 646, 661, 999}) {
    EXPECT_EQ(GetBtlCardSetumei(game, card, 3, 0, kNoCharacter, 0, kNoSlot), u"") << card;
  }
  // The spare row 380 has a name in the table even though it has no picture; an id past the names
  // gives an empty string.
  EXPECT_EQ(GetCardName(380, 0), u"予備");
  EXPECT_EQ(GetCardName(999, 0), u"");
}

// The rows that rules and texts know by id.
TEST_F(CardModelTest, TheRowsKnownByIdHoldTheirValues) {
  const struct {
    int card;
    std::u16string name;
    // The values stand in the order of the comparison below, from rank to param3. Card 0 thus
    // reads as cost 1, 3 levels, 1 hit, 2 power per level and power 8. Rows 3 and 560 differ in
    // power alone, 1 against 2.
    std::array<int, 14> row;
  } cases[] = {
      {0, u"ライトスラッシュ", {0, 1, 3, 0, 0, 0, 1, 2, 8, -1, -1, 0, -1, 0}},
      {1, u"ダブルスピア", {0, 1, 3, 0, 3, 0, 2, 1, 3, -1, -1, 0, -1, 0}},
      {14, u"スラッピースピア", {0, 1, 3, 0, 4, 21, 4, 1, 1, -1, -1, 0, -1, 0}},
      {7, u"ブレイクスピア", {0, 2, 3, 0, 0, 21, 1, 2, 13, 559, -1, 0, -1, 0}},
      {29, u"ライズフォール", {1, 0, 3, 0, 3, 0, 0, 1, 3, 620, 621, 2, -1, 0}},
      {3, u"パワーアップ", {0, 1, 2, 0, 13, 2, 1, 0, 1, 1, -1, 0, -1, 0}},
      {560, u"パワーアップ", {0, 1, 2, 0, 13, 2, 1, 0, 2, 1, -1, 0, -1, 0}},
      {360, u"アタックシープ", {0, 0, 1, 0, 0, 21, 1, 0, 6, -1, -1, 0, -1, 0}},
      {380, u"予備", {0, 0, 1, 0, 0, 0, 1, 0, 0, -1, -1, 0, -1, 0}},
      {660, u"様子をみている", {4, 2, 0, 0, 13, 2, 1, 0, 0, -1, 63, 0, -1, 0}},
      {661, u"裁きの光", {4, 2, 0, 0, 0, 21, 1, 0, 100, -1, -1, 0, -1, 0}},
      {672, u"三連撃", {4, 2, 0, 0, 3, 0, 3, 0, 40, -1, -1, 0, -1, 0}},
  };
  for (const auto& [card, name, values] : cases) {
    const auto& r = RowOf(card);
    EXPECT_EQ(GetCardName(card, 0), name);
    EXPECT_THAT(values, ElementsAre(r.rank, r.cost, r.levels, r.magic, r.kind, r.target, r.hits,
                                    r.power_per_level, r.power, r.effect_a, r.effect_b, r.param1,
                                    r.param2, r.param3))
        << card;
  }
  // The name table keeps a name in two parts, which are checked apart here.
  for (const auto& [card, first, second] :
       {std::tuple{56, u"ラスト", u"ピリオド"}, {328, u"終焉を", u"告げる鐘"}}) {
    EXPECT_THAT(GetCardNameTable(card), ElementsAre(first, second));
    EXPECT_EQ(RowOf(card).cost, 20);
  }
}

TEST_F(CardCostTest, HitsAreWorkedOutFromWhatTheEffectCounts) {
  sint_set(app.scr_hensu, var::kGold, 1234);
  EXPECT_EQ(SklKougekiKaisuuGet(game, 59, 0, 0, 0, true, false, kNoSlot, false), 4);
  SetHand({kAllMana});
  // kAllMana makes two hits for each point of its cost, so the slot's cost of 3 gives six.
  app.tefuda_card_cost_tbl[0] = 3;
  EXPECT_EQ(SklKougekiKaisuuGet(game, kAllMana, 0, 0, 0, true, true, 0, false), 6);
  // `btl_ply_max` is the first index past the party. Neither it nor kNoBattler may be used to look
  // up a member, so the count is 0.
  for (const int nobody_of_the_party : {kNoBattler, int{app.btl_ply_max}}) {
    EXPECT_EQ(SklKougekiKaisuuGet(game, kAllMana, 0, nobody_of_the_party, 0, true, true, 0, false),
              0)
        << nobody_of_the_party;
  }
  // With the last argument true the count comes from `keep_cost`, 2 points and so four hits, and
  // not from the 3 that the slot still holds.
  app.keep_cost = 2;
  EXPECT_EQ(SklKougekiKaisuuGet(game, kAllMana, 0, 0, 0, false, true, 0, true), 4);
  // Without a slot and without the kept cost there is nothing to count. The lists get a mark for
  // variable hits instead of this zero.
  EXPECT_EQ(SklKougekiKaisuuGet(game, kAllMana, 0, 0, 0, true, false, kNoSlot, false), 0);
  EXPECT_EQ(ListedHits(game, kAllMana, 0, 0), kVariableHits);
  EXPECT_EQ(SklKougekiKaisuuGet(game, 40, 0, 0, 1, true, false, kNoSlot, false), 3);
  // Outside a battle the hits that depend on gold are not counted, though the gold is still there.
  app.battle_flg = false;
  EXPECT_EQ(SklKougekiKaisuuGet(game, 59, 0, 0, 0, true, false, kNoSlot, false), 0);
  // The last argument asks for the highest level: with three levels that is 2, so the power is 1 +
  // 2 × 1 = 3, while the four hits do not grow.
  const CardData collected = GetZukanCardData(game, 14, true);
  EXPECT_EQ(collected.lv, 2);
  EXPECT_EQ(collected.power, 3);
  EXPECT_EQ(collected.atkNum, 4);
}

TEST_F(CardCostTest, FlagsOverrideTheDeltaButInTheLists) {
  // A PileCard here lists id, level, cost change, power change and flags. kSweep costs 2, so +3
  // gives 5 and -3 stops at 0; either flag sets the cost whatever the change is. kDig's level
  // counts in the lists as well, and kAllMana costs the member's whole 3 mana.
  const struct {
    PileCard card;
    int cost, in_list;
  } cases[] = {
      {{kSweep, 0, 3}, 5, 2},
      {{kSweep, 0, -3}, 0, 2},
      {{kSweep, 0, 3, 0, card_flg::kFreeThisTurn}, 0, 2},
      {{kSweep, 0, 3, 0, card_flg::kCostsOne}, 1, 2},
      {{kDig, 1}, 0, 0},
      {{kAllMana}, 3, 3},
  };
  for (const auto& [card, cost, in_list] : cases) {
    Hand(game).Put(0, card);
    // HandCardCost looks at the current step, so the same hand card is asked for twice: first in
    // the command step, then in a list.
    app.btl_pha = BattleStep::kCommand;
    EXPECT_EQ(HandCardCost(game, 0), cost) << card.id;
    app.btl_pha = BattleStep::kDeckViewer;
    EXPECT_EQ(HandCardCost(game, 0), in_list) << card.id;
  }
}

TEST_F(CardCostTest, ARelicDoublesOnlyTheChangesThatCardsMake) {
  GiveRelicWith(relic::kDoubleCardChanges);
  SetHand({kSweep});
  // The last argument tells whether a card makes the change. Here none does, so +1 stays +1 and
  // the cost is 3; the next call passes true, and -1 counts as -2.
  BtlTefudaCardCostChange(game, 0, 1, 0, false);
  EXPECT_EQ(HandCardCost(game, 0), 3);
  BtlTefudaCardCostChange(game, 0, -1, 0, true);
  EXPECT_EQ(app.tefuda_card_cost_tbl[0], 1);
  BtlTefudaCardCostChange(game, 0, -5, 0, true);
  // -5 doubled would take the cost far below zero; the stored change stops at -2, which brings
  // kSweep's cost of 2 to exactly 0.
  EXPECT_EQ(Hand(game)[0].cost_delta, -2);
  BtlTefudaCardPowerChange(game, 0, 6000, 0);
  // 6000 is doubled to 12000, and the stored change is cut so that base and change together stop
  // at 9999.
  EXPECT_EQ(RowOf(kSweep).power + Hand(game)[0].power_delta, 9999);
}

TEST_F(CardCostTest, QueuedCardsUseUpTheManaOfLaterOnes) {
  SetHand({kSweep, kSweep, kSlash});
  // The queued kSweep claims 2 of the 3 mana. What is left pays for kSlash but not for the second
  // kSweep, unless the check ignores the queue or the mana.
  QueueAutomaticUse(game, 0);
  const auto usable = [&](int slot, UseCheck check, bool after_queue) {
    return IsBtlSkillUseOK(game, 0, Hand(game).ids[slot], check, slot, kFirstEnemyArea,
                           after_queue);
  };
  EXPECT_TRUE(usable(2, UseCheck::kFull, true));
  EXPECT_FALSE(usable(1, UseCheck::kFull, true));
  EXPECT_TRUE(usable(1, UseCheck::kFull, false));
  EXPECT_TRUE(usable(1, UseCheck::kWithoutMana, true));
}

TEST_F(CardCostTest, ACardNeedsWhatItsEffectWorksOn) {
  SetHand({kDig, kChainThrow});
  const auto usable = [&](int slot) {
    return IsBtlSkillUseOK(game, 0, Hand(game).ids[slot], UseCheck::kFull, slot, kFirstEnemyArea,
                           false);
  };
  EXPECT_FALSE(usable(0));
  EXPECT_FALSE(usable(1));
  // Only the piles change between the two rounds of checks, so it was not the mana that refused
  // the cards: kDig needs a card in the graveyard and kChainThrow a chain card in the hand.
  Bury({kSlash});
  Hand(game).Put(2, {card_id::kChainWhip});
  EXPECT_TRUE(usable(0));
  EXPECT_TRUE(usable(1));
}

// A card that goes to the exile pile whenever it is played from the hand says so, and the mark
// stands on no other card; likewise the marks of the cards that can never be played and of those
// that stay in the hand.
TEST_F(CardCostTest, TheLabelsStandOnTheCardsThatTheyDescribe) {
  app.keep_cost = 1;
  int marked = 0;
  for (int card = 0; card < card_id::kFirstEnemySkill; ++card) {
    // Sheep cards and cards without description lines have no label to compare.
    if (IsSheepCard(card) || GetBtlCardSetumeiGyou(card) == 0) continue;
    std::u16string text;
    for (int line = 0; line < ISTR::kCardTextLines; ++line)
      text += GetBtlCardSetumei(game, card, line, 0, kNoCharacter, 0, kNoSlot);
    // The marks keep their "%" and digit in the finished text, because only the value codes are
    // filled in; the search must therefore include them.
    EXPECT_EQ(text.find(u"%1使用不可") != text.npos, RowOf(card).effect_b == effect::kUnplayable)
        << "card " << card;
    SetHand({card});
    // Runs what happens when the card is drawn into slot 0, which is where a card that stays gets
    // its kKept flag.
    BtlDrawCardKoukaChk(game, card, 0, false);
    const bool kept = (Hand(game).flags[0] & card_flg::kKept) != 0;
    EXPECT_EQ(text.find(u"%2保持") != text.npos || text.find(u"手札に残") != text.npos, kept)
        << "card " << card;
    // "…なら除外される" names a condition, "効果で除外される" another card's effect.
    const size_t told = text.find(u"除外される");
    // Taking the part from a view of `text` avoids a temporary string, which would be gone before
    // `before` is read.
    const std::u16string_view before =
        told == text.npos ? std::u16string_view() : std::u16string_view(text).substr(0, told);
    if (before.ends_with(u"なら")) continue;
    const bool says =
        text.find(u"%0除外") != text.npos || (told != text.npos && !before.ends_with(u"で"));
    // The draw check may have changed the hand, so the card is dealt anew before its exile is
    // asked for.
    SetHand({card});
    EXPECT_EQ(says, ExilesWhenPlayed(game, 0)) << "card " << card;
    marked += says;
  }
  // Guards against texts whose marks are no longer found, since the loop could then compare very
  // little.
  EXPECT_GT(marked, 50);
}

// Every way of asking for a list row reads the same row; the highest level shows the upgrade.
TEST_F(CardModelTest, AListRowShowsTheLevelItsListAsksFor) {
  ListData list(2);
  list.Add(14, 1, 0);
  list.Add(kPowerUp, 2, 0);
  struct Case {
    int mode, row, id, level, cost, power, hits;
  };
  // At the highest level card 14 shows level 2 with power 1 + 2 = 3, while kPowerUp appears as
  // card 560.
  for (const Case& c : {Case{CardMenuData::LIST_MODE_LVMAX, 0, 14, 2, 1, 3, 4},
                        {CardMenuData::LIST_MODE_LVMAX, 1, 560, 1, 1, 1, 0},
                        {CardMenuData::LIST_MODE_ZUKAN, 0, 14, 0, 1, 1, 4},
                        {CardMenuData::LIST_MODE_DECK, 1, kPowerUp, 0, 1, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " row " << c.row);
    ScrollData scroll;
    scroll.idx = c.row;
    // The overload without a mode argument reads it from here, so it must be set before the three
    // calls are compared.
    game.card_list_mode = c.mode;
    for (const CardData& shown :
         {GetCardData(game, c.mode, list, c.row), GetCardData(game, c.mode, list, scroll),
          GetCardData(game, list, scroll)}) {
      EXPECT_EQ(
          std::tuple(shown.cardID, shown.lv, shown.cost, shown.power, shown.atkNum, shown.addPower),
          std::tuple(c.id, c.level, c.cost, c.power, c.hits, 0));
    }
  }
  EXPECT_EQ(GetCharaMax(game), player_num_get(game));
}

// A replaced power stands for the base and the level of an attack card, in the hand or in use.
TEST_F(CardCostTest, AReplacedPowerStandsForTheBaseAndTheLevelOfAnAttackCard) {
  SetHand({kSlash});
  app.btl_ply_tefuda_card_lv_sub[0] = 1;
  const int levelled = GetBtlCardPower(game, 0, kSlash, 1, 0, kFoe);
  app.power_replace_flg = true;
  // The flag alone changes nothing: a slot marked kNoReplacement keeps its levelled power.
  app.power_replace_tbl[0] = kNoReplacement;
  EXPECT_EQ(GetBtlCardPower(game, 0, kSlash, 1, 0, kFoe), levelled);
  app.power_replace_tbl[0] = 20;
  const int replaced = GetBtlCardPower(game, 0, kSlash, 1, 0, kFoe);
  // Comparing the difference cancels whatever else adds to the power: 20 takes the place of 8 + 2,
  // a gain of 10.
  EXPECT_EQ(replaced - levelled, 20 - (8 + 2));
  // A card in use has no slot to look up in the table, so its replacement is read from
  // `tefudaReplaceKeep`.
  app.tefudaReplaceKeep = 20;
  EXPECT_EQ(GetBtlCardPower(game, 0, kSlash, 1, kNoSlot, kFoe), replaced);
}

TEST(CardCounts, LevelledHitsAndFixedCosts) {
  constexpr int kRushSpear = 40;  // two hits, one more for each level
  // The two hits of the row and one for each of two levels make four; kSpear has two at the same
  // level.
  EXPECT_EQ(GetBtlCardDamCount(kRushSpear, 2), 2 + 2);
  EXPECT_EQ(GetBtlCardDamCount(kSpear, 2), 2);
  // 377 and 378 lie on either side of an edge: the cost of the first is fixed, that of the second
  // is not.
  for (const auto& [card, fixed] : {std::pair{328, true},
                                    {106, true},
                                    {360, true},
                                    {377, true},
                                    {378, false},
                                    {kSlash, false}}) {
    EXPECT_EQ(IsNotCostChangeCard(card), fixed) << card;
  }
}

}  // namespace
}  // namespace cathedrion
