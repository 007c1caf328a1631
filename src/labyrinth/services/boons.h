#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace cathedrion {

struct gameSystem;

// What the altar gives for SP.

// The boons, the rows of `saidan_sp_tbl`.
namespace boon {
constexpr int kMemberMaxHp = 0;  // + character
constexpr int kSmallHeal = 3;
constexpr int kMemberSpeed = 4;  // + character
constexpr int kUpgradeOne = 7;
constexpr int kLevelUp = 8;
constexpr int kBossMight = 9;
constexpr int kBossSwiftness = 10;
constexpr int kHalfHeal = 11;
constexpr int kPartyMaxHp = 12;
constexpr int kCoins = 13;
constexpr int kRemoveCard = 14;
constexpr int kFullHeal = 15;
constexpr int kPartySpeed = 16;
constexpr int kBossMana = 17;
constexpr int kPremium = 18;
constexpr int kUpgradeThree = 19;
}  // namespace boon

// Rolls the floor's four boons, from cheap to dear.
void set_saidan_random(gameSystem& game);

// Draws one boon of `pool` that none of the `earlier` slots holds.
int DrawAltarBoon(gameSystem& game, std::vector<int> pool, std::span<const int16_t> earlier);

// The boons that cost `min` to `max`.
std::vector<int> GetSaidanRandomTable(int min, int max);

// What a boon costs. The relic that lowers this flashes once in a visit.
int GetSaidanSP(gameSystem& game, int saidanID);

// Its two lines of text.
std::array<std::u16string, 2> GetSaidanName(gameSystem& game, int saidanID);

// How many cards it upgrades.
int CardsUpgradedBy(int saidanID);

// Up to `length` different rows of the open list whose cards can be upgraded.
std::vector<int> GetSaidanRandomCard(gameSystem& game, int length);

// Pays for the boon under the altar's cursor, and grants it.
void OnSaidan(gameSystem& game);

}  // namespace cathedrion
