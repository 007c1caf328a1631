#pragma once

namespace cathedrion {
struct gameSystem;
}

// What the bot thinks things are worth. Cards are measured in points of damage.
namespace playtest {

// The party's hit points outside a battle, as a share of their maximum.
double PartyHealth(cathedrion::gameSystem& game);
// A card as part of the run's deck; below 0 for one that is better thrown away.
double CardWorth(int card);
// A card, or a relic + kRelicIdOffset, that a chest or a shop offers; below 0 to leave it.
double OfferWorth(cathedrion::gameSystem& game, int offer);
// A kind of square, as the party stands now.
double SquareWorth(cathedrion::gameSystem& game, int kind);

// The living member in the foremost row, whom the enemies' shown attacks are meant for.
int FrontMember(cathedrion::gameSystem& game);
// The damage of those attacks that no shield covers yet.
int UnshieldedDamage(cathedrion::gameSystem& game);
// The enemy to attack: the one that is the most dangerous for the hit points that it has left.
int WeakestEnemy(cathedrion::gameSystem& game);
// Playing a hand card now, for each point of mana; 0 or less to keep it.
double PlayWorth(cathedrion::gameSystem& game, int slot, int enemy);
// Whether the member in front is in danger and the next would be less so.
bool ShouldChangeRows(cathedrion::gameSystem& game);

}  // namespace playtest
