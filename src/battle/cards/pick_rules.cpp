#include "battle/cards/usability.h"

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The card that asks is the card in use, not the head of the queue: its use has left the queue by
// the time its pick opens, and the head may then be the next use waiting behind it.
//
// A face outside the hand asks too, with no slot. Rules that read the slot itself (its flag word,
// its deltas, the cost it shares with other slots) find nothing there; the others judge the card,
// with the cost and power it has outside the hand.

int ChosenCost(gameSystem& game, int card, int slot) {
  return GetBtlCardCost(game, ActingBattler(game), card, slot, 0);
}

int ChosenPower(gameSystem& game, int card, int slot) {
  if (slot != kNoSlot) return HandCardPower(game, slot);
  return GetBtlCardPower(game, GetCharaID(game, ActingBattler(game)), card, 0, kNoSlot,
                         GetCardTargetIdx(game));
}

bool IsKeptInSlot(const gameSystem& game, int slot) {
  return slot != kNoSlot && game.gameLibWork.tefuda_card_flg[slot] & card_flg::kAnyKept;
}

bool HasDeltaInSlot(gameSystem& game, int slot) {
  return slot != kNoSlot && (ChkTefudaCardChangeCost(game, slot, kNoSlot) ||
                             ChkTefudaCardChangePower(game, slot, kNoSlot));
}

bool MayGiveUp(gameSystem& game, int card, int slot) {
  const auto& app = game.gameLibWork;
  const int asking = CardInUse(game);
  if (asking == card_id::kDiscardKept && !IsKeptInSlot(game, slot)) return false;
  if (asking == card_id::kExileAttack && !IsAttackCard(card)) return false;
  if (HasEffect(asking, effect::kExileDearForMana)) {
    return ChosenCost(game, card, slot) >= RowOf(asking).power;
  }
  const int cast = app.cardKoukaMagicFlg ? app.btl_chr_skill[ActingBattler(game)] : asking;
  return IsChainCard(card) || !HasEffect(cast, effect::kDiscardChosenChain);
}

bool MayJoinPair(gameSystem& game, int card, int slot) {
  const auto& app = game.gameLibWork;
  if (app.tefuda_select_cnt > 1) return true;
  if (IsNotCostChangeCard(card)) return false;
  if (app.tefuda_select_cnt == 0) return slot != kNoSlot && ChkSelectCardCostSame(game, slot);
  const int first = app.tefuda_select_idx_tbl[0];
  return slot != first && ChosenCost(game, card, slot) == HandCardCost(game, first);
}

bool MayChoose(gameSystem& game, int card, int slot) {
  const auto& app = game.gameLibWork;
  const int asking = CardInUse(game);
  switch (asking) {
    case card_id::kNamesakeDraw: return SameNameDeckCardChk(game, card);
    case card_id::kEmpower: return IsAttackCard(card) && ChosenPower(game, card, slot) < 1;
    case card_id::kExileCopy:
      return ChkUseCardJyogai(game, ActingBattler(game), slot, card, false, false);
    case card_id::kDiscardUnplayable: return HasEffect(card, effect::kUnplayable);
    case card_id::kFreePair: return MayJoinPair(game, card, slot);
    default: break;
  }
  if (HasEffect(asking, effect::kCopyCheapCard)) return ChosenCost(game, card, slot) == 1;
  if (HasEffect(asking, effect::kReturnChosen)) {
    return app.tefuda_select_cnt_max <= 1 || app.tefuda_select_cnt != 1 ||
           app.tefuda_select_idx_tbl[0] != slot;
  }
  if (HasEffect(asking, effect::kReverseChanges)) return HasDeltaInSlot(game, slot);
  if (HasEffect(asking, effect::kPowerUpChosen)) return IsAttackCard(card);
  if (HasAnyEffect(asking, {effect::kChangeCostAndPlay, effect::kChangeChosenCost})) {
    return !IsNotCostChangeCard(card);
  }
  return true;
}

}  // namespace

bool SelectCardChk(gameSystem& game, int card, int slot) {
  const BattleStep step = game.gameLibWork.btl_pha;
  if (step != BattleStep::kDiscardChoice && step != BattleStep::kCardChoice) return true;
  if (!IsCard(card)) return false;
  return step == BattleStep::kDiscardChoice ? MayGiveUp(game, card, slot)
                                            : MayChoose(game, card, slot);
}

bool HasSelectableCard(gameSystem& game) {
  return CountInHand(game,
                     [&](int slot) { return SelectCardChk(game, Hand(game).ids[slot], slot); }) > 0;
}

}  // namespace cathedrion
