#pragma once

namespace cathedrion {

struct gameSystem;

// What a person's search answers for a warp area.
constexpr int kWarpArea = 256;

// Values of a search's `mode`.
namespace search_mode {
constexpr int kTouch = 0;
constexpr int kUpwards = 1;  // from the lowest slot
constexpr int kNear = 2;
constexpr int kStand = 3;
constexpr int kArrival = 4;
constexpr int kTalk = 5;
constexpr int kPoint = 0x80;     // added: a point instead of the box
constexpr int kNoWarps = 0x100;  // added
}  // namespace search_mode

// The character that `num` would collide with at a point, or -1. With `mod` 2 cell objects stop a
// person; `chk_mode` 1 looks from the highest slot down.
int chr_hit_chk_sub(gameSystem& game, int num, int x, int y, int mod, int chk_mode, int not_chk,
                    bool isCheckHeight);
int chr_hit_chk(gameSystem& game, int num, int x, int y, int mod);
int chr_hit_chk_throw(gameSystem& game, int num, int x, int y, int mod);

// The highest character on its level that its box at (x, y) overlaps, or -1. `mod` 0 leaves cell
// objects out; 2 counts all in `squ_hit_cnt`.
int squ_hit_chk(gameSystem& game, int num, int x, int y, int mod);

// The same on any level and off screen, never for cell objects.
int chr_hit_chk2(gameSystem& game, int num, int x, int y);

// The same with every box taken as one cell.
int chr_hit_chk3(gameSystem& game, int num, int x, int y);

// The treasure box or switch that a cell at (x, y) overlaps, or -1.
int chr_box_hit_chk(gameSystem& game, int num, int x, int y);

// `chk` when it is within `par` percent of their mean width from `num` at (x, y), else -1.
int chr_area_hit_chk(gameSystem& game, int num, int x, int y, int chk, int par);

// The character or warp that a walker meets at (x, y), or -1. `sub` nudges the probe, and finds
// only cell objects.
int gctrl_chr_idx_search_sub(gameSystem& game, int num, int x, int y, int mode, int sub);
int gctrl_chr_idx_search(gameSystem& game, int num, int x, int y, int mode);

// The character or warp whose box holds that of `my` at (x, y), or in other modes is near; or -1.
int chr_idx_search(gameSystem& game, int my, int x, int y, int mode);

// Whether `chk` is level with `num` and beside it that way; for `muki` 9999, anywhere.
bool char_atr_chk(gameSystem& game, int num, int muki, int chk);

// A person on its level within `tarDis` pixels, or -1.
int char_atr_chk2(gameSystem& game, int num, int tarDis);

// Whether `trg` overlaps its box grown towards `vec`, or for no facing all round.
bool chr_wid_range_chk(gameSystem& game, int num, int trg, int vec, int siz);

// Whether two characters are close (`mod` 0) or touch.
bool chr_succes_chk(gameSystem& game, int num, int idx, int mod);

// Half the city-block distance between two characters' targets.
int chr_dis_get(gameSystem& game, int num1, int num2);

// The x (`cod` 0) or y of a two-cell character's second cell, or 0.
int bos_correc_pos(gameSystem& game, int num, int cod, int pos);

// 1 when the cell in front of a character is free.
int presence_chk(gameSystem& game, int num);

}  // namespace cathedrion
