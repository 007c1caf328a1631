#pragma once

#include <span>
#include <vector>

namespace cathedrion {

struct gameSystem;

namespace Gatya {
class Object;
}

// The older weighted draw, kept beside the box draw: every row of a box weighs its copies not yet
// counted by its own draw counter, and what it draws shows through the older capsules.

// The kinds of its requests (`mode` of `gatya_play`).
namespace older_draw {
constexpr int kOneForPremium = 0;
constexpr int kSeriesForPremium = 1;
constexpr int kSeriesForTickets = 2;
}  // namespace older_draw

// Copies in a series: 10 while the gacha of the shop hub is open, else 11.
int gacha_renzoku_max_get(gameSystem& game);

// The first item of list `chkIdx` whose count would reach 1000 with `playNum` more; -1 for none.
int gacha_have_max_item_chk(gameSystem& game, int chkIdx, int playNum);

// Clears the draw counters 5200-5299.
void gatya_item_emit_data_init(gameSystem& game);

// Marks every box list as not made.
void gatya_box_list_clr(gameSystem& game);

// Nothing to set up for these two.
inline void gatya_item_limit_clr(gameSystem& /*game*/) {}
inline void gatya_box_list_init(gameSystem& /*game*/) {}

// Copies that box `mode` still weighs in all.
int GetGatyaRandomMax(gameSystem& game, int mode);

// A row of box `mode` by those weights; -1 when nothing is left.
int GetGatyaRandomIndex(gameSystem& game, int mode);

// Draws one row from the box that the category of list entry `itemIdxSta` names and counts it:
// its item goes into `wep_data`[0]; answers its type, or -1 when the box is empty. `wep_type`
// and `rank` do not choose.
int gatya_item_generate(gameSystem& game, int wep_type, int rank, std::span<int> wep_data);

// One request: pays it (not with `test_flg`), draws, hands each prize over, counts the draws,
// plays the older capsules and saves (not with `test_flg`). `ret_wep_idx` gets the items drawn.
// Null when it cannot be paid or the box is empty; then nothing changes.
Gatya::Object* gatya_play(gameSystem& game, int mode, std::vector<int>& ret_wep_idx, bool test_flg);

}  // namespace cathedrion
