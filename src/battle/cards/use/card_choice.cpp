/*
 * Opens the choices that a card asks for around its use: a pick from the graveyard or the deck
 * before it, and a pick from the hand or a sweep of the whole hand as it is used. Opening a hand
 * pick only stores the step, the number of cards and the step to go on to. BtlCardSelectCtrl then
 * runs once a frame until the last pick reaches FinishChoice, which resumes the use. Picks that
 * give cards up are opened here as well, but BtlPlyTefudaCardDeleteCtrl runs them. All of this
 * state lives in `game.gameLibWork`.
 */
#include "battle/cards/use/card_choice.h"

#include <algorithm>
#include <array>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/pile_viewers.h"
#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/moves.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/hand_input.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/presentation.h"
#include "battle/skills/triggers/pile_hooks.h"
#include "platform/input/keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Long enough for the touch that played the card not to count as a pick.
constexpr int kPickWaitFrames = 30;

// The pick from the hand that an effect opens.
struct HandPickRule {
  // The used card must have this effect for the row to apply.
  int effect;
  BattleStep step;
  bool counted = false;  // param1 says how many cards; else one
  // If false, the uses still queued are sent back as the pick opens.
  bool keeps_queue = false;
};

// In this step the picked cards leave the hand one at a time, as each is picked; in the other they
// are only noted, and FinishChoice acts after the last.
constexpr BattleStep kGiveUp = BattleStep::kDiscardChoice;
constexpr BattleStep kChoose = BattleStep::kCardChoice;

// The first that a card has decides.
constexpr auto kHandPicks = std::to_array<HandPickRule>({
    {effect::kDiscardChosen, kGiveUp, true},
    {effect::kDiscardKept, kGiveUp, true},
    {effect::kExileDearForMana, kGiveUp, true},
    {effect::kDiscardChosenChain, kGiveUp, true},
    {effect::kExileAttackForDamage, kGiveUp, true},
    {effect::kDiscardForMana, kGiveUp, true},
    {effect::kDiscardFirst, kGiveUp, true},
    {effect::kDrawSameName, kChoose},
    {effect::kChosenToDeckBottom, kChoose},
    {effect::kChangeCostAndPlay, kChoose},
    {effect::kChangeChosenCost, kChoose},
    {effect::kBecomeChosenCard, kChoose, false, true},
    {effect::kPowerUpChosen, kChoose, false, true},
    {effect::kReverseChanges, kChoose},
    {effect::kCopyCheapCard, kChoose},
    {effect::kChosenToDeckTop, kChoose},
    {effect::kEmpowerPowerless, kChoose},
    {effect::kCopyExilingCard, kChoose},
    {effect::kDiscardUnplayableToDraw, kChoose},
    {effect::kReturnChosen, kChoose, true},
    {effect::kGiveKeep, kChoose},
    {effect::kCopyToDeckTop, kChoose},
    {effect::kFreePair, kChoose, true},
});

// Sets up the pick of the first row in kHandPicks that fits the card, and leaves the state alone
// if none does. The row for kDrawSameName also needs SameNameDeckCardChk to pass; when it fails,
// the search goes on through the later rows, so such a card usually opens no pick and its use
// simply continues.
void OpenHandPick(gameSystem& game, int card) {
  auto& app = game.gameLibWork;
  const auto rule = std::ranges::find_if(kHandPicks, [&](const HandPickRule& pick) {
    return HasEffect(card, pick.effect) &&
           (pick.effect != effect::kDrawSameName || SameNameDeckCardChk(game, kNoCard));
  });
  if (rule == kHandPicks.end()) return;

  if (!rule->keeps_queue) BtlKeepUseCardAllReturn(game, false);
  // The discard step works from the count alone, so the tables of slots and ids matter only to the
  // choosing step.
  if (rule->step == kChoose) CardSelectTblReset(game);
  app.btl_pha = rule->step;
  // FinishChoice and FinishDiscards copy this into `btl_pha` after the last pick.
  app.next_btl_pha = BattleStep::kCommand;
  // A one-card pick ends with its count left at one, which the next pick of the turn would inherit.
  app.tefuda_select_cnt = 0;
  // The count is raised before it is compared with this, so even a maximum of 0 would take one
  // card.
  app.tefuda_select_cnt_max = rule->counted ? RowOf(card).param1 : 1;
  app.btlCardTouchTime = 0;
  app.select_card_wait = kPickWaitFrames;
  app.tefudaIdx = 0;
}

// Discards one hand card and lets its graveyard effects run. The id is read first, because the
// slot no longer holds the card when SendBochiCardKoukaChk needs it. A caller that walks over
// HeldSlots passes `close_gap` as false, so that the slots still to come keep the cards they were
// listed for.
void DiscardByEffect(gameSystem& game, int slot, bool close_gap) {
  const int card = Hand(game).ids[slot];
  BtlDeleteCard(game, slot, true, false);
  if (close_gap) BtlTefudaMoveOver(game);
  ++game.gameLibWork.tefuda_discard_num;
  SendBochiCardKoukaChk(game, card, 0, 0, false);
}

// The hand closes up after each card, so a slot is looked at until it keeps its card.
template <typename Test>
void DiscardEvery(gameSystem& game, Test test) {
  for (int slot = 0; slot < kHandSlots; ++slot) {
    // With A, B, C, D in hand and a test that B and C pass, slot 1 loses B, then C, which has slid
    // into it, and then keeps D, so the walk moves on to slot 2. A full graveyard stops the
    // discarding, and cards that would pass the test stay in hand.
    while (IsCard(Hand(game).ids[slot]) && test(slot) && !Graveyard(game).full()) {
      DiscardByEffect(game, slot, true);
    }
  }
}

void DiscardChains(gameSystem& game, int) {
  DiscardEvery(game, [&](int slot) { return IsChainCard(Hand(game).ids[slot]); });
}

void DiscardDearCards(gameSystem& game, int card) {
  // The limit is inclusive and is compared with the present cost in hand, not the printed one: a
  // `param1` of 3 discards a card that now costs 3 and keeps one that now costs 2. The cost is
  // asked again for each card that slides into the slot.
  DiscardEvery(game, [&](int slot) { return HandCardCost(game, slot) >= RowOf(card).param1; });
}

void DiscardUnplayableAndKept(gameSystem& game, int) {
  for (const int slot : HeldSlots(game)) {
    const PileCard card = Hand(game)[slot];
    if (HasEffect(card.id, effect::kUnplayable) || card.flags & card_flg::kKept)
      DiscardByEffect(game, slot, false);
  }
  // The gaps are closed only once the walk is over. The cursor is reset after that, since its slot
  // may now hold another card or none.
  BtlTefudaMoveOver(game);
  BtlTefudaIdxReset(game);
}

void DiscardWholeHand(gameSystem& game, int) {
  for (const int slot : HeldSlots(game)) {
    // The cost has to be added before the discard, while the slot still holds the card to be
    // priced.
    game.gameLibWork.tefuda_discard_total_cost += HandCardCost(game, slot);
    DiscardByEffect(game, slot, false);
  }
}

void ExileWholeHand(gameSystem& game, int) {
  for (const int slot : HeldSlots(game)) {
    // Kept for JyogaiCardkoukaChk, which runs when the slot has already been cleared.
    const int card = Hand(game).ids[slot];
    BtlDeleteCard(game, slot, true, true);
    ++game.gameLibWork.all_jyogai_num;
    JyogaiCardkoukaChk(game, card);
  }
}

// An effect that empties some of the hand as its card is used.
struct HandSweep {
  int effect;
  // `card` is the card in use, whose row may set the limit of the sweep, and not a card that is
  // swept.
  void (*apply)(gameSystem& game, int card);
};

constexpr auto kHandSweeps = std::to_array<HandSweep>({
    {effect::kDiscardChains, DiscardChains},
    {effect::kDiscardDear, DiscardDearCards},
    {effect::kDiscardUnplayableAndKept, DiscardUnplayableAndKept},
    {effect::kDiscardHand, DiscardWholeHand},
    {effect::kExileHandForBoost, ExileWholeHand},
    {effect::kExileNonAttacks, [](gameSystem& game, int) { BtlNotAtkCardJyogai(game); }},
});

// Does at most one thing: the first sweep in table order that the card has, or else the party
// change, or else the end of the no-damage hold. A card with two sweeps would run only the earlier
// one.
void ActOnWholeHand(gameSystem& game, int card) {
  auto& app = game.gameLibWork;
  for (const HandSweep& sweep : kHandSweeps) {
    if (!HasEffect(card, sweep.effect)) continue;
    // A queued use refers to its card by hand slot, and a sweep empties and shifts those slots, so
    // the queue goes back first.
    BtlKeepUseCardAllReturn(game, false);
    sweep.apply(game, card);
    return BtlTefudaZeroDraw(game);
  }
  if (HasEffect(card, effect::kChangeFirst)) {
    // The change needs `btl_sokubaku_cnt` at zero and at least two living members; otherwise the
    // effect does nothing.
    if (app.btl_sokubaku_cnt != 0 || BtlLivingCountGet(game, living::kPartySide) <= 1) return;
    BtlChrChange(game, 0, row_rotation::kFrontToBack, false, false, false);
    app.isNonSkillDamageSet = false;
  } else if (HasEffect(card, effect::kNoDamageWhileHeld)) {
    EndNoDamageHold(game, 0);
  }
}

void ReturnToDeck(gameSystem& game, int slot, DeckPlace place, int used_card, bool keep_changes) {
  const PileCard card = Hand(game)[slot];
  BtlCardDeckAdd(game, card.id, place, card.level, 0, true, slot, true, used_card, keep_changes);
}

void ReturnHandToDeck(gameSystem& game, int card) {
  auto& app = game.gameLibWork;
  BtlKeepUseCardAllReturn(game, false);
  // Restarted for each use, so it ends as the number of cards that this use returned: 4 if slots 0
  // to 3 held cards.
  app.reload_cnt = 0;
  // Stops at the first slot without a card, which relies on the hand having no gaps before that.
  for (int slot = 0; slot < kHandSlots && IsCard(Hand(game).ids[slot]); ++slot) {
    ReturnToDeck(game, slot, DeckPlace::kBottom, card, true);
    ++app.reload_cnt;
  }
  if (RowOf(card).param3 == card_mark::kVariantB) BtlDrawCardShuffle(game);
}

// Ends a pick after its last card, which lies in `slot`; earlier picks are found only in the
// select tables. The card that asked is taken first, since its effects decide whether the picked
// card goes back to the deck. BtlSkillUseInit comes last, so that it finds the hand already closed
// up and a step that it sets is not overwritten.
void FinishChoice(gameSystem& game, int slot) {
  auto& app = game.gameLibWork;
  const int used_card = TakePickingCard(game);
  app.btl_pha = app.next_btl_pha;
  const bool to_top = HasEffect(used_card, effect::kChosenToDeckTop);
  if (to_top || HasEffect(used_card, effect::kChosenToDeckBottom)) {
    // Read before the card leaves, because the slot may belong to its neighbour once the hand
    // closes up.
    if (to_top) app.keep_pow_sub_num = app.btl_ply_tefuda_card_power_sub[slot];
    // Only a card that goes on top of the deck is asked to keep its changes.
    ReturnToDeck(game, slot, to_top ? DeckPlace::kTop : DeckPlace::kBottom, used_card, to_top);
    BtlTefudaMoveOver(game);
    BtlTefudaIdxReset(game);
  }
  BtlSkillUseInit(game, used_card);
}

constexpr std::u16string_view kPickedAlready = u"先に選択したカードであるため、選択できません";

constexpr std::u16string_view kBellRefused = u"「終焉を告げる鐘」は選択できません";
constexpr std::u16string_view kSheepRefused = u"シープカードは選択できません";

// The reason a card whose cost never changes cannot be picked to change it, naming the card.
std::u16string_view FixedCostRefusal(int card) {
  if (HasEffect(card, effect::kFixedCost)) return kBellRefused;
  return HasEffect(card, effect::kCostsHandSize) ? u"「スティングアローン」は選択できません"
                                                 : kSheepRefused;
}

// A card whose cost never changes is refused for that first, before any partner is looked for.
// The pair card names only the bell; any other such card it turns away as it would a sheep card.
std::u16string_view PairRefusal(gameSystem& game, int card, int slot) {
  const auto& app = game.gameLibWork;
  if (IsNotCostChangeCard(card))
    return HasEffect(card, effect::kFixedCost) ? kBellRefused : kSheepRefused;
  // This is kNoSlot until a card has been picked, and the branch for the first pick does not use
  // it.
  const int first = app.tefuda_select_idx_tbl[0];
  if (app.tefuda_select_cnt == 0) {
    // The first card must have a partner of equal cost in hand, or the pair could not be
    // completed. After a first pick at cost 2, another card at cost 2 gets no refusal here, one at
    // cost 3 gets the last message, and the first slot again gets kPickedAlready.
    if (!ChkSelectCardCostSame(game, slot))
      return u"同じコストのカードが手札にないため、選択できません";
  } else if (slot == first) {
    return kPickedAlready;
  } else if (HandCardCost(game, slot) != HandCardCost(game, first)) {
    return u"先に選択したカードとコストが同じではないため、選択できません";
  }
  return {};
}

// In the order in which the reasons are tested.
std::u16string_view ChoiceRefusal(gameSystem& game, int card, int slot) {
  // SelectCardChk has already refused the card; this only finds the words, mostly from the card
  // that asks. A change to the tests there needs a matching change here, or the player is told the
  // wrong reason.
  const int asking = CardInUse(game);
  switch (asking) {
    case card_id::kNamesakeDraw: return u"山札に同名カードがないため、選択できません";
    case card_id::kExileCopy: return u"除外効果を持たないカードであるため、選択できません";
    case card_id::kEmpower: return u"威力が０ではないため、選択できません";
    case card_id::kDiscardUnplayable: return u"使用不可カードではないため、選択できません";
    default: break;
  }
  if (HasEffect(asking, effect::kReturnChosen)) return kPickedAlready;
  if (asking == card_id::kReversal)
    return u"威力・コストが増減しているカードではないため、選択できません";
  if (asking == card_id::kFreePair) return PairRefusal(game, card, slot);
  if (HasEffect(asking, effect::kPowerUpChosen))
    return u"アタックカードではないため、選択できません";
  // Only the two effects that change a cost go on to FixedCostRefusal. Other askers end here, with
  // a text for the cheap copy and an empty one for the rest, which ChooseSelected treats as a
  // refusal without a message.
  if (!HasAnyEffect(asking, {effect::kChangeCostAndPlay, effect::kChangeChosenCost})) {
    return asking == card_id::kCheapCopy ? u"コスト１のカードでないため、選択できません。"
                                         : std::u16string_view{};
  }
  return FixedCostRefusal(card);
}

void ChooseSelected(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int slot = app.tefudaIdx;
  const int card = app.btl_ply_tefuda_card[slot];
  if (!IsCard(card)) return;  // an empty or locked slot has nothing to choose or to refuse
  if (!SelectCardChk(game, card, slot)) {
    const auto reason = ChoiceRefusal(game, card, slot);
    if (!reason.empty()) ShowMessage(game, reason);
    return;
  }
  snd_req_sub(game, sound::kDecide);
  // The count doubles as the index of the next free entry, so the first pick lands in entry 0,
  // where PairRefusal looks for it.
  app.tefuda_select_idx_tbl[app.tefuda_select_cnt] = slot;
  app.tefuda_select_id_tbl[app.tefuda_select_cnt] = card;
  // With a maximum of 2, the first pick makes the count 1 and the step stays open; the second
  // makes it 2 and ends the pick.
  if (++app.tefuda_select_cnt >= app.tefuda_select_cnt_max) FinishChoice(game, slot);
}

void RefuseQueuedUse(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.btl_pha = BattleStep::kCommand;
  BtlKeepUseCardAllReturn(game, false);
  app.IsBtlTefudaDrag = false;
  // 0, 0 stands for a card that has not followed the finger yet, so no trace of the drag is left.
  app.selectCardX = 0;
  app.selectCardY = 0;
  ShowMessage(game, kCardUnusable);
}

// False for a card that picks from neither the graveyard nor the deck.
bool OpenPilePick(gameSystem& game, int card) {
  const bool any_buried =
      HasAnyEffect(card, {effect::kGraveyardToDeckTop, effect::kGraveyardToHand});
  if (any_buried || HasEffect(card, effect::kRecoverAttackPowerless)) {
    game.gameLibWork.btl_pha = BattleStep::kGraveyardSkillList;
    // The second argument is true only for a card that has kRecoverAttackPowerless and neither of
    // the two effects above.
    SkillBochiInit(game, !any_buried);
    return true;
  }
  if (!HasAnyEffect(card, {effect::kDeckCardToGraveyard, effect::kDeckCardToHand})) return false;
  BtlDeckInit(game, true);
  return true;
}

// `with_relics` is true only for cards exiled from the hand; those from the graveyard and the deck
// pass false.
void ExileAsNonAttack(gameSystem& game, const PileCard& card, bool with_relics) {
  ExilePile(game).Append(WithLastingChanges(card, card_flg::kCarriesCost));
  CountExile(game, with_relics);
}

// A card taken from the deck or the hand is spared by being buried instead, so it also needs room
// in the graveyard. When that is full, the card is exiled after all.
bool IsSparedFromExile(gameSystem& game) {
  return BtlJyogaiCancelChk(game) && !Graveyard(game).full();
}

void ExileBuriedNonAttacks(gameSystem& game) {
  const Pile graveyard = Graveyard(game);
  // The position moves on only past a card that stays, because a removal brings the next card to
  // the same place. With an attack card and then two others, position 0 is kept and position 1 is
  // emptied twice.
  for (int position = 0; position < graveyard.size();) {
    // A spared card already lies in the graveyard and just stays there, so no room is needed,
    // unlike in the deck and the hand.
    if (IsAttackCard(graveyard.ids[position]) || BtlJyogaiCancelChk(game)) {
      ++position;
    } else {
      ExileAsNonAttack(game, graveyard.Remove(position), false);
    }
  }
}

void ExileDeckNonAttacks(gameSystem& game) {
  const Pile deck = Deck(game);
  for (int position = 0; position < deck.size();) {
    if (IsAttackCard(deck.ids[position])) {
      ++position;
    } else if (IsSparedFromExile(game)) {
      Bury(game, deck.Remove(position), card_flg::kCarriesCost, card_flg::kCostsOne);
    } else {
      ExileAsNonAttack(game, deck.Remove(position), false);
    }
  }
}

void ExileHeldNonAttack(gameSystem& game, int slot) {
  // Asked once and kept, so that the way out of the hand and the pile it ends in follow the same
  // answer.
  const bool spared = IsSparedFromExile(game);
  if (spared) {
    TefudaCardMoveBochi(game, slot);
    BtlDeleteCardFlgCtrl(game, slot, Hand(game).ids[slot], false);
  } else {
    TefudaCardDelete(game, slot);
  }
  // The calls above work from the slot, so the card is lifted out of it only after them.
  PileCard card = Hand(game).Take(slot);
  // Flags that belong to the hand must not go along into another pile.
  card.flags &= ~card_flg::kHandOnly;
  if (spared) return Bury(game, card, card_flg::kCarriesCost, card_flg::kCostsOne);
  ExileAsNonAttack(game, card, true);
}

}  // namespace

void BtlSelectSkillPhaChk(gameSystem& game, int card, bool check_use) {
  auto& app = game.gameLibWork;
  // The card is still the first in the queue, so its slot comes from entry 0, and `after_queue` is
  // false so that its own card and mana are not left out of the check.
  if (check_use && !IsBtlSkillUseOK(game, ActingBattler(game), card, UseCheck::kFull,
                                    app.btl_keep_card_data[0].slot, app.btl_cash_area_idx, false)) {
    return RefuseQueuedUse(game);
  }
  if (!OpenPilePick(game, card)) {
    // Reached only when no pick was opened, so a card that has both a pick and this effect does
    // not mill here.
    if (HasEffect(card, effect::kMill)) BtlDeckCardSendBochi(game, RowOf(card).param1);
    return;
  }
  app.btlCardTouchTime = 0;
  app.next_btl_pha = BattleStep::kQueuedCards;
  // A card cast from the graveyard is shown before its list covers it.
  if (!check_use && app.btl_pha == BattleStep::kDeckSkillList &&
      HasEffect(card, effect::kDeckCardToGraveyard)) {
    // The list moves to `next_btl_pha`, so the wait for the effect comes first and then leads to
    // it.
    app.btl_pha = BattleStep::kEffectWait;
    app.next_btl_pha = BattleStep::kDeckSkillList;
  }
}

void BtlUseCardSelectKouka(gameSystem& game, int card) {
  OpenHandPick(game, card);
  ActOnWholeHand(game, card);
  // Worked out before a redraw could send the hand back to the deck.
  if (HasEffect(card, effect::kManaForEqualCosts))
    game.gameLibWork.healMana = GetHealMana(game, RowOf(card).param3);
  if (HasEffect(card, effect::kRedraw)) ReturnHandToDeck(game, card);
}

void BtlCardSelectCtrl(gameSystem& game) {
  if (!IsPickReady(game)) return;
  // Without this the player would be stuck in a step that no tap could end.
  if (!HasSelectableCard(game)) return AbandonPick(game);
  const int64_t tapped = game.gameLibWork.joyOldOffTrg & kHandKeys;
  if (tapped != 0 && SelectHandSlot(game, get_sc_key_idx(tapped))) ChooseSelected(game);
}

void CardSelectTblReset(gameSystem& game) {
  // Slot 0 is a real slot, so an unused entry needs kNoSlot rather than zero.
  game.gameLibWork.tefuda_select_idx_tbl.fill(kNoSlot);
  game.gameLibWork.tefuda_select_id_tbl.fill(kNoCard);
}

void JyogaiCardkoukaChk(gameSystem& game, int card) {
  auto& app = game.gameLibWork;
  if (HasEffect(card, effect::kManaWhenExiled)) {
    app.mana_add_flg = true;
    // Adds up over several cards: two exiled with a `param1` of 2 leave 4 here. The mana is only
    // requested, not given to a battler at this point.
    app.mana_add_num += RowOf(card).param1;
  } else if (HasEffect(card, effect::kNoDamageWhileHeld)) {
    EndNoDamageHold(game, 0);
  }
}

void BtlNotAtkCardJyogai(gameSystem& game) {
  // The graveyard goes first, because cards spared from the deck and the hand are buried there. In
  // another order they would be examined a second time and could still be exiled.
  ExileBuriedNonAttacks(game);
  ExileDeckNonAttacks(game);
  for (const int slot : HeldSlots(game)) {
    if (!IsAttackCard(Hand(game).ids[slot])) ExileHeldNonAttack(game, slot);
  }
  BtlTefudaMoveOver(game);
  BtlTefudaIdxReset(game);
}

}  // namespace cathedrion
