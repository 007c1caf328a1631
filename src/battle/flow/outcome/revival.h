#pragma once

namespace cathedrion {

struct gameSystem;

// Brings a fallen battler back with `amount` hit points, or that percent of its maximum. An enemy
// whose area has been taken stays down.
void BtlRevivalSet(gameSystem& game, int battler, int amount, bool is_percent);

// The two ways in which the rows rotate.
namespace row_rotation {
constexpr int kFrontToBack = 0;
constexpr int kBackToFront = 1;
}  // namespace row_rotation

// Rotates the party's rows. `mana` is negative to pay. After a fall (`death_change`) nothing else
// happens; otherwise heals, relics and the card in use, unless `is_non_skill`, act on it.
void BtlChrChange(gameSystem& game, int mana, int rotation, bool death_change, bool is_recurrence,
                  bool is_non_skill);
// Makes the change that the fall of the member in front has asked for, if any.
void ChangeAfterFall(gameSystem& game);
// Stands a party battler in a row.
void BtlPosDataSet(gameSystem& game, int battler, int row);
// The cards in hand that have an effect kind.
int TefudaCardChangeDam(gameSystem& game, int effect_kind);

}  // namespace cathedrion
