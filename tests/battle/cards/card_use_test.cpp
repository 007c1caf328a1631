#include <algorithm>
#include <tuple>

#include "battle/cards/card_faces.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/pile_viewers.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/card_choice.h"
#include "battle/cards/use/discard_choice.h"
#include "battle/cards/use/graveyard_triggers.h"
#include "battle/cards/use/hand_input.h"
#include "battle/cards/use/targeting.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/status_bits.h"
#include "battle/hud/menu_layer.h"
#include "card_fixture.h"
#include "economy/secret_room.h"
#include "effects/effect_ids.h"
#include "effects/effect_state.h"
#include "effects/queues.h"
#include "engine/system/input.h"
#include "labyrinth/rewards/gain_requests.h"
#include "shell/game_step.h"

namespace cathedrion {
namespace {

using ::testing::ElementsAre;

class CardUseTest : public CardTest {
 protected:
  static int64_t KeyOf(int slot) { return _KEY_DIR_1 << slot; }

  void Swipe(int slot, int to_y, int frames = kCardGripFrames + 1) {
    game.touch_pos_x[0] = game.last_tap_x = 300;
    game.touch_pos_y[0] = game.last_tap_y = to_y;
    app.joyCnt = KeyOf(slot);
    BtlPlyCardUseCtrl(game);
    app.joyCnt = 0;
    for (int frame = 0; frame < frames; ++frame) BtlPlyCardUseCtrl(game);
    game.touch_pos_x[0] = game.touch_pos_y[0] = -1;
    BtlPlyCardUseCtrl(game);
  }

  // Plays a card as far as the step in which it waits for the player.
  void PlayUntil(int slot, BattleStep step) {
    ASSERT_TRUE(QueueAutomaticUse(game, slot));
    RunUntil(step);
    RunUntil([&] {
      return app.select_card_wait == 0 && app.deckWindowFadeInTime == 0 &&
             !IsHandInputBlocked(game);
    });
  }

  void Pick(int slot) {
    if (app.tefudaIdx != slot) Tap(KeyOf(slot));
    Tap(KeyOf(slot));
  }
};

TEST_F(CardUseTest, OnlyASwipeOutOfTheHandPlaysACard) {
  SetHand({kSlash, kSpear});
  Swipe(1, 200, 2);
  Swipe(1, 500);
  EXPECT_EQ(app.tefudaIdx, 1);
  EXPECT_EQ(app.btl_keep_use_card_idx, 0);
  Swipe(1, 200);
  ASSERT_EQ(app.btl_keep_use_card_idx, 1);
  EXPECT_EQ(app.btl_keep_card_data[0].card, kSpear);
  EXPECT_EQ(app.tefudaIdx, 0);
  Swipe(1, 200);
  EXPECT_EQ(app.btl_keep_use_card_idx, 1);
}

TEST_F(CardUseTest, ACardThatCannotBeUsedSlidesBack) {
  SetHand({kSweep});
  app.btl_ply_mana[0] = 1;
  Swipe(0, 200);
  EXPECT_EQ(app.btl_keep_use_card_idx, 0);
  EXPECT_EQ(app.btl_ply_card_move_time[0], kSlideBackFrames);
  EXPECT_FALSE(app.IsBtlTefudaDrag);
  EXPECT_EQ(Message(), u"このカードは現在使用できません");
}

// A card let go, over the hand or refused, slides back from the touch point less its grip, on the
// display and not on the design area: the margins of a wide or tall display are not taken off.
TEST_F(CardUseTest, ALetGoCardSlidesBackFromTheTouchPointOnTheDisplay) {
  game.screen_ofx = 72;
  game.screen_ofy = 10;
  for (const auto& [what, mana, to_y] :
       {std::tuple{"over the hand", 9, 560}, std::tuple{"not usable", 0, 200}}) {
    SCOPED_TRACE(what);
    SetHand({kSlash, kSweep});
    app.btl_ply_mana[0] = mana;
    Swipe(1, to_y);
    EXPECT_EQ(app.btl_keep_use_card_idx, 0);
    EXPECT_EQ(app.btl_ply_card_move_x[1], 300 - 50);
    EXPECT_EQ(app.btl_ply_card_move_y[1], to_y - 70);
    EXPECT_EQ(app.btl_ply_card_move_time[1], kSlideBackFrames);
  }

  game.last_tap_x = 600;
  game.last_tap_y = 400;
  app.btlCardTouchTime = kCardGripFrames;
  BtlCardDragBack(game, 0, true);
  EXPECT_EQ(app.btl_ply_card_move_x[0], 550);
  EXPECT_EQ(app.btl_ply_card_move_y[0], 330);

  // A card played to wait for its enemy starts from under the finger on the design area.
  app.sys_save[sys::kBattleSelection] = 1;
  SetHand({kSlash});
  app.btl_ply_mana[0] = 9;
  Swipe(0, 200);
  ASSERT_TRUE(app.isTargetSelectionMode);
  EXPECT_EQ(app.btl_ply_card_move_x[0], 300 - 72 - 50);
  EXPECT_EQ(app.btl_ply_card_move_y[0], 200 - 10 - 70);
}

TEST_F(CardUseTest, TheKeyCursorStopsOnTheChangeCommandAtEitherEnd) {
  SetHand({kSlash, kSpear});
  app.sys_save[sys::kKeyCursor] = 1;
  app.tefudaIdx = 0;
  const struct {
    int64_t key;
    int slot;
    bool on_change;
  } steps[] = {{_KEY_DIR_RIGHT, 1, false},
               {_KEY_DIR_RIGHT, 1, true},
               {_KEY_DIR_RIGHT, 0, false},
               {_KEY_DIR_LEFT, 0, true},
               {_KEY_DIR_LEFT, 1, false}};
  for (const auto& [key, slot, on_change] : steps) {
    app.joyCnt = key;
    BtlPlyCardUseCtrl(game);
    EXPECT_EQ(app.tefudaIdx, slot);
    EXPECT_EQ(app.isChangeActive, on_change);
  }
}

TEST_F(CardUseTest, ATapAimsAtTheNearestEnemyOrAtTheFrontOneUnderItsRelic) {
  const int enemy = app.btl_ply_max;
  app.btlEmyTapAreaDataMax = 0;
  EXPECT_EQ(GetTapNearEmyArea(game), kFirstEnemyArea);

  app.btlEmyTapPosData[0] = {100, 100};
  app.btlEmyTapPosData[1] = {300, 100};
  app.btlEmyTapAreaData[0] = 9;
  app.btlEmyTapAreaData[1] = 10;
  app.btlEmyTapAreaDataMax = 2;
  const struct {
    int x, y, area;
  } taps[] = {{290, 90, 10}, {120, 300, 9}, {200, 100, 9}, {3000, 100, kFirstEnemyArea}};
  for (const auto& [x, y, area] : taps) {
    game.last_tap_x = x;
    game.last_tap_y = y;
    EXPECT_EQ(GetTapNearEmyArea(game), area) << x << "," << y;
  }
  GiveRelicWith(relic::kFrontTargetOnly);
  EXPECT_EQ(GetTapNearEmyArea(game), app.btl_chr_area[enemy]);
}

TEST_F(CardUseTest, AUseIsPaidAndStaysTheCardInUseWhileOthersWait) {
  SetHand({kSweep, kSlash, kSpear});
  for (const int slot : {0, 1, 2}) QueueAutomaticUse(game, slot);
  BtlKeepUseCardCtrl(game);
  EXPECT_EQ(app.btl_ply_mana[0], 1);
  EXPECT_EQ(app.btl_chr_skill[0], kSweep);
  EXPECT_EQ(CardInUse(game), kSweep);
  EXPECT_EQ(app.btl_keep_card_data[0].card, kSlash);

  app.btl_ply_mana[0] = 0;
  BtlKeepUseCardCtrl(game);
  EXPECT_THAT(HandIds(), ElementsAre(kSlash, kSpear, kNoCard, kNoCard, kNoCard));
  EXPECT_EQ(app.btl_keep_use_card_idx, 0);
  EXPECT_EQ(Message(), u"使用できないカードがありました。");
}

// A queued row whose id has gone below zero stands for the first card of the table.
TEST_F(CardUseTest, AQueuedUseWithANegativeIdIsTheFirstCard) {
  static_assert(kSlash == 0);
  SetHand({kSlash});
  ASSERT_TRUE(QueueAutomaticUse(game, 0));
  app.btl_keep_card_data[0].card = -1;
  app.started_use.card = app.btl_chr_skill[0] = kSpear;
  BtlKeepUseCardCtrl(game);
  EXPECT_EQ(CardInUse(game), kSlash);
  EXPECT_EQ(app.btl_chr_skill[0], kSlash);
  EXPECT_EQ(app.btl_ply_mana[0], 2);
  EXPECT_THAT(HandIds(), ElementsAre(kNoCard, kNoCard, kNoCard, kNoCard, kNoCard));
}

// Kept at the head, the started use would be taken again by the next command step.
TEST_F(CardUseTest, AUseThatStartsDuringAnEnemyChoiceLeavesTheQueue) {
  SetHand({kSlash, kSpear});
  ASSERT_TRUE(QueueAutomaticUse(game, 0));
  ASSERT_TRUE(QueueAutomaticUse(game, 1));
  app.isTargetSelectionMode = true;
  BtlKeepUseCardCtrl(game);
  EXPECT_EQ(CardInUse(game), kSlash);
  ASSERT_EQ(app.btl_keep_use_card_idx, 1);
  EXPECT_EQ(app.btl_keep_card_data[0].card, kSpear);
  EXPECT_EQ(app.btl_keep_card_data[0].slot, 0);
}

// Only the player leaves the choice of an enemy: a card taken from the hand meanwhile leaves it
// open, and the use then confirmed finds no card to queue.
TEST_F(CardUseTest, AnEnemyChoiceWaitsForThePlayerWhenItsCardHasGone) {
  SetHand({kSlash, kSpear});
  app.tefudaIdx = 0;
  app.isTargetSelectionMode = true;
  Hand(game).Take(0);
  app.joyCnt = app.joyTrg = app.joyOldOffTrg = 0;
  for (int frame = 0; frame < 3; ++frame) BtlTargetSelectionCtrl(game);
  EXPECT_TRUE(app.isTargetSelectionMode);
  app.joyTrg = _KEY_DIR_SELECT;
  BtlTargetSelectionCtrl(game);
  EXPECT_FALSE(app.isTargetSelectionMode);
  EXPECT_EQ(app.btl_keep_use_card_idx, 0);
}

TEST_F(CardUseTest, ADiscardSaysWhyItRefusesACard) {
  SetHand({kChainThrow, kSlash, card_id::kChainWhip});
  PlayUntil(0, BattleStep::kDiscardChoice);
  Pick(0);
  EXPECT_EQ(Message(), u"「チェイン」と名の付くカードではないため、選択できません");
  EXPECT_EQ(app.btl_pha, BattleStep::kDiscardChoice);
  Pick(1);
  EXPECT_THAT(Ids(Graveyard(game).cards()), ElementsAre(kChainThrow, card_id::kChainWhip));
  EXPECT_EQ(app.btl_chr_skill[0], kChainThrow);
}

TEST_F(CardUseTest, AnAttackChosenForExileLeavesItsPowerBehind) {
  app.btl_ply_mana[0] = 9;
  SetHand({card_id::kExileAttack, kSweep, kSlash});
  PlayUntil(0, BattleStep::kDiscardChoice);
  const int slot =
      static_cast<int>(std::ranges::find(Hand(game).ids, kSlash) - Hand(game).ids.begin());
  ASSERT_LT(slot, 5);
  const int power = HandCardPower(game, slot);
  app.keep_jyogai_card_power = -1;
  Pick(slot);
  EXPECT_EQ(app.keep_jyogai_card_power, power);
  EXPECT_THAT(Ids(ExilePile(game).cards()), testing::Contains(kSlash));
  EXPECT_NE(app.btl_pha, BattleStep::kDiscardChoice);
}

// A choice of more than one card takes them one by one, and ends early, keeping the choices made,
// when the hand holds nothing more that it accepts; a slot without a card is no choice.
TEST_F(CardUseTest, ADiscardOfSeveralCardsCountsEachAndEndsWhenNoneIsLeft) {
  const auto slot_of = [&](int card) {
    return static_cast<int>(std::ranges::find(Hand(game).ids, card) - Hand(game).ids.begin());
  };
  for (const bool third_chain : {true, false}) {
    SetHand({kChainThrow, card_id::kChainWhip, kSlash, card_id::kChainWhip});
    if (!third_chain) Hand(game).Take(3);
    Graveyard(game).Clear();
    app.btl_ply_mana[0] = 3;
    PlayUntil(0, BattleStep::kDiscardChoice);
    app.tefuda_select_cnt_max = 2;
    const BattleStep next = app.next_btl_pha;

    app.tefudaIdx = 4;
    BtlDeleteCardRequest(game, kChainThrow);
    EXPECT_EQ(app.tefuda_select_cnt, 0) << "an empty slot";

    Pick(slot_of(card_id::kChainWhip));
    EXPECT_EQ(app.tefuda_select_cnt, 1);
    EXPECT_EQ(app.btl_pha, BattleStep::kDiscardChoice);
    RunUntil([&] { return app.select_card_wait == 0 && !IsHandInputBlocked(game); });
    ASSERT_EQ(app.btl_pha, BattleStep::kDiscardChoice);
    if (third_chain) {
      Pick(slot_of(card_id::kChainWhip));
    } else {
      BtlPlyTefudaCardDeleteCtrl(game);
    }
    EXPECT_EQ(app.btl_pha, next) << third_chain;
    EXPECT_EQ(app.tefuda_select_cnt, 0);
    EXPECT_EQ(app.tefuda_select_cnt_max, 0);
    EXPECT_EQ(app.btl_chr_skill[0], kChainThrow) << "the card's use goes on";
    EXPECT_EQ(std::ranges::count(Ids(Graveyard(game).cards()), card_id::kChainWhip),
              third_chain ? 2 : 1);
    RunToCommand();
  }
}

TEST_F(CardUseTest, APairIsTwoDifferentCardsOfOneCost) {
  SetHand({card_id::kFreePair, kSlash, kSweep, kSpear});
  app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
  PlayUntil(0, BattleStep::kCardChoice);
  Pick(1);
  EXPECT_EQ(Message(), u"同じコストのカードが手札にないため、選択できません");
  Pick(0);
  Pick(0);
  EXPECT_EQ(Message(), u"先に選択したカードであるため、選択できません");
  Pick(1);
  EXPECT_EQ(Message(), u"先に選択したカードとコストが同じではないため、選択できません");
  Pick(2);
  EXPECT_THAT(app.tefuda_select_idx_tbl, ElementsAre(0, 2, kNoSlot, kNoSlot, kNoSlot));
  EXPECT_NE(app.btl_pha, BattleStep::kCardChoice);
}

TEST_F(CardUseTest, ThePairAsksForItsSecondCardWhileAnotherUseWaitsBehindIt) {
  SetHand({card_id::kFreePair, kSlash, kSlash, kSweep});
  app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
  ASSERT_TRUE(QueueAutomaticUse(game, 0));
  PlayUntil(3, BattleStep::kCardChoice);
  ASSERT_EQ(CardInUse(game), card_id::kFreePair);
  Pick(0);
  app.btl_msg_log_time[0] = 0;
  BtlMenuDraw(game);
  EXPECT_EQ(Message(), u"２枚目のカードを選択してください");
}

TEST_F(CardUseTest, APickWithNoEligibleCardEndsWithoutEffect) {
  SetDeck({kSpear});
  for (const int card : {kChainThrow, card_id::kNamesakeDraw}) {
    SetHand({kSpear});
    app.started_use.card = static_cast<int16_t>(card);
    BtlUseCardSelectKouka(game, card);
    ASSERT_TRUE(SkillPhaseChk(game));
    SetHand({kSlash});
    RunUntil(BattleStep::kCommand);
    EXPECT_FALSE(app.btl_chr_flg[0] & chr_flg::kActionFixed);
    EXPECT_EQ(Hand(game)[0].id, kSlash);
  }
}

TEST_F(CardUseTest, AGraveyardPickCanBeCancelledAtNoCost) {
  SetHand({kSlash, kDig});
  Bury({kSweep, kSpear});
  PlayUntil(1, BattleStep::kGraveyardSkillList);
  Tap(_KEY_DIR_SOFT1);
  RunToCommand();
  EXPECT_THAT(HandIds(), ElementsAre(kSlash, kDig, kNoCard, kNoCard, kNoCard));
  EXPECT_EQ(app.btl_ply_mana[0], 3);
  EXPECT_EQ(Graveyard(game).size(), 2);
}

// A card that brings back a graveyard card with its second effect may be played while the
// graveyard is empty: its list has no row to pick, and a cancel takes it back at no cost.
TEST_F(CardUseTest, AnEmptyGraveyardPickWaitsForACancel) {
  constexpr int kRaiseTheDead = 133;  // costs 3, brings back a graveyard card as it heals
  SetHand({kSlash, kRaiseTheDead});
  ASSERT_TRUE(
      IsBtlSkillUseOK(game, 0, kRaiseTheDead, UseCheck::kFull, 1, app.btl_cash_area_idx, false));
  PlayUntil(1, BattleStep::kGraveyardSkillList);
  EXPECT_EQ(game.listData.length, 0);
  Tap(_KEY_DIR_20);
  EXPECT_EQ(app.btl_pha, BattleStep::kGraveyardSkillList);
  Tap(_KEY_DIR_SOFT1);
  RunToCommand();
  EXPECT_THAT(HandIds(), ElementsAre(kSlash, kRaiseTheDead, kNoCard, kNoCard, kNoCard));
  EXPECT_EQ(app.btl_ply_mana[0], 3);
}

TEST_F(CardUseTest, AGraveyardPickPutsTheChosenCardIntoTheHand) {
  SetHand({kSlash, kDig});
  Bury({kSweep, kSpear});
  PlayUntil(1, BattleStep::kGraveyardSkillList);
  Tap(_KEY_DIR_20);  // the list is sorted, so its first row is the spear
  EXPECT_EQ(app.selectBochiCardIdx, 1);
  RunUntil([&] { return Graveyard(game).size() == 1; });
  EXPECT_THAT(HandIds(), ElementsAre(kSlash, kSpear, kNoCard, kNoCard, kNoCard));
  EXPECT_EQ(app.btl_ply_mana[0], 2);
}

// The rewind card leaves the graveyard as it was, so the card used before it is still on top.
TEST_F(CardUseTest, TheRewindCardTakesBackThePreviousCardAndIsExiled) {
  constexpr int kRewind = 126;
  SetHand({kPowerUp});
  ASSERT_TRUE(UseFirstCard(kPowerUp, app.btl_chr_area[0]));
  ASSERT_THAT(Ids(Graveyard(game).cards()), ElementsAre(kPowerUp));
  SetHand({kRewind});
  ASSERT_TRUE(UseFirstCard(kRewind, app.btl_chr_area[0]));
  EXPECT_THAT(HandIds(), ElementsAre(kPowerUp, kNoCard, kNoCard, kNoCard, kNoCard));
  EXPECT_TRUE(Graveyard(game).empty());
  EXPECT_THAT(Ids(ExilePile(game).cards()), ElementsAre(kRewind));
}

// A screen that opens or closes may ask for unseen passes in the same frame, and the button that
// did it is still down in them.
TEST_F(CardUseTest, APadButtonOpensSwitchesAndClosesThePileViewersOnce) {
  const auto frame = [&] {
    constexpr int kMostPasses = 8;
    Step();
    int passes = 0;
    do {
      StepBattle();
      not_flip_cnt_ctrl(game);
    } while (game.not_render_flg != 0 && ++passes < kMostPasses);
    ASSERT_LT(passes, kMostPasses) << "the frame is never shown";
  };
  const auto hit = [&](engine::JoystickButton button) {
    engine_->input().SetPadButton(button, true);
    frame();
    engine_->input().SetPadButton(button, false);
    for (int frames = 0; frames < kListFadeInFrames + kListFadeOutFrames; ++frames) frame();
  };
  hit(engine::JoystickButton::kRightBumper);
  EXPECT_EQ(app.btl_pha, BattleStep::kDeckViewer);
  hit(engine::JoystickButton::kLeftBumper);
  EXPECT_EQ(app.btl_pha, BattleStep::kGraveyardViewer);
  hit(engine::JoystickButton::kLeftBumper);
  EXPECT_EQ(app.btl_pha, BattleStep::kDeckViewer);
  hit(engine::JoystickButton::kRightBumper);
  EXPECT_EQ(app.btl_pha, BattleStep::kCommand);
  EXPECT_EQ(app.deckWindowFadeOutTime, 0);
}

TEST_F(CardUseTest, EachWaitingTriggerFiresOnceAndASixthIsDropped) {
  for (int trigger = 0; trigger <= kMaxGraveyardTriggers; ++trigger)
    AddGraveyardTrigger(game, kSlash, 0, 10 + trigger);
  app.btl_chr_skill[0] = kSlash;
  std::vector<int> powers;
  while (app.btl_bochi_hatudou_idx > 0) {
    BtlBochiHatudouCardRequest(game);
    powers.push_back(app.keep_power);
  }
  EXPECT_THAT(powers, ElementsAre(10, 11, 12, 13, 14));
}

// An extra action whose card has gone hands the member back the command; nothing is cast or paid.
TEST_F(CardUseTest, AnExtraActionWithoutItsCardGivesTheCommandBack) {
  struct Case {
    const char* name;
    bool from_hand;
  };
  for (const Case& each : {Case{"double cast of an emptied slot", true},
                           Case{"graveyard cast without a card", false}}) {
    SCOPED_TRACE(each.name);
    SetHand({kSlash});
    Bury({kSpear});
    app.btl_chr_flg[0] |= chr_flg::kActionFixed;
    app.btl_chr_flg3[0] &= ~chr_flg3::kDoubleCastPending;
    app.cardKoukaMagicFlg = false;
    if (each.from_hand) {
      app.btl_chr_flg3[0] |= chr_flg3::kDoubleCastPending;
      app.doubleMagicTefudaIdx = 3;
      app.btl_chr_skill[0] = kSpear;
    } else {
      app.cardKoukaMagicFlg = true;
      app.doubleMagicBochiIdx = 0;
      app.btl_chr_skill[0] = kNoCard;
    }
    const int foe_hp = app.btl_chr_hp[kFoe];
    for (int frame = 0; frame < 20; ++frame) StepBattle();
    EXPECT_TRUE(AtCommand());
    EXPECT_FALSE(app.btl_chr_flg3[0] & chr_flg3::kDoubleCastPending);
    EXPECT_FALSE(app.cardKoukaMagicFlg);
    EXPECT_THAT(HandIds(), ElementsAre(kSlash, kNoCard, kNoCard, kNoCard, kNoCard));
    EXPECT_EQ(Ids(Graveyard(game).cards()), std::vector{kSpear});
    EXPECT_EQ(app.btl_ply_mana[0], 3);
    EXPECT_EQ(app.btl_chr_hp[kFoe], foe_hp);
    Graveyard(game).Clear();
  }
}

// A graveyard card that sends a deck card to the graveyard is shown vanishing before the deck list
// covers it, and the list waits for that effect. With the 2D queue full the effect never plays, so
// the wait must not count it.
class GraveyardCastShow : public CardTest, public testing::WithParamInterface<bool> {
 protected:
  static constexpr int kBurial = 105;

  // The parts of a battle frame that start the queued effects and let them play out.
  void Frame() {
    btl_main_ctrl(game);
    draw_2d_req_draw_sub(game, 3);
    CardHihouDrawReqCtrl(game);
    Step();
  }
};

TEST_P(GraveyardCastShow, TheDeckListWaitsOnlyForAVanishThatPlays) {
  const bool queue_full = GetParam();
  SetDeck({kSlash, kSpear});
  Bury({kBurial});
  app.btl_chr_flg[0] |= chr_flg::kActionFixed;
  app.cardKoukaMagicFlg = true;
  app.doubleMagicBochiIdx = 0;
  app.btl_chr_skill[0] = kBurial;
  draw_2d_req_init(game);
  constexpr int kNeverDue = 30000;
  if (queue_full) {
    for (int row = 0; row < kQueuedEffects; ++row)
      ASSERT_TRUE(Draw2D(game, fx::kGainSparkle, 0, 0, kNeverDue));
  }

  const int counted = game.req_efe_idx;
  for (int frame = 0; frame < 20 && app.btl_pha != BattleStep::kEffectWait; ++frame) Frame();
  ASSERT_EQ(app.btl_pha, BattleStep::kEffectWait);
  EXPECT_EQ(game.req_efe_idx - counted, queue_full ? 0 : 1);

  for (int frame = 0; frame < 120 && app.btl_pha != BattleStep::kDeckSkillList; ++frame) Frame();
  EXPECT_EQ(app.btl_pha, BattleStep::kDeckSkillList)
      << "the battle waits in step " << static_cast<int>(app.btl_pha);
  EXPECT_EQ(game.req_efe_idx, counted);
}

INSTANTIATE_TEST_SUITE_P(QueueRoom, GraveyardCastShow, testing::Bool(),
                         [](const auto& info) { return info.param ? "Full" : "WithRoom"; });

// The double cast plays a second hand card at the kept target for nothing.
TEST_F(CardUseTest, ADoubleCastPlaysTheSecondCardFreeAndMakesItTheCommand) {
  SetHand({kSlash, kSpear});
  app.btl_ply_tefuda_card_lv_sub[1] = 2;
  app.btl_ply_tefuda_card_power_sub[1] = 3;
  app.btl_chr_flg3[0] |= chr_flg3::kDoubleCastPending;
  app.doubleMagicTefudaIdx = 1;
  app.doubleMagicTargetIdx = app.area_check = app.btl_chr_area[kFoe];
  app.keep_cost = 7;
  app.not_ret_btn_flg = true;
  const int uses = app.turn_use_card_num;
  const int power = GetBtlCardPower(game, GetCharaID(game, 0), kSpear, 2, 1, kFoe);
  BtlDoubleMagicCardRequest(game);
  EXPECT_EQ(app.btl_ply_mana[0], 3);
  EXPECT_EQ(app.keep_cost, 7);
  EXPECT_EQ(app.turn_use_card_num, uses + 1);
  EXPECT_EQ(std::tuple(app.tefudaLvKeep, app.keep_pow_sub_num, app.keep_power),
            std::tuple(2, 3, power));
  EXPECT_EQ(app.Attack_Target, kFoe);
  EXPECT_EQ(app.selectSkillIdx, kSpear);
  EXPECT_FALSE(app.not_ret_btn_flg);
  EXPECT_FALSE(app.btl_chr_flg3[0] & chr_flg3::kDoubleCastPending);
  EXPECT_THAT(HandIds(), ElementsAre(kSlash, kNoCard, kNoCard, kNoCard, kNoCard));
}

// A graveyard card cast for free is paid and powered as its changes say, and then leaves for the
// exile pile when it exiles itself, or else for the top of the graveyard.
TEST_F(CardUseTest, AGraveyardCastTakesItsChangesAndLeavesItsPlace) {
  for (const bool exiles : {false, true}) {
    SCOPED_TRACE(exiles ? "exiles itself" : "stays");
    Graveyard(game).Clear();
    ExilePile(game).Clear();
    Bury({kSpear, kSlash, kSweep});
    const PileCard cast{kSlash, 1, 2, 4, card_flg::kNoDamage, 0};
    Graveyard(game).Put(1, cast);
    app.btl_chr_skill[0] = kSlash;
    app.doubleMagicBochiIdx = 1;
    app.doubleMagicKeepLv = 1;
    app.doubleMagicKeepPower = 4;
    app.doubleMagicBochiJyogai = exiles;
    app.doubleMagicTargetIdx = app.btl_chr_area[kFoe];
    app.cardKoukaMagicFlg = true;
    app.btl_chr_add_str[0] = 5;
    const int exiled = app.turn_jyogai_card_num;
    const int effects = game.req_efe_idx;
    BtlBochiRandomCardRequest(game);
    EXPECT_EQ(app.keep_cost, 1 + 2);
    EXPECT_EQ(app.keep_power, 8 + 2 + 4 + 5 + GetHimituValue(game, boost::kAttackPower));
    EXPECT_EQ(std::tuple(app.tefudaLvKeep, app.tefudaReplaceKeep), std::tuple(1, 0));
    EXPECT_TRUE(app.keep_tefuda_dam_zero_flg);
    EXPECT_EQ(app.btl_ply_mana[0], 3);
    EXPECT_FALSE(app.cardKoukaMagicFlg);
    EXPECT_EQ(app.selectSkillIdx, kSlash);
    EXPECT_EQ(game.req_efe_idx, effects + 1);
    if (exiles) {
      EXPECT_EQ(Ids(Graveyard(game).cards()), (std::vector{kSpear, kSweep}));
      EXPECT_EQ(ExilePile(game)[0], cast);
      EXPECT_EQ(app.turn_jyogai_card_num, exiled + 1);
    } else {
      EXPECT_EQ(Ids(Graveyard(game).cards()), (std::vector{kSpear, kSweep, kSlash}));
      EXPECT_EQ(Graveyard(game)[2], cast);
      EXPECT_EQ(app.turn_jyogai_card_num, exiled);
    }
  }
}

// The attack icon turns when the card would bounce off the kept target, or, for a card that hits
// every enemy, off any living one.
TEST_F(CardUseTest, TheAttackIconTurnsForATargetThatReflects) {
  constexpr int kAllFoes = 14;
  app.btl_cash_area_idx = app.btl_chr_area[kFoe];
  struct Case {
    int card;
    bool reflects, aim_while_using, key_cursor, choosing, on_target;
    int hp;
    bool turned;
  };
  for (const Case& c : {Case{kSlash, true, false, false, false, false, 1, true},
                        {kSlash, false, false, false, false, false, 1, false},
                        {kSlash, true, true, false, false, false, 1, false},
                        {kSlash, true, false, true, false, false, 1, false},
                        {kSlash, true, true, true, true, false, 1, true},
                        {kAllFoes, true, true, true, false, true, 1, true},
                        {kAllFoes, false, false, false, false, true, 1, false},
                        {kAllFoes, true, false, false, false, false, 1, true},
                        {kAllFoes, true, false, false, false, false, 0, false}}) {
    SCOPED_TRACE(testing::Message()
                 << c.card << " reflects " << c.reflects << " options " << c.aim_while_using
                 << c.key_cursor << " choosing " << c.choosing << " on target " << c.on_target
                 << " hp " << c.hp);
    app.btl_chr_flg[kFoe] = c.reflects ? chr_flg::kReflect : 0;
    app.sys_save[sys::kBattleSelection] = c.aim_while_using;
    app.sys_save[sys::kKeyCursor] = c.key_cursor;
    app.isTargetSelectionMode = c.choosing;
    app.btl_chr_hp_write[kFoe] = c.hp;
    EXPECT_EQ(IsAtkIconMirroChg(game, 0, c.card, c.on_target), c.turned);
  }
  app.battle_flg = false;
  EXPECT_FALSE(IsAtkIconMirroChg(game, 0, kSlash, false));
}

}  // namespace
}  // namespace cathedrion
