/*
 * Applies a few effect kinds from one table, and separately moves a chosen deck card to the
 * graveyard. The rules take their numbers from the cast or straight from the card's row, and leave
 * their results as flags and counters in the shared game state or pass them on to the ailment and
 * pile calls.
 */
#include "battle/skills/common_rules.h"

#include <functional>
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/status/ailments.h"
#include "battle/skills/cast.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/pile_hooks.h"
#include "battle/skills/triggers/relic_counters.h"
#include "data/card_tables.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

void ApplyPoison(gameSystem& game, Cast& cast) {
  Afflict(game, cast.target, param_change::kPoison, cast.row.param3, cast.wait);
}

void ApplyActAgain(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  (cast.row.param3 == card_mark::kVariantA ? app.two_active_flg_renzoku : app.two_active_flg) =
      true;
  app.attack_hit_flg = true;
}

// The exchange raises the flag before resistance is checked, so a resisted attempt uses it up too,
// and further calls do nothing while it stays up.
void ApplyBind(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (std::exchange(app.skl_sokubaku_flg, true)) return;
  if (IsStatusNonDown(game, cast.target, false)) {
    cast.ending = Ending::kResisted;
    return;
  }
  // Has to run before the count is raised, because it asks whether no bind was standing yet.
  if (!IsEnemy(game, cast.user) && app.btl_sokubaku_cnt == 0) app.isSelfSokubakuSet = true;
  app.btl_sokubaku_cnt += cast.amount;
  if (!IsEnemy(game, cast.target)) CountAilmentPoints(game, cast.target, cast.amount);
  PlayScreenEffect(game, fx::kBind);
}

// Amounts add up: cards with param1 2 and 3 leave 5. It reads param1 whichever column holds the
// effect.
void ApplyHastenAtTurnEnd(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.end_kasoku_flg = true;
  app.end_kasoku_num += cast.row.param1;
}

void ApplyAddCards(gameSystem& game, Cast& cast) {
  AddCardsToHand(game, cast.row.param3,
                 IsCard(cast.row.param3) ? GetInitCardLv(game, cast.row.param3) : 0,
                 cast.row.param1);
}

constexpr auto kCommonRules = std::to_array<Rule>({
    {effect::kPoison, ApplyPoison},
    {effect::kActAgain, ApplyActAgain},
    {effect::kBind, ApplyBind},
    {effect::kHastenAtTurnEnd, ApplyHastenAtTurnEnd},
    {effect::kAddCards, ApplyAddCards},
});

}  // namespace

void ApplyCommonKind(gameSystem& game, Cast& cast) { RunRule(game, cast, kCommonRules); }

void MillChosenCard(gameSystem& game, const std::function<void(int cost)>& on_sent) {
  auto& app = game.gameLibWork;
  const int position = app.deck_select_idx;
  if (position < 0 || position >= Deck(game).size()) return;
  // Copied, since the card's id, flags and level are still needed after it has left the deck.
  const PileCard card = Deck(game)[position];
  const int printed = RowOf(card.id).cost;
  const int power =
      HasEffect(card.id, effect::kFiresInGraveyard)
          ? GetBochiHatudouCardPower(game, card.id, printed + card.cost_delta, card.level)
          : 0;
  BtlDeleteDeckCard(game, position);
  // A card that is free this turn reports its printed cost negated, so 3 becomes -3. Otherwise a
  // base cost of 3 with a delta of -1 reports 2.
  on_sent(card.flags & card_flg::kFreeThisTurn ? -printed
                                               : BaseCost(card.id, card.level) + card.cost_delta);
  SendBochiCardKoukaChk(game, card.id, card.level, power, true);
  app.IsBochiNotBottomIdx = true;
}

}  // namespace cathedrion
