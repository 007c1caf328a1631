/*
 * Builds the record of a card being cast and holds the small steps that its effects share. A
 * caller makes a cast, turns it to an effect column and runs a table of rules on it. The rules
 * read the kind and amount from the cast, and can leave an ending and a longer wait in it.
 */
#include "battle/skills/cast.h"

#include <algorithm>
#include <span>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/parameters.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/outcomes.h"
#include "menus/items/descriptions.h"
#include "shell/game_system.h"
#include "shell/text_util.h"

namespace cathedrion {

// The effect starts out as kNone with amount 0, so SelectColumn has to come before RunRule.
Cast CastInUse(gameSystem& game, int target) {
  auto& app = game.gameLibWork;
  return {.card = app.selectSkillIdx,
          .row = RowInUse(game),
          .user = ActingBattler(game),
          .target = target};
}

// Resets the ending so that a resisted first effect does not count against the second. The wait is
// kept, so the pop-ups of both columns still follow each other.
void SelectColumn(Cast& cast, int column) {
  cast.kind = column == 0 ? cast.row.effect_a : cast.row.effect_b;
  cast.amount = column == 0 ? cast.row.param1 : cast.row.param2;
  cast.ending = Ending::kAsItStands;
}

void RunRule(gameSystem& game, Cast& cast, std::span<const Rule> rules) {
  // The first entry of a kind wins, and a kind that is not listed does nothing.
  const auto rule = std::ranges::find(rules, cast.kind, &Rule::kind);
  if (rule != rules.end()) rule->apply(game, cast);
}

void ShowResisted(gameSystem& game, Cast& cast) {
  ResistDrawRequest(game, cast.target, cast.wait);
  cast.wait = kStatusStagger;
}

void ChangeSpeedByCard(gameSystem& game, const Cast& cast, int battler, int wait) {
  BtlSkillStatSpdChangeSet(game, battler, cast.card, wait, true);
}

void ShowHastenedMessage(gameSystem& game) { ShowMessage(game, u"行動順番が早くなった！"); }

void GiveManaForStatuses(gameSystem& game, const Cast& cast, int statuses) {
  if (statuses < 1) return;
  GiveMana(game, cast.target, statuses);
  ShowMessage(game,
              StringUtils::Format(u"{0}の効果で{1}マナ得た！", GetSkillName(cast.card), statuses));
}

}  // namespace cathedrion
