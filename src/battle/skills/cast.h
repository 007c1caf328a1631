#pragma once

#include <span>
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/skills/effect_kinds.h"
#include "data/card_tables.h"

namespace cathedrion {

struct gameSystem;

// How an effect ends, where the hit flag does not say it all.
enum class Ending { kAsItStands, kResisted, kTargetFell };

// A card while its effects are being applied.
struct Cast {
  int card;
  const GDAT::CardRow& row;
  int user;
  int target = kNoBattler;
  int wait = 0;  // frames before the next thing is shown, so that pop-ups follow each other

  // The effect being applied.
  int kind = effect::kNone;
  int amount = 0;  // param1 for the first effect column, param2 for the second
  Ending ending = Ending::kAsItStands;

  bool queued_something = false;  // after an action: the battle has to wait for it

  bool Has(int effect_kind) const { return HasEffect(card, effect_kind); }
  // The wait for something that is then given `frames` to itself.
  int TakeWait(int frames) { return std::exchange(wait, wait + frames); }
};

constexpr int kEffectColumns = 2;

// What an effect kind does.
struct Rule {
  int kind;
  void (*apply)(gameSystem& game, Cast& cast);
};

// The card in use, cast by the acting battler.
Cast CastInUse(gameSystem& game, int target);

// Turns to an effect column.
void SelectColumn(Cast& cast, int column);

// Applies the rule for the current effect, if it is among these.
void RunRule(gameSystem& game, Cast& cast, std::span<const Rule> rules);

// Shows that the target has resisted; the waits start again after that pop-up.
void ShowResisted(gameSystem& game, Cast& cast);

// Makes the change of speed that the card's kinds ask for.
void ChangeSpeedByCard(gameSystem& game, const Cast& cast, int battler, int wait);

// Says that turns have come closer.
void ShowHastenedMessage(gameSystem& game);

// Gives mana for removed statuses, and says so.
void GiveManaForStatuses(gameSystem& game, const Cast& cast, int statuses);

}  // namespace cathedrion
