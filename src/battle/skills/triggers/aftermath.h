#pragma once

#include "battle/skills/cast.h"

namespace cathedrion {

struct gameSystem;

struct Cast;

// Applies what one of the card's effects does to its user and the party afterwards.
void ApplyToUser(gameSystem& game, Cast& cast, int kind);

// Applies the current effect if it is one of those that move cards after the action.
void ApplyPileAftermath(gameSystem& game, Cast& cast);

// Draws the cards that discarded cards have earned, if any.
void DrawForDiscards(gameSystem& game);

// Brings the namesakes of the card in use back for a user with friendship.
void ApplyFriendship(gameSystem& game, const Cast& cast);

// Applies the current effect if it is one of those that end the turn, cast again, deal damage or
// give something after the action.
void ApplyBattleAftermath(gameSystem& game, Cast& cast);

// Lets an attack delay or poison its targets, for a user with those statuses.
void ApplyAttackStatuses(gameSystem& game, Cast& cast);

// Lets the hand cards that follow up a member's attack strike its targets.
void FireHeldCards(gameSystem& game, Cast& cast);

// Applies what statuses and relics do at the very end of an action.
void ApplyClosingEffects(gameSystem& game, Cast& cast);

}  // namespace cathedrion
