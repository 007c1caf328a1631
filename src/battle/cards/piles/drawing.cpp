/*
 * Queues draw requests and serves them one card per call. `BtlDrawCardReq` fills a row of three
 * parallel arrays, `BtlDrawCardCtrl` works on row 0 through `BtlDrawCard`, and
 * `BtlDrawCardReqMoveOver` closes the row until `BtlDrawCardEnd` moves on to `btlDrawCardNextPha`.
 * When the deck runs out during the draw step, the step changes to the reshuffle and
 * `BtlBochiResetCtrl` brings it back, with the request still waiting in row 0. Draws outside that
 * step reshuffle on the spot.
 */
#include "battle/cards/piles/drawing.h"

#include <algorithm>
#include <span>

#include "battle/cards/card_model.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/card_draw.h"
#include "battle/stage/effect_requests.h"
#include "economy/achievements.h"
#include "effects/effect_ids.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/reward_pick.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kStrengthPerDrawnCard = 3;

constexpr Pos2Int kReshuffleEffectPosition = {935, 20};

// A slot without a card can still carry a kept flag, and then it takes no draw.
bool TakesDraw(const PileCard& slot) {
  return slot.id < 0 && slot.id != kLockedSlot && !(slot.flags & card_flg::kAnyKept);
}

// In the draw step the reshuffle is a step of its own, so the draw has to wait for it.
bool EnsureDeck(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (!Deck(game).empty()) return true;
  if (app.btl_pha == BattleStep::kCardDraw) {
    // This changes the step and leaves the deck empty, so the result below is false and the draw
    // stops for now. It runs with an empty graveyard too; `BtlBochiResetCtrl` then ends the draw.
    BtlBochiRsetInit(game);
  } else if (!Graveyard(game).empty()) {
    BtlDrawCardReset(game, app.bochi_all_deck_flg);
  }
  return !Deck(game).empty();
}

// The deck must not be empty, which `EnsureDeck` sees to: with a size of 0 the clamp's upper bound
// would be -1, below its lower one.
int DrawInto(gameSystem& game, int slot, int position) {
  auto& app = game.gameLibWork;
  const Pile deck = Deck(game);
  const int size = deck.size();
  // A request can outlive the card that it pointed at. Past the end there is no card to take,
  // and closing the deck up behind it would lose the last one.
  position = std::clamp(position, 0, size - 1);
  const PileCard card = deck.Remove(position);
  Hand(game).Put(slot, card);
  app.DrawCardTefudaIdx = slot;
  app.DrawCardID = card.id;
  // Cards behind the gap move up by one, and requests that point at them must follow. Taking
  // position 2 of 5 turns 3 into 2, then 4 into 3. Going upwards matters: downwards, a request
  // moved from 4 to 3 would be moved again.
  for (int later = position + 1; later < size; ++later)
    BtlDrawCardReqIdxMoveOverChk(game, later, -1);
  if (app.keep_deck_add_card_idx >= 0) --app.keep_deck_add_card_idx;
  return card.id;
}

// True when a relic has dealt its damage for the card.
bool StrikeForDraw(gameSystem& game, int wait) {
  const int amount = HihouKoukaChk(game, relic::kDamageOnDraw);
  if (amount == 0) return false;
  DealEffectDamage(game, RandomEnemy(game), amount, wait);
  BtlHihouUseEffectReq(game, relic::kDamageOnDraw);
  return true;
}

void CountEffectDraw(gameSystem& game) {
  auto& app = game.gameLibWork;
  ++app.skill_draw_num;
  ++app.turn_draw_total;
  PanelMissionCounterSet(game, mission::kCardsDrawnInTurn, ++app.oneTurnDrawCardValue);
}

// The request takes the damage as a negative number, the effect as a positive one. A strike of 0
// is still shown, but adds nothing to the combo.
void StrikeAgain(gameSystem& game, int damage) {
  const int target = BtlChangeDeathTarget(game, game.gameLibWork.Attack_Target, retarget::kRandom);
  BtlDamageReqCtrl(game, target, -damage, 0, kDamageNumberFrames, 0, false);
  DamageEfeReq(game, target, kCardStagger, damage);
  ShowMessage(game, u"アタックアゲインの効果発動");
  if (damage != 0) BtlComboNumAdd(game, target);
}

// Needs `DrawCardID` from `DrawInto`, and the card already in `slot`. Just the first matching
// effect of the asking card applies.
void ApplyRequestingCard(gameSystem& game, int asking, int slot) {
  const int drawn = game.gameLibWork.DrawCardID;
  const int cost = GetBtlCardCost(game, ActingBattler(game), drawn, slot, 0);
  const auto& row = RowOf(asking);
  if (HasEffect(asking, effect::kDrawAtFixedCost)) {
    if (!IsNotCostChangeCard(drawn))
      BtlTefudaCardCostChange(game, slot, row.param3 - cost, 0, true);
  } else if (HasEffect(asking, effect::kDrawNamedCard)) {
    ShowMessage(game, GetCardName(drawn, 0) + u"を手札に加えた");
  } else if (HasEffect(asking, effect::kDrawDearForFree)) {
    // `power` serves as the least cost here: with 2 in it, a card of cost 1 stays as it is and one
    // of cost 3 gets a delta of -3.
    if (IsNotCostChangeCard(drawn) || cost < row.power) return;
    Hand(game).cost_deltas[slot] = static_cast<int16_t>(-cost);
    BtlTefudaCardFlgSet(game, slot, card_flg::kLastingCost);
  } else if (HasEffect(asking, effect::kDrawAndStrike)) {
    if (IsAttackCard(drawn)) StrikeAgain(game, row.param1);
  } else if (HasEffect(asking, effect::kDrawManaForSupport) && !IsAttackCard(drawn)) {
    BtlManaAdd(game, ActingBattler(game), row.param3, false);
    ShowMessage(game, u"カード効果でマナを得た");
  }
}

// What does not fit under the limit of the piles stays in exile.
void ReturnExiledCards(gameSystem& game) {
  constexpr int kEffect = relic::kExileJoinsReshuffle;
  // The mark allows this once per battle, and it is set even if exile held no card.
  if (GetBtlHihouData(game, kEffect) == relic_mark::kSpentForBattle) return;
  if (HihouKoukaChk(game, kEffect, true) == 0) return;
  const Pile exile = ExilePile(game);
  while (!exile.empty() && HasRoomForCard(game)) Graveyard(game).Append(exile.Remove(0));
  BtlHihouDataUpdate(game, kEffect, relic_mark::kSpentForBattle);
}

// Stops when the deck is full and leaves the rest in the graveyard. Each card gets its entry
// effects at the end of the deck, where its position is known, so the shuffle has to wait until
// all are in.
void ShuffleGraveyardIntoDeck(gameSystem& game, bool reshuffle, bool by_card) {
  const Pile graveyard = Graveyard(game);
  const Pile deck = Deck(game);
  while (!graveyard.empty() && !deck.full()) {
    const PileCard card = graveyard.Remove(0);
    deck.Append(card);
    BtlCardDeckAddKouka(game, card.id, deck.size() - 1, false, false, reshuffle);
    if (by_card) ++game.gameLibWork.turn_return_card_num;
  }
  BtlDrawCardShuffle(game);
}

}  // namespace

void BtlDrawCardReq(gameSystem& game, int count, int position, BattleStep next_step, int flags,
                    int card, int relic_effect) {
  auto& app = game.gameLibWork;
  // Written even when the queue is full, so the latest request decides the step that follows.
  // Entering the draw step is left to the caller.
  app.btlDrawCardNextPha = next_step;
  if (app.btlDrawCardReqMax >= kMaxDrawRequests) return;
  const int row = app.btlDrawCardReqMax++;
  app.btlDrawCardReq[row] = {count, position, flags};
  app.BtlDrawCardReqSkill[row] = card;
  app.BtlDrawCardReqHihou[row] = relic_effect;
}

void BtlDrawCardCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  // With the unlocked slots full, the draw ends and the requests still queued are dropped.
  if (GetTefudaNum(game) == kHandSlots - GetTefudaLockNum(game)) return BtlDrawCardEnd(game);
  if (app.bochiEfeCounter > 0 || app.deckEfeCounter > 0) return;

  DrawRequest& request = app.btlDrawCardReq[0];
  // A request for no cards is done at once: counted down from 0 it would fill the hand.
  if (app.btlDrawCardReqMax == 0 || request.count <= 0) return BtlDrawCardReqMoveOver(game);
  const int slot = BtlDrawCard(game, request.position, 1, app.BtlDrawCardReqSkill[0] == kNoCard,
                               app.btlDrawCardReqWait);
  // No card was to be had. The request keeps its count and goes on after a reshuffle.
  if (slot == kNoSlot) return;

  // This overload applies the request's own effect; `BtlDrawCard` has already called the other
  // one, which takes a card.
  BtlDrawCardKoukaChk(game, 0, slot);
  app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
  app.btlDrawCardReqWait += kCardStagger;
  // A request for 3 cards takes three calls, with each card's wait one stagger longer.
  if (--request.count > 0) return;
  // Cleared here because `BtlDrawCardReqMoveOver` copies nothing over the last remaining row, and
  // the old card would stay in it.
  app.BtlDrawCardReqSkill[0] = kNoCard;
  app.BtlDrawCardReqHihou[0] = -1;
  BtlDrawCardReqMoveOver(game);
}

// Fills free slots from the left and returns the first one filled, or `kNoSlot`. The same
// `position` serves for several cards, since the deck closes up after each. `is_non_skill` leaves
// out the relic's strike, the counts of effect draws and the enemies' gain.
int BtlDrawCard(gameSystem& game, int position, int count, bool is_non_skill, int wait) {
  auto& app = game.gameLibWork;
  int first_slot = kNoSlot;
  int drawn = 0;
  // Runs apart from the cards' wait: it grows by a number's stagger, and just after a strike that
  // took place.
  int strike_wait = wait;
  for (int slot = 0; slot < kHandSlots && drawn < count; ++slot) {
    if (!TakesDraw(Hand(game)[slot])) continue;
    if (!EnsureDeck(game)) break;
    BtlDrawCardKoukaChk(game, DrawInto(game, slot, position), slot, is_non_skill);
    ShowHandEntry(game, slot, wait + kCardStagger * drawn);
    if (is_non_skill) {
      // Asked all the same: the answer names the relic that the next trigger display shows.
      HihouKoukaChk(game, relic::kDamageOnDraw);
      ++app.turn_first_total;
    } else {
      if (StrikeForDraw(game, strike_wait)) strike_wait += kNumberStagger;
      CountEffectDraw(game);
    }
    if (drawn++ == 0) first_slot = slot;
  }
  // Called once with the total, so that an enemy gains one sum and not a step per card.
  if (!is_non_skill) BtlCardDrawEmyStrUp(game, drawn);
  app.keep_tefuda_num = GetTefudaNum(game);
  return first_slot;
}

// Moves just the first request that points at `position`.
void BtlDrawCardReqIdxMoveOverChk(gameSystem& game, int position, int add) {
  auto& app = game.gameLibWork;
  const auto requests = std::span(app.btlDrawCardReq).first(app.btlDrawCardReqMax);
  const auto request = std::ranges::find(requests, position, &DrawRequest::position);
  if (request != requests.end()) request->position += add;
}

void BtlDrawCardReqMoveOver(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The three arrays must move together, or a request would act with another's card or relic. The
  // wait is not reset between requests, so the cards of the next one go on with the stagger.
  for (int row = 1; row < app.btlDrawCardReqMax; ++row) {
    app.btlDrawCardReq[row - 1] = app.btlDrawCardReq[row];
    app.BtlDrawCardReqSkill[row - 1] = app.BtlDrawCardReqSkill[row];
    app.BtlDrawCardReqHihou[row - 1] = app.BtlDrawCardReqHihou[row];
  }
  if (app.btlDrawCardReqMax > 1) {
    --app.btlDrawCardReqMax;
    return;
  }
  app.btlDrawCardReqWait = 0;
  BtlDrawCardEnd(game);
}

void BtlDrawCardEnd(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.btlDrawCardReqMax = 0;
  app.btl_pha = app.btlDrawCardNextPha;
  // Stops at the first held card that `TokusyuCardChart` accepts.
  for (const int slot : HeldSlots(game)) {
    if (TokusyuCardChart(game, app.btl_ply_tefuda_card[slot], true)) break;
  }
}

void BtlDrawCardKoukaChk(gameSystem& game, int request, int slot) {
  const auto& app = game.gameLibWork;
  const int asking = app.BtlDrawCardReqSkill[request];
  if (IsCard(asking)) ApplyRequestingCard(game, asking, slot);

  const int32_t flags = app.btlDrawCardReq[0].flags;
  if (flags >= 0) BtlTefudaCardFlgSet(game, slot, flags);
  // Tests for equality, not for the bit: a request that combines this flag with others does not
  // lower the cost here. Negative `flags` mean none.
  if (flags == card_flg::kFreeUntilUsed) {
    BtlTefudaCardCostChange(game, slot, -RowOf(app.DrawCardID).cost, 0, true);
  }
}

// Two drawn cards give each such enemy 6 strength. The wait grows just for enemies that react, so
// their displays follow one another without gaps.
void BtlCardDrawEmyStrUp(gameSystem& game, int count) {
  const auto& app = game.gameLibWork;
  int wait = 0;
  for (int battler = app.btl_ply_max; battler < app.btl_chr_max; ++battler) {
    const int32_t traits = app.monster_dat_tbl[EnemyOf(game, battler)][monster_column::kTraits];
    if (!(traits & monster_trait::kFeedsOnDraws)) continue;
    ChangeParameter(game, battler, param_change::kStrengthUp, kStrengthPerDrawnCard * count, wait);
    wait += kNumberStagger;
  }
}

// Draws as an effect, so relic strikes and enemy gains apply. The relic counts as used even if no
// card could be drawn.
void BtlTefudaZeroDraw(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.isTefudaZeroDrawUse || GetTefudaNum(game) != 0) return;
  if (HihouKoukaChk(game, relic::kDrawOnEmptyHand, true) == 0) return;
  BtlDrawCard(game, 0, 1, false, 0);
  app.isTefudaZeroDrawUse = true;
}

bool IsBtlDrawCardAnimetion(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto runs = [](auto time) { return time != 0; };
  return std::ranges::any_of(app.btl_ply_card_draw_time, runs) ||
         std::ranges::any_of(app.btl_tefuda_card_move_time, runs);
}

// Every position swaps with any of the deck, which is not quite uniform; replays rely on it.
void BtlDrawCardShuffle(gameSystem& game) {
  const Pile deck = Deck(game);
  // Takes one random number per card, and a card may swap with itself. An empty deck skips the
  // loop, so there is no remainder by 0.
  for (int position = 0; position < deck.size(); ++position) {
    const int other = srnd(game) % deck.size();
    const PileCard card = deck[position];
    deck.Put(position, deck[other]);
    deck.Put(other, card);
  }
}

void BtlBochiRsetInit(gameSystem& game) {
  // Tested before exiled cards come back, so a graveyard that they alone refill plays no effect.
  if (!Graveyard(game).empty()) {
    PlayScreenEffect(game, fx::kReshuffle, kReshuffleEffectPosition.x, kReshuffleEffectPosition.y);
  }
  ReturnExiledCards(game);
  game.gameLibWork.btl_pha = BattleStep::kReshuffle;
}

void BtlBochiResetCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  BtlDrawCardReset(game, app.bochi_all_deck_flg);
  // A deck that is still empty has nothing left to draw. Going back to the draw step would lead
  // straight here again, without end.
  app.btl_pha = Deck(game).empty() ? app.btlDrawCardNextPha : BattleStep::kCardDraw;
}

// Does nothing while the deck has cards. The relic's strength goes to party members with health
// above 0.
void BtlDrawCardReset(gameSystem& game, bool by_card) {
  const auto& app = game.gameLibWork;
  if (!Deck(game).empty()) return;
  ShuffleGraveyardIntoDeck(game, true, by_card);
  const int strength = HihouKoukaChk(game, relic::kStrengthOnReshuffle, true);
  if (strength == 0) return;
  for (int battler = 0; battler < app.btl_ply_max; ++battler) {
    if (app.btl_chr_hp_write[battler] > 0)
      ChangeParameter(game, battler, param_change::kStrengthUp, strength, 0);
  }
}

// Works on a deck that still has cards, unlike `BtlDrawCardReset`. The cards get their full entry
// effects and count as returned by a card, and the relic's strength is not given.
void BtlBochiCardReset(gameSystem& game) { ShuffleGraveyardIntoDeck(game, false, true); }

}  // namespace cathedrion
