/*
 * Moves cards into the deck and into hand slots, and applies what each arrival sets off.
 * `BtlCardDeckAdd` and `BtlBochiCardAddDeck` both pack the card into a `DeckArrival` and hand it
 * to `EnterDeck`, which inserts it, records its index in `keep_deck_add_card_idx` and runs
 * `BtlCardDeckAddKouka` on that index. Those effects find the card by its position in the deck, so
 * it has to be inserted before they run. Cards bound for the hand are first put into their slot,
 * then get their own effects, and the hand's cost tables are rebuilt afterwards.
 */
#include "battle/cards/piles/adding.h"

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/moves.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/presentation.h"
#include "battle/hud/hand.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/self_damage.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/relic_counters.h"
#include "battle/stage/effect_requests.h"
#include "data/behaviour_tables.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// A card on its way into the deck, and who sends it.
struct DeckArrival {
  PileCard card;
  DeckPlace place;
  bool from_hand;
  bool by_card;
  // Read for the copy check in `EnterDeck` even when `by_card` is false.
  int used_card;
};

bool IsRandom(DeckPlace place) {
  return place == DeckPlace::kRandom || place == DeckPlace::kNewAtRandom;
}

bool IsBottom(DeckPlace place) {
  return place == DeckPlace::kBottom || place == DeckPlace::kNewAtBottom;
}

bool IsNew(DeckPlace place) {
  return place == DeckPlace::kNewAtBottom || place == DeckPlace::kNewOnTop ||
         place == DeckPlace::kNewAtRandom;
}

// Index 0 is the top and the deck's size is the bottom; both top places fall through to 0. A
// random place in a deck of 10 is the remainder by 10, so 9 at most, which leaves the last card at
// the bottom. The size test comes before the remainder because an empty deck would divide by zero.
int ChoosePosition(gameSystem& game, DeckPlace place) {
  const int size = Deck(game).size();
  if (IsBottom(place)) return size;
  return IsRandom(place) && size > 0 ? srnd(game) % size : 0;
}

PileCard WithChangesForDeck(const PileCard& held, DeckPlace place) {
  PileCard card = WithLastingChanges(held, card_flg::kLastingCost);
  // The mask drops the flags that are not named here. `kCostUntilUsed` survives just on the way to
  // the bottom, so the same hand card loses it when it goes on top or to a random place.
  card.flags &= card_flg::kLastingCost | card_flg::kLastingPower | card_flg::kFreeThisTurn |
                (IsBottom(place) ? card_flg::kCostUntilUsed : 0);
  return card;
}

// Three independent tallies for one added card: the mana relic's progress, the hits that a damage
// relic owes, and the returns of this turn. `ShuffleGraveyardIntoDeck` raises the last one as
// well.
void CountAdditionByCard(gameSystem& game, int used_card) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  if (HihouDataCtrl(game, relic::kManaPerDeckAdds, 1,
                    HihouKoukaChk(game, relic::kManaPerDeckAdds))) {
    BtlManaAdd(game, actor, 1, false);
  }
  if (IsBtlDeckAddDamage(game, actor)) ++app.deck_add_damage_cnt;
  // `&` binds tighter than `||`: either the used card is in the table or the acting battler has
  // the flag, and both together still count once.
  if (IsListed(GDAT::skillReturnDeckNoTbl, used_card) ||
      app.btl_chr_flg3[actor] & chr_flg3::kCardReturnsToDeck) {
    ++app.turn_return_card_num;
  }
}

// Level and glow are settled on the local copy first, since `Insert` stores what the copy holds at
// that moment. The position is chosen before the insertion because it depends on the deck's old
// size.
void EnterDeck(gameSystem& game, DeckArrival arrival) {
  auto& app = game.gameLibWork;
  PileCard& card = arrival.card;
  if (IsNew(arrival.place)) card.level = GetInitCardLv(game, card.id);
  if (IsRandom(arrival.place) && card.id == card_id::kGrowing &&
      IsCardCopySkill(arrival.used_card)) {
    // A copy of a growing card must not share the original's entry of the run deck, or both would
    // add their growth to it.
    card.glow = kNoRunDeckEntry;
  }
  const int position = ChoosePosition(game, arrival.place);
  Deck(game).Insert(position, card);
  // Set before the effects run; `BtlBochiCardAddDeck` reads it after this call to find the card
  // again.
  app.keep_deck_add_card_idx = position;
  BtlCardDeckAddKouka(game, card.id, position, arrival.from_hand, arrival.by_card, false);
  if (arrival.by_card) CountAdditionByCard(game, arrival.used_card);
  app.add_card_mode = added_to::kDeck;
}

// The used card brought its glow index along from its slot: its own entry of the run deck.
void GrowReturnedCard(gameSystem& game, int card, int position) {
  auto& app = game.gameLibWork;
  const int16_t growth = RowOf(card).param1;
  BtlDeckCardPowerChange(game, position, growth, 0);
  // Read from the deck, so the card must already be inserted. A negative entry means that no card
  // of the run deck stands behind this one, and the test keeps it from being used as an index.
  const int entry = Deck(game).glows[position];
  if (card == card_id::kGrowing && entry >= 0)
    app.scr_hensu[var::kRunDeckPowerChanges + entry] += growth;
}

// `destination` is the flag for the deck or the one for the hand. The id and the count are shared
// by both, so the id is that of the latest card to return.
void NoteReturnFromGraveyard(gameSystem& game, int card, bool& destination) {
  auto& app = game.gameLibWork;
  destination = true;
  app.BochiReturnCardID = card;
  ++app.BochiReturnCardCnt;
}

// One branch at most runs, and the order decides for a card with several of these effects. A
// branch whose extra condition fails passes the card on to the next tests, down to
// `EndHeldStrength`.
void ApplyOwnEntryEffect(gameSystem& game, int card, int position, bool from_hand, bool by_card) {
  auto& app = game.gameLibWork;
  const auto& row = RowOf(card);
  if (HasEffect(card, effect::kDearerCopyToDeck) && by_card) {
    // The difference carries `keep_cost` over to the copy: with a table cost of 3 and a
    // `keep_cost` of 1 it is -2, and the effect's amount comes on top.
    BtlDeckCardCostChange(game, position, EffectAmount(card, effect::kDearerCopyToDeck),
                          app.keep_cost - row.cost);
    app.btl_deck_card_flg[position] |= card_flg::kLastingCost;
  } else if (HasEffect(card, effect::kManaWhenReturnedToDeck) && from_hand) {
    // The mana is noted here and not paid out; several returned cards add up in `mana_add_num`.
    app.mana_add_flg = true;
    app.mana_add_num += row.param1;
  } else if (HasEffect(card, effect::kCheaperWhenReturned)) {
    // The amount's column depends on where the effect stands in the row: `param3` when it is
    // `effect_b`, `param2` otherwise.
    const int discount = row.effect_b == effect::kCheaperWhenReturned ? row.param3 : row.param2;
    BtlDeckCardCostChange(game, position, -discount, 0);
  } else if (HasEffect(card, effect::kGrowsWhenUsed) && app.use_takes_card) {
    GrowReturnedCard(game, card, position);
  } else if (HasEffect(card, effect::kNoDamageWhileHeld)) {
    EndNoDamageHold(game, from_hand ? 1 : 0);
  } else if (HasEffect(card, effect::kManaWhenReturned) && !from_hand) {
    NoteReturnFromGraveyard(game, card, app.BochiReturnCardDeckFlg);
  } else {
    EndHeldStrength(game, card);
  }
}

// Judges by `selectSkillIdx`, not by the `used_card` of the arrival. A fixed-cost card that
// `kCopyRandomForFree` adds is not made free, but goes on to the later tests.
void ApplyAddingCardEffect(gameSystem& game, int card, int position) {
  auto& app = game.gameLibWork;
  const int adding = app.selectSkillIdx;
  const auto set_cost = [&](int32_t flag, int change) {
    app.btl_deck_card_flg[position] |= flag;
    BtlDeckCardCostChange(game, position, change, 0);
  };
  if (HasEffect(adding, effect::kAddFreePair)) {
    set_cost(card_flg::kFree, -RowOf(card).cost);
  } else if (HasEffect(adding, effect::kCopyRandomForFree) &&
             !HasEffect(card, effect::kFixedCost)) {
    set_cost(card_flg::kFreeUntilUsed, -RowOf(card).cost);
  } else if (!HasEffect(adding, effect::kCopyRandomAtCost)) {
    // Here the card whose use has started decides, whatever card is entering: while it is one of
    // the dearer kinds, the arrival costs 1 more.
    const int in_use = app.started_use.card;
    if (HasAnyEffect(in_use, {effect::kDearerWhenUsed, effect::kStrengthBySide}) ||
        in_use == card_id::kEverDearer) {
      BtlDeckCardCostChange(game, position, 1, 0);
    }
  } else if (!IsNotCostChangeCard(card)) {
    const Pile deck = Deck(game);
    deck.flags[position] |= card_flg::kCostsOne;
    // Assigned, not added, so it replaces the delta that earlier effects left. With a `param3` of
    // 1 and a base cost of 3 the delta becomes -2, and with a base cost of 0 it becomes 1.
    deck.cost_deltas[position] =
        static_cast<int16_t>(RowOf(adding).param3 - BaseCost(card, deck.levels[position]));
  }
}

// Both relics can act on one card: an attack used at a `keep_cost` of 1 that returns from the hand
// grows twice.
void ApplyRelicGrowth(gameSystem& game, int card, int position, bool from_hand, bool by_card) {
  auto& app = game.gameLibWork;
  const auto grow = [&](int relic_effect) {
    const int growth = HihouKoukaChk(game, relic_effect);
    if (growth <= 0) return false;
    app.btl_deck_card_flg[position] |= card_flg::kLastingPower;
    BtlDeckCardPowerChange(game, position, growth, 0);
    return true;
  };
  if (from_hand) grow(relic::kReturnedCardsGrow);
  // `grow` comes last in the condition because it changes the card; the relic's display is
  // requested just when it did.
  if (by_card && app.keep_cost == 1 && IsAttackCard(card) && grow(relic::kCheapAttacksGrow)) {
    BtlHihouUseEffectReq(game, relic::kCheapAttacksGrow);
  }
}

// `param1` serves twice: as the damage to the acting battler and, for cards marked `kVariantB`, as
// the hit on a random enemy, whose number appears later by one stagger.
void HurtOnEntry(gameSystem& game, int card) {
  const auto& row = RowOf(card);
  BtlCardSelfDamage(game, ActingBattler(game), row.param1, 0, damage_kind::kCounter, card, false);
  if (row.param3 == card_mark::kVariantB) {
    QueueHit(game, RandomEnemy(game), row.param1, damage_kind::kPlain, kNumberStagger);
  }
  ShowMessage(game, u"カード効果でダメージを受けた");
}

// The slot keeps the level and the glow index of the card that left it until a card takes it.
void EmptySlot(gameSystem& game, int slot) {
  const CardSlots hand = Hand(game);
  hand.Put(slot, {.level = hand.levels[slot], .glow = hand.glows[slot]});
}

// False when there is no such card, or no slot for it.
bool MoveIntoHand(gameSystem& game, const Pile& pile, int position, int slot, int wait) {
  // Checked before `Remove`, so a refused move leaves the pile as it was and the caller can skip
  // the effects.
  if (slot == kNoSlot || position < 0 || position >= pile.size()) return false;
  Hand(game).Put(slot, pile.Remove(position));
  ShowHandEntry(game, slot, wait + kCardStagger);
  return true;
}

}  // namespace

// A refusal leaves the hand slot untouched. The entry effects run while the slot still holds the
// card, and the slot is emptied at the very end. With `keep_changes` but without `from_hand`, the
// slot is just a model: its changes are copied and its card stays.
void BtlCardDeckAdd(gameSystem& game, int card, DeckPlace place, int level, int add_power,
                    bool from_hand, int slot, bool by_card, int used_card, bool keep_changes) {
  const bool leaves_hand = from_hand && slot != kNoSlot;
  if (!IsCard(card) || Deck(game).full()) return;

  PileCard added = MadeInBattle(card);
  if (keep_changes && slot != kNoSlot) {
    added = WithChangesForDeck(Hand(game)[slot], place);
  } else if (leaves_hand) {
    // Without its changes, but still its run deck's card: the deck position's leftover place
    // would make its growth change another entry of the run deck.
    added.glow = Hand(game).glows[slot];
  }
  added.id = card;
  added.level = level;
  // Added to the delta that came along: a carried 5 and an `add_power` of 2 make 7.
  added.power_delta += add_power;
  EnterDeck(game, {added, place, from_hand, by_card, used_card});
  if (!leaves_hand) return;
  // The flight reads the card and its place on screen from the slot, so it has to start before the
  // slot is emptied.
  TefudaCardMoveDeck(game, slot);
  EmptySlot(game, slot);
}

// `position` must already hold `card`. A reshuffle skips the effects of the card itself, of the
// adding card and of the relics, but ripening and growth on return apply on both paths.
void BtlCardDeckAddKouka(gameSystem& game, int card, int position, bool from_hand, bool by_card,
                         bool reshuffle) {
  if (!reshuffle) {
    ApplyOwnEntryEffect(game, card, position, from_hand, by_card);
    ApplyAddingCardEffect(game, card, position);
    ApplyRelicGrowth(game, card, position, from_hand, by_card);
  }
  const auto& row = RowOf(card);
  if (HasEffect(card, effect::kRipensInDeck)) {
    BtlDeckCardCostChange(game, position, -row.param1, 0);
    BtlDeckCardPowerChange(game, position, row.param2, 0);
  }
  if (HasEffect(card, effect::kGrowsWhenReturned))
    BtlDeckCardPowerChange(game, position, row.param1, 0);
}

void BtlBochiCardAddDeck(gameSystem& game, int position, DeckPlace place) {
  auto& app = game.gameLibWork;
  const Pile deck = Deck(game);
  // Tested before the card leaves the graveyard; the other way round, a full deck would lose it.
  if (deck.full()) return;
  const PileCard card = Graveyard(game).Remove(position);
  if (card.id == kNoCard) return;
  EnterDeck(game, {{card.id, card.level}, place, false, true, app.selectSkillIdx});
  // `EnterDeck` got just the id and the level, so the cost delta and the glow index are put back
  // here, at the index it recorded. The power delta and the flags that the card had in the
  // graveyard do not come along.
  deck.cost_deltas[app.keep_deck_add_card_idx] = static_cast<int16_t>(card.cost_delta);
  deck.glows[app.keep_deck_add_card_idx] = static_cast<int16_t>(card.glow);
  app.BochiReturnCardDeckFlg = true;
  app.BochiReturnCardID = card.id;
}

// The effects are separate tests, so one card can hurt, grow and count as returned. The cost table
// comes last, because the flags and stat changes before it can alter what cards cost.
void BtlBochiCardAddTefuda(gameSystem& game, int position, int slot, int wait) {
  auto& app = game.gameLibWork;
  if (!MoveIntoHand(game, Graveyard(game), position, slot, wait)) return;
  const int card = app.btl_ply_tefuda_card[slot];
  if (HasEffect(card, effect::kHurtsWhenDrawn)) HurtOnEntry(game, card);
  if (HasEffect(card, effect::kGrowsInHand))
    BtlTefudaCardPowerChange(game, slot, RowOf(card).param1, 0);
  if (HasEffect(card, effect::kManaWhenReturned))
    NoteReturnFromGraveyard(game, card, app.BochiReturnCardTefudaFlg);
  if (HasEffect(app.selectSkillIdx, effect::kRecoverAttackPowerless)) {
    BtlTefudaCardFlgSet(game, slot, card_flg::kFreeThisTurn | card_flg::kNoDamage);
  }
  BtlAddTefudaStatUp(game);
  app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
}

// Unlike a card from the graveyard, one from exile sets off no effect of its own here.
void BtlJyogaiCardAddTefuda(gameSystem& game, int position, int slot, int wait) {
  if (!MoveIntoHand(game, ExilePile(game), position, slot, wait)) return;
  BtlAddTefudaStatUp(game);
  RefreshHandTables(game);
}

void DesignationCardTefudaAdd(gameSystem& game, int card, int slot, int level, int add_power,
                              int wait) {
  if (slot == kNoSlot) return;
  // The slot's cost delta and flags stay in force for the new card, while its power delta is
  // `add_power` alone.
  const PileCard emptied = Hand(game)[slot];
  PileCard created = MadeInBattle(card, level);
  created.cost_delta = emptied.cost_delta;
  created.flags = emptied.flags;
  created.power_delta = add_power;
  Hand(game).Put(slot, created);
  ShowHandEntry(game, slot, wait + kCardStagger);
  RefreshHandTables(game);
  BtlAddTefudaStatUp(game);
}

void TefudaCardMoveDeck(gameSystem& game, int slot) {
  FlyToPile(game, GetTefudaCardData(game, slot), GetTefudaCardDrawPos(game, slot, 0, false, false),
            0, true);
}

void BtlGlowIdxShift(gameSystem& game) {
  ForEachBattleCard(game, [](const CardSlots& cards, int position) {
    // An index of 3 becomes 2; 0 and negative ones stay. It has to run once for each entry that
    // the run deck loses.
    if (cards.ids[position] == card_id::kGrowing && cards.glows[position] > 0)
      --cards.glows[position];
  });
}

bool IsBtlDeckAddDamage(gameSystem& game, int battler) {
  // A battler of the party passes on the relic alone; an enemy must also be one that plays cards.
  return HihouKoukaChk(game, relic::kDamageOnDeckAdd, true) != 0 &&
         (!IsEnemy(game, battler) || IsUseCardEnemy(game, battler));
}

bool IsUseCardEnemy(gameSystem& game, int battler) {
  // `IsEnemy` comes first because `EnemyOf` is used as an index and needs an enemy's battler
  // number.
  return IsEnemy(game, battler) &&
         IsListed(GDAT::use_card_emy_tbl, game.gameLibWork.btl_emy_no[EnemyOf(game, battler)]);
}

bool IsCardCopySkill(int card) {
  return HasAnyEffect(card,
                      {effect::kCopyCheapCard, effect::kCopyExilingCard, effect::kCopyRandomForFree,
                       effect::kCopyRandomAtCost, effect::kCopyToDeckTop});
}

}  // namespace cathedrion
