/*
 * Answers the battle's current step with at most one touch per call. Act hands a member's turn to
 * Command, which tries a change of rows, then the aim, then the best card, and ends the turn when
 * none of these is left. Since each touch changes the game, the next call reads the state afresh
 * and goes on from there. Between calls the bot itself keeps just turn_, cleared when the end-turn
 * key is tapped, and the state of random_.
 */
#include "playtest/bot/fighter.h"

#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/hand_input.h"
#include "battle/cards/use/targeting.h"
#include "battle/flow/battlers/battlers.h"
#include "playtest/bot/judgement.h"
#include "playtest/bot/services.h"
#include "playtest/bot/touches.h"
#include "shell/game_system.h"

namespace playtest {
namespace {

using namespace cathedrion;

// A key number has a meaning only together with its screen: KEY_DIR_0 ends the turn here, but
// confirms in GiveUp.
constexpr int kEndTurnKey = KEY_DIR_0;
constexpr int kFirstHandKey = KEY_DIR_1;
constexpr int kWholeScreenKey = KEY_DIR_5;
constexpr int kChangeKey = KEY_DIR_6;
constexpr int kEnemiesKey = KEY_DIR_7;

// Some decks can play cards for ever, and some relics hold the aim where it is.
constexpr int kMostPlaysInTurn = 30;
// After the sixth try AimAt answers false, and Command goes on to the cards with the aim as it
// stands.
constexpr int kMostAimsInTurn = 6;

// Clamping keeps the touch a pixel inside the key: with x 100 and width 50, a point at 160 becomes
// 149, and then the screen offset comes off.
void TapEnemy(Driver& driver, int enemy) {
  const gameSystem& game = driver.game();
  const auto& app = game.gameLibWork;
  if (!driver.FindSoftKey(kEnemiesKey)) return;
  const auto& area = game.sys_button_key[kEnemiesKey].hit;
  for (int point = 0; point < app.btlEmyTapAreaDataMax; ++point) {
    if (app.btlEmyTapAreaData[point] != app.btl_chr_area[enemy]) continue;
    const engine::Vec2 at = app.btlEmyTapPosData[point];
    return driver.Tap(
        {std::clamp<int>(at.x, area.x + 1, area.x + area.width - 1) - game.screen_ofx,
         std::clamp<int>(at.y, area.y + 1, area.y + area.height - 1) - game.screen_ofy});
  }
  // No tap point belongs to the enemy's area, so the key itself is tapped.
  TryKey(driver, kEnemiesKey);
}

}  // namespace

void Fighter::Act() {
  using enum BattleStep;
  gameSystem& game = driver_.game();
  const auto& app = game.gameLibWork;
  if (app.gamPha == Phase::kGameOver) return GiveUp();
  switch (app.btl_pha) {
    case kCommand: return Command();
    case kDiscardChoice:
    case kCardChoice: return PickFromHand();
    case kGraveyardSkillList:
    case kDeckSkillList: return PickFromPile();
    case kRewardPick: return PickReward(driver_);
    case kKeyGuide: TryKey(driver_, KEY_DIR_0 + app.selAsk); return;
    case kStatusList:
    case kSheepCardDialog:
    case kDeckViewer:
    case kGraveyardViewer:
    case kRelicPick: TryBack(driver_); return;
    default:
      // Steps not listed above get no touch unless a message waits for one or the party is
      // defeated.
      if (app.btl_pha == kDefeat || (app.btl_moji_flg & battle_message::kAwaitsTap))
        TryKey(driver_, kWholeScreenKey);
  }
}

void Fighter::Command() {
  gameSystem& game = driver_.game();
  const auto& app = game.gameLibWork;
  const int enemy = ChosenEnemy();
  if (IsEnemy(game, ActingBattler(game)) || IsHandInputBlocked(game)) return;
  const bool is_busy = app.btl_keep_use_card_idx > 0 || app.joy_wait != 0;
  // Damage at the start of a member's turn can fell the last enemy; the battle is then won as
  // the turn ends.
  if (enemy < 0) {
    // The counts are cleared only if the tap was made; otherwise the next call still knows them.
    if (!is_busy && TryKey(driver_, kEndTurnKey)) turn_ = {};
    return;
  }
  // A card's question for its target is answered even while is_busy holds.
  if (app.isTargetSelectionMode) return TapEnemy(driver_, enemy);
  if (is_busy) return;

  // Rows go first because a new front member changes what ShieldWorth gives for the same hand.
  // Once tapped, changed_rows stops the bot from swapping back in the same turn.
  if (!random_cards_ && !turn_.changed_rows && ShouldChangeRows(game)) {
    turn_.changed_rows = TryKey(driver_, kChangeKey);
  } else if (AimAt(enemy)) {
    return;
  } else if (const int slot = BestSlot(enemy); slot >= 0 && turn_.plays < kMostPlaysInTurn) {
    PlayCard(slot);
  } else if (TryKey(driver_, kEndTurnKey)) {
    turn_ = {};
  }
}

int Fighter::ChosenEnemy() {
  gameSystem& game = driver_.game();
  if (!random_cards_) return WeakestEnemy(game);
  // A random enemy is kept while it has hit points; a new draw at each call would keep moving the
  // aim.
  const int kept = turn_.random_enemy;
  if (kept >= 0 && HasHp(game, kept)) return kept;
  return turn_.random_enemy = BestOf(game.gameLibWork.btl_chr_max, [&](int battler) {
           return IsEnemy(game, battler) && HasHp(game, battler) ? RandomWorth() : kNever;
         });
}

// False when the aim is left as it is.
bool Fighter::AimAt(int enemy) {
  const auto& app = driver_.game().gameLibWork;
  if (app.btl_cash_area_idx == app.btl_chr_area[enemy] || turn_.aims >= kMostAimsInTurn)
    return false;
  // The try counts even if TapEnemy finds no key, so a missing key cannot hold up the turn for
  // ever.
  ++turn_.aims;
  TapEnemy(driver_, enemy);
  return true;
}

int Fighter::BestSlot(int enemy) {
  gameSystem& game = driver_.game();
  return BestOf(kHandSlots, [&](int slot) {
    const int card = Hand(game).ids[slot];
    if (!IsCard(card) || !IsBtlSkillUseOK(game, ActingBattler(game), card, UseCheck::kFull, slot,
                                          game.gameLibWork.btl_cash_area_idx, false))
      return kNever;
    if (random_cards_) return RandomWorth();
    const double worth = PlayWorth(game, slot, enemy);
    // BestOf would accept a worth of 0, so such cards become kNever; with no card left the slot is
    // -1 and the turn ends.
    return worth > 0 ? worth : kNever;
  });
}

void Fighter::PlayCard(int slot) {
  constexpr Point kBattlefield{568, 300};
  constexpr int kSwipeFrames = 12;
  gameSystem& game = driver_.game();
  const std::optional<Point> from = driver_.FindSoftKey(kFirstHandKey + slot);
  if (!from) return;
  ++turn_.plays;
  if (IsCardKeyMode(game)) return driver_.Tap(*from);
  driver_.Drag(*from, kBattlefield, kSwipeFrames);
}

void Fighter::PickFromHand() {
  gameSystem& game = driver_.game();
  const bool gives_up = game.gameLibWork.btl_pha == BattleStep::kDiscardChoice;
  const int slot = BestOf(kHandSlots, [&](int each) {
    const int card = Hand(game).ids[each];
    if (!IsCard(card) || !SelectCardChk(game, card, each)) return kNever;
    // Discarding turns the sign round: worths of 3 and 9 become -3 and -9, and the poorer card
    // wins.
    return gives_up ? -CardWorth(card) : CardWorth(card);
  });
  if (slot >= 0) TryKey(driver_, kFirstHandKey + slot);
}

void Fighter::PickFromPile() {
  const ListData& list = driver_.game().listData;
  if (list.length == 0) {
    TryBack(driver_);
  } else {
    ChooseRow(driver_, [&](int row) { return CardWorth(list.have_item_list[row]); });
  }
}

void Fighter::GiveUp() {
  constexpr int kGiveUpKey = KEY_DIR_2;
  constexpr int kConfirmKey = KEY_DIR_0;
  // Giving up takes two calls: q_active2 at 0 gets the first key, any other value the confirming
  // one.
  TryKey(driver_, driver_.game().gameLibWork.q_active2 == 0 ? kGiveUpKey : kConfirmKey);
}

}  // namespace playtest
