#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/cards/piles/pile.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/skills/damage/damage_state.h"
#include "data/card_tables.h"
#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// What many effects bring about or ask, each in one place.

constexpr int kShortMessageFrames = 60;
constexpr int kThroughNextTurn = 2;  // on a status counter
constexpr int kNumberStagger = 12;   // between two numbers that are shown in turn

// Frames between two cards that enter the hand.
constexpr int kCardStagger = 5;

// Where the card added last went, `add_card_mode`.
namespace added_to {
constexpr int kDeck = 1;
constexpr int kGraveyard = 2;
}  // namespace added_to

// The row of a card, or a blank one for a mark that stands for none.
const GDAT::CardRow& RowOrBlank(int card);

// The row of the card or skill in use.
const GDAT::CardRow& RowInUse(const gameSystem& game);

// Whether a battler is one of the party's members, and so neither a doll nor an enemy.
bool IsMember(const gameSystem& game, int battler);

// The members whose shown hit points are above 0.
std::vector<int> LivingMembers(gameSystem& game);

// The same for the whole of the party's side.
std::vector<int> LivingPartySide(gameSystem& game);

// The enemy battlers that have `hit_points`, which are the shown or the committed ones.
std::vector<int> EnemiesWith(gameSystem& game, const PerBattler<int32_t>& hit_points);

// The enemy battlers whose shown hit points are above 0.
std::vector<int> ShownEnemies(gameSystem& game);

// A random living enemy battler.
int RandomEnemy(gameSystem& game);

// The party's level, from 1.
int PartyLevelOf(gameSystem& game);

// The party's gold.
int PartyGold(gameSystem& game);

// Takes gold for a card, and notes it for the effects that answer that.
void PayGold(gameSystem& game, int gold);

// Shows a message on the second line.
void ShowSecondMessage(gameSystem& game, std::u16string_view text);

// Whether a draw of 0 to 99 lies below a percent.
bool RollPercent(gameSystem& game, int percent);

// Gives mana that is no payment.
void GiveMana(gameSystem& game, int battler, int mana);

// A battler's mana. Enemies have none.
int ManaOf(gameSystem& game, int battler);

// Gives a lowering, for which `amount` is negative, or poison.
void Afflict(gameSystem& game, int battler, int kind, int amount, int wait);

// The turns, charges or amount on a status counter.
int CounterOf(gameSystem& game, int battler, int counter);

// Restarts a status counter at a value.
void SetCounter(gameSystem& game, int battler, int counter, int value);

// Restarts it at so much more than it holds.
void AddToCounter(gameSystem& game, int battler, int counter, int amount);

// Works out an enemy's planned damage again; nothing for the party's side.
void RefreshPlan(gameSystem& game, int battler);

// Rotates the rows for free by a `row_rotation`. False when the party is bound, or only one lives.
bool TryChangeRows(gameSystem& game, int rotation);

// Shields the member in front, if there is one.
void ShieldFrontMember(gameSystem& game, int shield);

// Lets a battler's next card bring its namesakes back from the graveyard.
void GiveFriendship(gameSystem& game, int battler);

// The area of `Attack_Target`, or without one the area that the player has chosen.
int AreaOfAttackTarget(gameSystem& game);

// Flashes the relic that last answered `HihouKoukaChk`.
void FlashLastRelic(gameSystem& game);

// Queues a change of hit points, or of what the `damage_kind` says, shown for the usual time.
int64_t QueueAmount(gameSystem& game, int battler, int64_t amount, int kind, int wait);

// Queues damage with its hit effect. The number follows `lag` frames after the effect.
void QueueHit(gameSystem& game, int battler, int64_t damage, int kind, int wait, int lag = 0);

// Deals damage that has no modifiers but meets defence and shield. Returns what passed them.
int64_t DealEffectDamage(gameSystem& game, int battler, int64_t damage, int wait, int lag = 0,
                         int kind = damage_kind::kPlain);

// Deals such damage, and counts it for the combo when some of it passed.
void DealComboDamage(gameSystem& game, int battler, int64_t damage, int wait);

// Plays an effect that the battle does not wait for; it sounds only while `sounded` is clear.
void PlaySoundingOnce(gameSystem& game, int effect_no, int battler, int wait, bool& sounded);

// Shows that a battler's turn has come closer.
void ShowHastening(gameSystem& game, int battler);

// Plays a flat effect at a point of the screen; the battle does not wait for it.
void PlayScreenEffect(gameSystem& game, int effect_no, int x = kScreenWidth / 2,
                      int y = kScreenHeight / 2);

// Asks for cards on behalf of the card in use, and goes to the draw step.
void DrawForCard(gameSystem& game, int count, int position = 0);

// Lets a card be cast after this action, on an area.
void CastNext(gameSystem& game, int card, int area);

// Lets the actor cast the card in a hand slot after this action.
void CastHandCardNext(gameSystem& game, int slot, int area);

// Queues a hand card as a use that costs nothing and cannot be taken back.
void QueueFreeUse(gameSystem& game, int slot);

// Does so with a random usable hand card that costs a battler between two amounts.
void QueueRandomFreeUse(gameSystem& game, int battler, int least_cost, int most_cost);

// Says that the piles had no room for a card.
void ShowCardLimit(gameSystem& game);

// Puts a new card at a random place of the deck.
void AddNewCardToDeck(gameSystem& game, int card, bool by_card);

// Adds `count` new cards to the deck while the cards held stay below a hundred, and returns how
// many it added.
int AddNewCardsToDeck(gameSystem& game, int card, int count, bool by_card);

// Creates copies of a card in the hand while there is room, and says so. `make_free` lets them cost
// nothing until they are used.
void AddCardsToHand(gameSystem& game, int card, int level, int count, bool make_free = false);

// Adds a copy to the graveyard as the card added last, whatever the cards held. False when the
// graveyard is full.
bool AddCopyToGraveyard(gameSystem& game, const PileCard& copy);

// Moves a graveyard card into the first free hand slot, and returns that; kNoSlot when there is no
// such card or slot.
int RecoverFromGraveyard(gameSystem& game, int position, int wait = 0);

// A random position of the deck, or -1 when it is empty.
int RandomDeckPosition(gameSystem& game);

// Takes the whole cost off a hand card, unless nothing can change it.
void MakeHandCardFree(gameSystem& game, int battler, int slot);

// Gives a hand card power that outlives the hand.
void AddLastingPower(gameSystem& game, int slot, int power);

// Discards a hand card through an effect, and leaves the gap.
void DiscardSlot(gameSystem& game, int slot);

// Whether a hand slot exists and holds a card.
bool HoldsCard(gameSystem& game, int slot);

}  // namespace cathedrion
