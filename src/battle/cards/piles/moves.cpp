/*
 * Applies what goes with a card's move: which changes it keeps, what its exile counts for, and
 * what ends when it leaves the hand. The two End functions look at the hand as it stands, so they
 * run before the leaving card is taken out.
 */
#include "battle/cards/piles/moves.h"

#include "battle/cards/card_model.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/queries.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/triggers/pile_hooks.h"
#include "economy/achievements.h"
#include "shell/game_system.h"

namespace cathedrion {

PileCard WithLastingChanges(PileCard card, int32_t cost_flags) {
  // With only kLastingCost (0x8) set and asked for, a card keeps its cost delta and loses its
  // power delta. The flag word itself stays whole.
  if (!(card.flags & cost_flags)) card.cost_delta = 0;
  if (!(card.flags & card_flg::kLastingPower)) card.power_delta = 0;
  return card;
}

void Bury(gameSystem& game, const PileCard& card, int32_t cost_flags, int32_t quiet_cost_flags) {
  const Pile graveyard = Graveyard(game);
  graveyard.Append(WithLastingChanges(card, cost_flags | quiet_cost_flags));
  // The quiet flags are left out of this test. The new card is the last one, at size() - 1, which
  // relies on the append having found room.
  if (card.flags & cost_flags && HasEffect(card.id, effect::kCostChangesInGraveyard)) {
    BtlBochiCardCostChange(game, graveyard.size() - 1, RowOf(card.id).param2, 0);
  }
}

void CountExile(gameSystem& game, bool with_relics) {
  auto& app = game.gameLibWork;
  // Raised before the relics run, so the count already includes this card.
  ++app.turn_jyogai_card_num;
  if (with_relics) {
    BtlJyogaiRanEmyDamageSet(game);
    BtlTurnJyogaiManaAdd(game);
  }
  PanelMissionCounterSet(game, mission::kCardsExiledInTurn, ++app.oneTurnJogaiValue);
}

void EndHeldStrength(gameSystem& game, int card) {
  auto& app = game.gameLibWork;
  if (!HasAnyEffect(card, {effect::kBeastWhileHeld, effect::kStrengthWhileHeld})) return;
  const int actor = ActingBattler(game);
  ChangeParameter(game, actor, param_change::kStrengthDown, -RowOf(card).param1, 0, true);
  // Strength falls for each such card, but the heal block lasts until no further beast is counted.
  if (HasEffect(card, effect::kBeastWhileHeld) &&
      GetTefudaNum(game, HandCount::kFurtherBeasts) == 0) {
    app.btl_chr_flg3[actor] &= ~chr_flg3::kHealBlock;
    app.skill_beast_hozi_flg = false;
  }
}

void EndNoDamageHold(gameSystem& game, int leaving) {
  const int held = CountInHand(
      game, [&](int slot) { return HasEffect(Hand(game).ids[slot], effect::kNoDamageWhileHeld); });
  // With two such cards held and one leaving, 2 <= 1 fails and the block stays; with one held and
  // one leaving it ends.
  if (held <= leaving)
    game.gameLibWork.btl_chr_flg2[ActingBattler(game)] &= ~chr_flg2::kDealsNothing;
}

void RefreshHandTables(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
  app.tefuda_card_no_tbl = GetTefudaCardNo(game);
}

}  // namespace cathedrion
