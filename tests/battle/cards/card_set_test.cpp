#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "battle/cards/card_fixture.h"
#include "battle/cards/card_model.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/card_draw.h"
#include "data/card_tables.h"
#include "data/table_types.h"
#include "economy/currencies.h"
#include "shell/packed_values.h"
#include "shell/vocabulary/variables.h"

namespace cathedrion {
namespace {

// Plays the cards as they are written, from the hand, in a battle that meets most conditions;
// a card that asks for more finds it arranged for it.
class CardSetTest : public BattleTest {
 protected:
  static constexpr int kEnemyHp = 900, kMemberHp = 30;
  static constexpr int kDash = 10;      // draws one card
  static constexpr int kDearCard = 56;  // costs 20
  static constexpr int kUnplayable = 289;
  static constexpr int kKeptCard = 317;  // stays in the hand

  CardSetTest() {
    StartBattle({{.agility = 30}, {}, {}}, std::vector<Foe>(3, {.hp = kEnemyHp, .gold = 40}));
    RunToCommand();
    SetDeck({kSlash, kSweep, card_id::kChainWhip, kPowerUp, kSlash, kSpear, kSlash});
    Graveyard(game).Clear();
    for (const int card : {kSlash, kSweep, card_id::kChainWhip}) Graveyard(game).Append({card});
    for (const int member : {0, 1, 2})
      app.btl_chr_hp[member] = app.btl_chr_hp_write[member] = kMemberHp;
    app.btl_ply_mana[0] = 9;
    hen_gold_add(game, 123);
    *start_ = app;
  }

  // Returns false if the card cannot be used here. A card that can never be used is drawn by
  // another, which is when it acts.
  bool Play(int base_card, int level, const std::function<void(int)>& before_use = {}) {
    app = *start_;
    int card = GetCardID(base_card, level);
    SetHand({card, kSlash, card_id::kChainWhip, kSweep});
    if (RowOf(card).effect_b == effect::kUnplayable) {
      Deck(game).Insert(0, {.id = card, .level = level});
      SetHand({kDash, kSlash, card_id::kChainWhip, kSweep});
      card = kDash, level = 0;
    }
    if (const auto arrange = arrangements_.find(base_card); arrange != arrangements_.end()) {
      arrange->second(card);
    }
    app.btl_ply_tefuda_card_lv_sub[0] = level;
    if (HasAnyEffect(card, {effect::kStrengthWhileHeld, effect::kBeastWhileHeld}))
      BtlDrawCardKoukaChk(game, card, 0, false);  // which is when it gives its strength
    return UseFirstCard(
        card, app.btl_chr_area[kFoe],
        [&] {
          if (before_use) before_use(card);
        },
        [&](int frame) { AnswerPick(frame); });
  }

  // Taps each slot twice in turn, or the list's button.
  void AnswerPick(int frame) {
    using enum BattleStep;
    if (IsStepAmong(app.btl_pha, {kDiscardChoice, kCardChoice}))
      app.joyTrg = app.joyOldOffTrg = KeyBit(KEY_DIR_1 + frame / 2 % kHandSlots);
    if (IsStepAmong(app.btl_pha, {kGraveyardSkillList, kDeckSkillList}))
      app.joyTrg = app.joyOldOffTrg = _KEY_DIR_20;
  }

  void SetHp(int battler, int hp) { app.btl_chr_hp[battler] = app.btl_chr_hp_write[battler] = hp; }
  int MostHp(int battler) const { return app.btl_chr_hp_max[battler]; }

  void EmptyHandBut(int kept) {
    for (int slot = 0; slot < kHandSlots; ++slot) {
      if (slot != kept) Hand(game).Take(slot);
    }
  }

  // The card in slot 0 and others after it.
  std::function<void(int)> HandWith(std::vector<PileCard> others) {
    return [this, others](int card) {
      SetHand({card});
      for (int slot = 1; const PileCard& other : others) Hand(game).Put(slot++, other);
    };
  }

  // What each card that asks more of the battle finds; it is in hand slot 0.
  const std::map<int, std::function<void(int)>> arrangements_ = {
      {kDearCard, [&](int) { app.btl_ply_mana[0] = 30; }},
      {100, [&](int) { app.keep_use_hp_num = 5; }},
      {124, [&](int) { app.btl_chr_hp[0] = app.btl_chr_hp_write[0] = 10; }},
      {126, [&](int) { app.oldSelectSkillIdx = card_id::kChainWhip; }},
      {127, HandWith({{kSlash}, {kSlash}, {kSlash}})},
      {128, [&](int) { app.turn_use_card_num = 3; }},
      {135, [&](int card) { SetHand(std::vector(kHandSlots, card)); }},
      {55, [&](int) { app.btl_chr_pos[0] = battle_row::kMiddle; }},
      {153, [&](int) { app.btl_chr_pos[0] = battle_row::kMiddle; }},
      {169, HandWith({{kSlash}, {kDearCard}})},
      {178, [&](int) { ExilePile(game).Append({kSlash}); }},
      {180, HandWith({{.id = kSlash, .cost_delta = 1}})},
      {182, [&](int) { app.turn_jyogai_card_num = 2; }},
      {188, [&](int) { Inflict(kFoe, param_change::kStrengthDown, 2); }},
      {192, [&](int) { Inflict(kFoe, param_change::kSpeedDown, 2); }},
      {203, HandWith({{kAllMana}, {kAllMana}})},
      {205, HandWith({{.id = kSlash, .power_delta = -8}})},
      {233, [&](int) { app.btl_chr_pos[0] = battle_row::kMiddle; }},
      {248, [&](int) { Inflict(kFoe, param_change::kPoison, 3); }},
      {253, [&](int) { Inflict(0, param_change::kPoison, 4); }},
      {263, [&](int) { app.btl_chr_hp[1] = app.btl_chr_hp_write[1] = 1; }},
      {267, [&](int) { BtlDeathSet(game, 2, knock_out::kOrdinary); }},
      {269, [&](int) { app.keep_bochi_add_card_idx = Graveyard(game).size() - 1; }},
      {285, HandWith({{card_id::kPairFirst}, {card_id::kPairSecond}})},
      {296, HandWith({{kUnplayable}, {kSlash}})},
      {309, [&](int) { BtlShieldAdd(game, 0, 5); }},
      {316, HandWith({{.id = kKeptCard, .flags = card_flg::kKept}})},
      {318, HandWith({{kPowerUp}})},
      {319, HandWith({{kSlash}, {kSlash}, {kSlash}})},
      {322, [&](int) { app.use_skill_awa_num = 2; }},
      {327, [&](int) { app.btl_chr_hp[kFoe] = app.btl_chr_hp_write[kFoe] = 20; }},
      {328, [&](int) { app.btl_ply_mana[0] = 30; }},
      {333, [&](int) { app.skl_combo_num = 7; }},
      {339, [&](int) { SetHp(0, 1); }},
      {343, HandWith({{kUnplayable}, {kSlash}})},
      {347, [&](int) { ChangeParameter(game, 0, param_change::kStrengthUp, 1, 0); }},
      {376, [&](int) { BtlDeathSet(game, 2, knock_out::kOrdinary); }},
  };

  template <typename Check>
  void ForEveryCard(Check check) {
    for (int card = 0; card <= card_id::kLastSheep; ++card) {
      for (int level = 0; level < RowOf(card).levels; ++level) {
        SCOPED_TRACE(testing::Message() << "card " << card << " at level " << level);
        check(card, level);
      }
    }
  }

 private:
  std::unique_ptr<GameLib> start_ = std::make_unique<GameLib>();
};

TEST_F(CardSetTest, EveryCardIsPlayedAndEndsItsAction) {
  ForEveryCard([&](int card, int level) {
    EXPECT_TRUE(Play(card, level)) << "its condition is not met";
    EXPECT_LE(GetBtlAllCardNum(game), kPileSize);
  });
}

// The number that the battle panel writes for "%D", read from the line that holds it.
std::optional<int> ShownPower(gameSystem& game, int card, int level) {
  for (int line = 0; line < ISTR::kCardTextLines; ++line) {
    const std::u16string_view written = ISTR::skill_setumei_tbl[ISTR::kCardTextLines * card + line];
    const size_t at = written.find(u"%D");
    if (at == std::u16string_view::npos) continue;
    const std::u16string shown =
        GetBtlCardSetumei(game, card, line, level, GetCharaID(game, 0), 0, 0);
    int number = 0, sign = 1;
    for (size_t i = at; i < shown.size(); ++i) {
      if (shown[i] == u'－' && i == at) {
        sign = -1;
      } else if (shown[i] >= u'０' && shown[i] <= u'９') {
        number = number * 10 + (shown[i] - u'０');
      } else {
        break;
      }
    }
    return sign * number;
  }
  return std::nullopt;
}

// What a rule adds to each hit beyond the number shown, worked out from the row as its text states
// it: the panel leaves these rules out of its number, or counts what the card changes by being
// played.
int RuleAddition(gameSystem& game, int card) {
  const auto& app = game.gameLibWork;
  const GDAT::CardRow& row = RowOf(card);
  // A coin card counts itself once it lies in the graveyard.
  if (row.effect_a == effect::kPowerPerCoinCard && IsListed(GDAT::skillZeniNoTbl, card))
    return row.param1;
  // The strength that the card lends while it is held goes with it.
  if (HasAnyEffect(card, {effect::kStrengthWhileHeld, effect::kBeastWhileHeld}))
    return -std::clamp<int>(app.btl_chr_add_str[0], 0, row.param1);
  switch (row.effect_a) {
    case effect::kPowerByCharacterLevel: {
      const int level = app.scr_hensu[var::kLevel + GetCharaID(game, 0)] + 1;  // as shown, from 1
      return std::min<int>(row.param1 * level, row.param3);
    }
    // A share of the power before the card's levels.
    case effect::kPowerOpeningCombo:
      return app.skl_combo_draw_num == 0 ? row.power * row.param1 / 100 : 0;
    default: return 0;
  }
}

// In the battle's plain state, before anything has changed the numbers. The cards that grow by what
// they find as they act find nothing, and those whose rule the panel leaves out add what the rule
// states.
TEST_F(CardSetTest, TheNumberShownIsTheNumberApplied) {
  const std::map<int, std::function<void()>> finding_nothing = {
      {52, [&] { EmptyHandBut(0); }},
      {112, [&] { SetHp(0, MostHp(0)); }},
      {113, [&] { sint_set(app.scr_hensu, var::kPlayCounterI, 100), Graveyard(game).Clear(); }},
      {117, [&] { Deck(game).Clear(), Graveyard(game).Clear(); }},
      {120, [&] { SetHp(0, MostHp(0)); }},
      {196, [&] { EmptyHandBut(0), Hand(game).Put(1, {.id = kSlash, .power_delta = -8}); }},
  };
  int checked = 0;
  ForEveryCard([&](int base_card, int level) {
    const int card = GetCardID(base_card, level);
    const GDAT::CardRow& row = RowOf(card);
    const bool shields = row.effect_a == effect::kShield || row.effect_a == effect::kSelfShield;
    if (!IsAttackCard(card) && row.kind != card_kind::kHeal && !shields) return;
    if (HasEffect(card, effect::kSlayWeaker)) return;  // it kills outright
    std::optional<int> shown;
    int hits = 0;
    std::array<int, kFoe + 3> hp_before{};
    Play(base_card, level, [&](int played) {
      // Enemies of a special battle are never knocked out, so the chance to do it cannot hide the
      // damage.
      if (HasAnyEffect(played, {effect::kKnockOut, effect::kKnockOutElement})) {
        app.normalBtlMode = false;
      }
      if (const auto empty = finding_nothing.find(base_card); empty != finding_nothing.end()) {
        empty->second();
        app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
      }
      shown = ShownPower(game, played, level);
      if (shown) *shown += RuleAddition(game, played);
      hits = SklKougekiKaisuuGet(game, played, 0, 0, level, true, true, 0, false);
      for (int battler = 0; battler < std::ssize(hp_before); ++battler)
        hp_before[battler] = app.btl_chr_hp[battler];
    });
    if (shown && IsAttackCard(card)) {
      int dealt = 0, most = 0;
      for (int foe = kFoe; foe < kFoe + 3; ++foe) {
        dealt += hp_before[foe] - app.btl_chr_hp[foe];
        most = std::max(most, hp_before[foe] - app.btl_chr_hp[foe]);
      }
      // A won gamble sets the hits.
      if (HasEffect(card, effect::kGambleHits) && most != *shown * hits) hits = row.param1;
      if (row.effect_a == effect::kHitsMayMiss) {
        // Each hit that lands deals the shown number; the others deal nothing.
        EXPECT_EQ(most % std::max(*shown, 1), 0) << most << " from hits of " << *shown;
        EXPECT_LE(most, *shown * hits);
      } else if (row.kind == card_kind::kRandomHits || row.kind == card_kind::kRandomMagicHits) {
        EXPECT_EQ(dealt, *shown * hits);
      } else {
        EXPECT_EQ(most, *shown * hits);
      }
    }
    if (shown && row.kind == card_kind::kHeal) {
      int most = 0;
      for (int member = 0; member < 3; ++member)
        most = std::max(most, app.btl_chr_hp[member] - hp_before[member]);
      EXPECT_EQ(most, *shown);
    }
    if (shields) {
      EXPECT_EQ(app.btl_chr_shield[0], row.param1) << "shown in the text as written";
    }
    ++checked;
  });
  EXPECT_GT(checked, 200);
}

// A face shows the power that the card has where it stands, in the hand: the coin rain counts the
// coin cards in the graveyard, where it lies itself once it is played, and the poison ring counts
// the strength that it lends its holder only while it is held.
TEST_F(CardSetTest, AFaceShowsThePowerOfTheCardInTheHand) {
  constexpr int kCoinRain = 50, kPoisonRing = 243;
  struct Case {
    int card;
    std::function<void()> arrange;
    int shown;
    int dealt;
  };
  const GDAT::CardRow& rain = RowOf(kCoinRain);
  const GDAT::CardRow& ring = RowOf(kPoisonRing);
  const std::vector<Case> cases = {
      {kCoinRain,
       [&] {
         Graveyard(game).Append({GDAT::skillZeniNoTbl[0]});
         Graveyard(game).Append({GDAT::skillZeniNoTbl[1]});
       },
       rain.power + 2 * rain.param1, rain.power + 3 * rain.param1},
      {kPoisonRing, [] {}, ring.power + ring.param1, ring.power},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "card " << test.card);
    std::optional<int> shown;
    int hp = 0;
    ASSERT_TRUE(Play(test.card, 0, [&](int played) {
      test.arrange();
      shown = ShownPower(game, played, 0);
      hp = app.btl_chr_hp[kFoe];
    }));
    EXPECT_EQ(shown, test.shown);
    EXPECT_EQ(hp - app.btl_chr_hp[kFoe], test.dealt);
  }
}

// The rules that multiply or replace a card's power work on its power before upgrades, and the
// levels add their own power after them, as the texts of these cards say.
TEST_F(CardSetTest, PowerRulesWorkOnThePowerBeforeUpgrades) {
  constexpr int kLevel = 2;
  struct Case {
    int card;
    std::function<void()> arrange;
    std::function<int(int base)> before_upgrades;
  };
  const std::vector<Case> cases = {
      {58,
       [&] {
         BtlDeathSet(game, kFoe + 1, knock_out::kOrdinary);
         BtlDeathSet(game, kFoe + 2, knock_out::kOrdinary);
       },
       [](int) { return RowOf(58).param3; }},
      {112, [&] { SetHp(0, 5); },
       [&](int base) { return base + base * (MostHp(0) - 5) / MostHp(0); }},
      {113, [&] { sint_set(app.scr_hensu, var::kPlayCounterI, 150), Graveyard(game).Clear(); },
       [](int base) { return base * 150 / 100; }},
      {128, [&] { SetHp(0, 1); }, [](int base) { return base * RowOf(128).param3; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "card " << test.card);
    const GDAT::CardRow& row = RowOf(test.card);
    int hp = 0;
    ASSERT_TRUE(Play(test.card, kLevel, [&](int) {
      test.arrange();
      hp = app.btl_chr_hp[kFoe];
    }));
    EXPECT_EQ(hp - app.btl_chr_hp[kFoe],
              test.before_upgrades(row.power) + kLevel * row.power_per_level);
  }
}

// 見切り返し grows by the user's level as the member's status shows it, up to its most.
TEST_F(CardSetTest, ThePowerThatGrowsWithTheLevelStopsAtItsMost) {
  constexpr int kReadAndReturn = 36;
  const GDAT::CardRow& row = RowOf(kReadAndReturn);
  ASSERT_EQ(row.effect_a, effect::kPowerByCharacterLevel);
  std::optional<int> first_shown;
  for (const int shown_level : {1, 4, row.param3 / row.param1, 40}) {
    SCOPED_TRACE(shown_level);
    int shown = 0, hp = 0;
    Play(kReadAndReturn, 0, [&](int played) {
      app.scr_hensu[var::kLevel + GetCharaID(game, 0)] = shown_level - 1;
      shown = ShownPower(game, played, 0).value_or(0);
      hp = app.btl_chr_hp[kFoe];
    });
    if (!first_shown) first_shown = shown;
    EXPECT_EQ(shown, *first_shown) << "the panel shows the power without the rule";
    EXPECT_EQ(hp - app.btl_chr_hp[kFoe],
              shown + std::min<int>(row.param1 * shown_level, row.param3));
  }
}

// The cards of the kinds that few rows carry, played from the hand: what their texts promise shows
// on the battlers or in what may be played next.
TEST_F(CardSetTest, TheRarerKindsDoWhatTheirTextsSay) {
  constexpr int kBackFromTheBrink = 339, kPastTheLimit = 340, kWaterMirror = 336;
  constexpr int kLastPride = 346, kTwilightSong = 347, kAllRoundStance = 57;
  constexpr int kRallyUpgraded = 574;
  struct Case {
    int card;
    std::function<void()> arrange;
    std::function<void()> check;
  };
  const auto usable = [&](int member, int card) {
    return IsBtlSkillUseOK(game, member, card, UseCheck::kConditions, 0, app.btl_chr_area[member],
                           false);
  };
  const auto at_the_limit = [&](int member) {
    EXPECT_EQ(app.btl_chr_add_str[member], param_change::kLimit);
    EXPECT_EQ(app.btl_chr_add_agl[member], param_change::kLimit);
  };
  const std::vector<Case> cases = {
      {kAllRoundStance,
       {},
       [&] {
         EXPECT_TRUE(usable(0, kAllRoundStance));
         BtlDeathSet(game, 1, knock_out::kOrdinary);
         EXPECT_TRUE(usable(0, kAllRoundStance)) << "a fallen neighbour still stands beside";
         app.btl_chr_area[0] = 0, app.btl_chr_area[1] = 3, app.btl_chr_area[2] = 5;
         EXPECT_FALSE(usable(0, kAllRoundStance)) << "only with an ally beside the user";
       }},
      {kWaterMirror,
       {},
       [&] {
         for (const int member : {0, 1, 2})
           EXPECT_TRUE(app.btl_chr_flg[member] & chr_flg::kReflect) << "member " << member;
         EXPECT_FALSE(usable(0, kWaterMirror)) << "once for each member";
         EXPECT_TRUE(usable(1, kWaterMirror));
       }},
      {kBackFromTheBrink,
       [&] {
         Inflict(0, param_change::kPoison, 3);
         app.btl_chr_flg[0] |= chr_flg::kReflect;
       },
       [&] {
         EXPECT_EQ(app.btl_chr_hp[0], app.btl_chr_hp_max[0]);
         EXPECT_FALSE(app.btl_chr_stat[0] & ailment::kPoison);
         EXPECT_FALSE(app.btl_chr_flg[0] & chr_flg::kReflect) << "the ward takes its place";
         EXPECT_EQ(BtlDamageReqCtrl_O(game, 0, -10, 0, damage_kind::kPlain), 0);
         EXPECT_FALSE(usable(0, kBackFromTheBrink)) << "only with 1 HP";
       }},
      {kPastTheLimit,
       {},
       [&] {
         at_the_limit(0);
         EXPECT_EQ(app.btl_chr_hp[0], 1);
       }},
      {kLastPride,
       {},
       [&] {
         at_the_limit(0);
         EXPECT_TRUE(app.nonDeathFlg[0]) << "acts once more when it falls";
         EXPECT_EQ(app.btl_chr_hp[0], kMemberHp);
       }},
      {kRallyUpgraded,
       {},
       [&] {
         for (const int member : {0, 1, 2}) {
           EXPECT_EQ(app.btl_chr_add_str[member], 2) << "member " << member;
           EXPECT_EQ(app.btl_chr_shield[member], 3) << "member " << member;
         }
       }},
      {kTwilightSong,
       {},
       [&] {
         for (const int member : {1, 2}) {
           EXPECT_EQ(app.btl_chr_add_str[member], 1) << "member " << member;
           EXPECT_EQ(app.btl_chr_add_agl[member], 1) << "member " << member;
         }
         BtlStatFlgSet(game, 0, ailment::kAnyUp, bit_change::kClear);
         EXPECT_FALSE(usable(0, kTwilightSong)) << "only for a raised user";
         ChangeParameter(game, 0, param_change::kSpeedUp, 1, 0);
         EXPECT_TRUE(usable(0, kTwilightSong));
         BtlDeathSet(game, 1, knock_out::kOrdinary);
         BtlDeathSet(game, 2, knock_out::kOrdinary);
         EXPECT_FALSE(usable(0, kTwilightSong)) << "only beside another living member";
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "card " << test.card);
    ASSERT_TRUE(Play(test.card, 0, [&](int) {
      if (test.arrange) test.arrange();
    }));
    test.check();
  }
}

// The cards that spend, risk or restore hit points, each played once from the hand as the player
// would, and judged by what the battle shows afterwards.
TEST_F(CardSetTest, HitPointCardsDoWhatTheirTextsSay) {
  std::array<int, kFoe + 3> hp_before{};
  const auto dealt = [&] { return hp_before[kFoe] - app.btl_chr_hp[kFoe]; };
  const auto healed = [&](int member) { return app.btl_chr_hp[member] - hp_before[member]; };
  const auto wounded = [&](int power, int hp) {
    return power + power * (MostHp(0) - hp) / MostHp(0);
  };
  struct Case {
    const char* what;
    int card;
    std::function<void()> arrange;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"lost hit points raise the power of a blow on every enemy", 120, [&] { SetHp(0, 10); },
       [&] { EXPECT_EQ(dealt(), wounded(12, 10)); }},
      {"so do wounds, for a single blow", 112, [&] { SetHp(0, 5); },
       [&] { EXPECT_EQ(dealt(), wounded(7, 5)); }},
      {"at 1 HP the scythe strikes three times as hard", 128, [&] { SetHp(0, 1); },
       [&] { EXPECT_EQ(dealt(), 60); }},
      {"at 2 HP it does not", 128, [&] { SetHp(0, 2); }, [&] { EXPECT_EQ(dealt(), 20); }},
      {"the user's hit points are added to the blow", 106, [&] { SetHp(0, 25); },
       [&] { EXPECT_EQ(dealt(), 10 + 25); }},
      {"with no enemy felled yet, the dance of the dead has no power", 113,
       [&] { Graveyard(game).Clear(); }, [&] { EXPECT_EQ(dealt(), 1); }},
      {"every enemy felled adds a percent, up to the cap", 113,
       [&] { sint_set(app.scr_hensu, var::kPlayCounterI, 150), Graveyard(game).Clear(); },
       [&] { EXPECT_EQ(dealt(), 14 * 150 / 100); }},
      {"beyond the cap it grows no more", 113,
       [&] { sint_set(app.scr_hensu, var::kPlayCounterI, 900), Graveyard(game).Clear(); },
       [&] { EXPECT_EQ(dealt(), 14 * 2); }},
      {"the rewinding takes the last card back and is exiled", 126, [] {},
       [&] {
         EXPECT_EQ(std::ranges::count(Hand(game).ids, card_id::kChainWhip), 2);
         EXPECT_EQ(ExilePile(game).cards().back(), 126);
       }},
      {"the mimicry heals a fifth of its user's hit points", 107,
       [&] { SetHp(0, 10), SetHp(1, 10); },
       [&] {
         EXPECT_EQ(healed(0), MostHp(0) * 20 / 100);
         EXPECT_EQ(healed(1), 0);
       }},
      {"a friend brings its user back with half its hit points, and befriends it", 125, [] {},
       [&] {
         EXPECT_TRUE(app.btl_chr_flg[0] & chr_flg::kComesBack);
         EXPECT_EQ(app.btl_chr_rerays_value[0], 50);
         EXPECT_TRUE(app.btl_chr_flg3[0] & chr_flg3::kFriendship);
       }},
      {"the raising of the dead revives the fallen and makes the living whole", 133,
       [&] {
         SetHp(0, 3), SetHp(1, 3);
         Inflict(1, param_change::kPoison, 3);
         ASSERT_TRUE(app.btl_chr_stat[1] & ailment::kPoison);
         BtlDeathSet(game, 2, knock_out::kOrdinary);
       },
       [&] {
         EXPECT_EQ(app.btl_chr_hp[0], MostHp(0));
         EXPECT_EQ(app.btl_chr_hp[1], MostHp(1));
         EXPECT_FALSE(app.btl_chr_stat[1] & ailment::kPoison);
         EXPECT_EQ(app.btl_chr_hp[2], MostHp(2) / 2);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    ASSERT_TRUE(Play(test.card, 0, [&](int) {
      test.arrange();
      for (int battler = 0; battler < std::ssize(hp_before); ++battler)
        hp_before[battler] = app.btl_chr_hp[battler];
    }));
    test.check();
  }

  // A friend played again by a user that will come back still befriends it.
  const auto marked_to_come_back = [&](int) {
    app.btl_chr_flg[0] |= chr_flg::kComesBack;
    app.btl_chr_rerays_value[0] = 50;
  };
  SetHand({125});
  marked_to_come_back(125);
  EXPECT_TRUE(IsBtlSkillUseOK(game, 0, 125, UseCheck::kFull, 0, app.btl_chr_area[kFoe], false));
  ASSERT_TRUE(Play(125, 0, marked_to_come_back));
  EXPECT_TRUE(app.btl_chr_flg3[0] & chr_flg3::kFriendship);
  EXPECT_EQ(app.btl_chr_rerays_value[0], 50);
}

// Back from the brink keeps its user from harm until its next turn, and once upgraded until the
// turn after that: the enemy's blows land only then.
TEST_F(CardTest, BackFromTheBrinkWardsOffHarmForItsTurns) {
  constexpr int kBackFromTheBrink = 339;
  struct Case {
    int level;
    int turns_unharmed;
  };
  for (const Case& test : {Case{0, 1}, Case{1, 2}}) {
    SCOPED_TRACE(testing::Message() << "level " << test.level);
    StartBattle({{.hp = 200}}, {{.hp = 9999}});
    SetDeck(std::vector(10, kSlash));
    RunToCommand();
    app.btl_chr_hp[0] = app.btl_chr_hp_write[0] = 1;
    SetHand({GetCardID(kBackFromTheBrink, test.level)});
    app.btl_ply_tefuda_card_lv_sub[0] = test.level;
    app.tefudaIdx = 0;
    ASSERT_TRUE(BtlUseCardRequest(game, app.btl_chr_area[0], false));
    RunUntil(BattleStep::kTurnStart);
    RunToCommand();
    ASSERT_EQ(app.btl_chr_hp[0], 200);
    for (int turn = 0; turn < test.turns_unharmed; ++turn) {
      EndTurn();
      EXPECT_EQ(app.btl_chr_hp[0], 200) << "after turn " << turn;
    }
    EndTurn();
    EXPECT_LT(app.btl_chr_hp[0], 200);
  }
}

}  // namespace
}  // namespace cathedrion
