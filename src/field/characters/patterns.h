#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace cathedrion {

struct gameSystem;

// A character's facings in turning order, counter-clockwise.
std::span<const int> GetVecTbl(gameSystem& game, int num);

// The facings through which it looks around, by its own facing.
std::span<const std::array<int32_t, 4>> GetFuruTbl(gameSystem& game, int num);

// The facing one step forwards (1) or backwards (-1) in its turning order.
int GetMukiHokan(gameSystem& game, int num, int muki, int add);

// The facing at step `idx` of looking around from `muki`.
int GetFuruMuki(gameSystem& game, int num, int muki, int idx);

// Whether a look around is over at that step.
constexpr bool IsFuruEnd(int idx) { return idx >= 4; }

// Its facing from one point towards another.
int GetMoveMuki(gameSystem& game, int num, int stX, int stY, int edX, int edY);

// Advances its animation counter.
void gchr_ptn_add(gameSystem& game, int num, int add);

// Whether it shows its standing pose.
bool IsIdling(gameSystem& game, int num);

// How many sets after a picture's walking set its standing set comes.
int gchr_idling_ofs_get(int chr, int muki);

// Whether there is a ladder at a map pixel.
bool IsOnLadder(gameSystem& game, int xw, int yw);

// Whether a character floats.
bool IsEnableGchrFloating(gameSystem& game, int num);

// Lets it rise and bob.
void StartGchrFloating(gameSystem& game, int num);

// Lets it come down.
void EndGchrFloating(gameSystem& game, int num);

// Stops its floating at once.
void ResetGchrFloating(gameSystem& game, int num);

// One frame of its floating.
void UpdateGchrFloating(gameSystem& game, int num);

// The part shown at a map pixel of a layer; -1 where an extra layer is empty, 0 outside the view's
// limits.
int map_ptn_no_get(gameSystem& game, int x, int y, int layer);

// Whether equipment changes a member's look.
constexpr int all_chr_soubi_chk(int /*item_no*/) { return 0; }

// The picture that stands for `chr`.
constexpr int gchr_ptn_chg_chk(int chr) { return chr; }

// The mark that belongs above a character, or -1.
int check_up_ptn(gameSystem& game, int chr_num);

}  // namespace cathedrion
