#pragma once

#include <initializer_list>

#include "battle/cards/card_data.h"
#include "battle/skills/effect_kinds.h"
#include "data/card_tables.h"

namespace cathedrion {

struct gameSystem;
struct ListData;
struct ScrollData;

// The table that the rules read. Tests point it at cards of their own.
inline const auto* card_rows = &GDAT::skill_data_tbl;

// The row of a card or skill.
inline const GDAT::CardRow& RowOf(int card) { return (*card_rows)[card]; }
// Whether an id has a row.
constexpr bool IsCard(int card) { return card >= 0 && card < card_id::kCount; }
// Whether an id is a card with an `effect` in either column.
bool HasEffect(int card, int effect_kind);
// Whether it has any of several.
bool HasAnyEffect(int card, std::initializer_list<int> effect_kinds);
// The amount of an effect that may stand in either column: param2 for the second, else param1.
int EffectAmount(int card, int effect_kind);

// Whether an id is a card that deals its power as damage.
bool IsAttackCard(int card);
// Whether a card heals or supports.
bool IsSupportTypeSkill(int card);
// Whether a card hits several times.
bool IsBtlSkillMultiAttackType(int card);
// Whether an id lies in the block of the sheep cards, its spare rows included.
bool IsSheepCard(int card);
// Whether an id belongs to a family.
bool IsSlashCard(int card);
bool IsChainCard(int card);
// A card's `card_group`.
int CardGroup(int card);
// A card's `rarity`.
int GetCardRank(int card);

// The number of levels that a card has.
int GetCardMaxLv(int card);
// The level at which a newly gained copy starts, which stickers raise.
int GetInitCardLv(gameSystem& game, int card);
// The id under which a card is stored and shown at a level.
int GetCardID(int card, int level);
// The card that an upgraded id came from; any other id is its own.
int GetSkillNoBeforeChange(int card);
// By how much a level lowers a card's cost.
int LevelDiscount(int card, int level);
// A card's printed cost less that discount.
int BaseCost(int card, int level);
// A card's printed power at a level.
int BasePower(int card, int level);
// What the secret room adds to a card's power.
int AttackBoost(gameSystem& game, int card);

// The `mode` in which `SklKougekiKaisuuGet` answers with the hits that an enemy has planned.
constexpr int kPlannedHits = 3;
// How often a card hits. `for_display` asks before the hand has been paid, `in_hand` for a card
// that is played from it, and `in_use` once its cost has been recorded.
int SklKougekiKaisuuGet(gameSystem& game, int card, int mode, int battler, int level,
                        bool for_display, bool in_hand, int slot, bool in_use);
// The hits that the face of a card outside the hand shows: 0 for none, or kVariableHits.
int ListedHits(gameSystem& game, int card, int battler, int level, bool in_hand = false);
// The hits that the face of an attack card in a hand slot shows.
int HandHits(gameSystem& game, int card, int battler, int level, int slot);

// A card with changes to its cost and power.
CardData GetCardData(int card, int level, int add_cost, int hits, int add_power, bool mirrored);
// A row of a card list of a `list_mode`.
CardData GetCardData(gameSystem& game, int mode, const ListData& list, int row);
// The row under the cursor.
CardData GetCardData(gameSystem& game, int mode, const ListData& list, const ScrollData& scroll);
// The same in the mode of the open list.
CardData GetCardData(gameSystem& game, const ListData& list, const ScrollData& scroll);
// A card as the collection shows it, at its first or its highest level.
CardData GetZukanCardData(gameSystem& game, int card, bool highest_level);

// The number of party members.
int GetCharaMax(gameSystem& game);

}  // namespace cathedrion
