#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// The kinds of gauge, as `col`.
namespace gauge {
constexpr int kHitPoints = 0;
constexpr int kMagic = 1;
constexpr int kLevel = 2;
}  // namespace gauge

// A gauge `wh` pixels wide that shows `num` out of `num_max`; alpha and brightness are percent.
void stat_gauge_draw_sub(gameSystem& game, int64_t num, int64_t num_max, int x, int y, int col,
                         int wh, int alpha, int rgb);
void stat_gauge_draw(gameSystem& game, int64_t num, int64_t num_max, int x, int y, int col, int wh,
                     int rgb);
void stat_gauge_draw_subF(gameSystem& game, int64_t num, int64_t num_max, float x, float y, int col,
                          int wh, int alpha, int rgb);
void stat_gauge_drawF(gameSystem& game, int64_t num, int64_t num_max, float x, float y, int col,
                      int wh);
// A volume bar with its knob.
void vol_gage_draw(gameSystem& game, int num, int num_max, int x, int y, int wid);

// As the `cur` of `party_stat_draw`: every member.
constexpr int kWholeParty = 99;
// A window for each member along the bottom, on the keys from `key_req` on (negative: none).
void party_stat_draw(gameSystem& game, int cur, int _lock, int mode, int key_req, int ofs_x,
                     int ofs_y, int alpha);

// The icons of a battler's status changes, centred on `x`.
void BtlChangeStatusDraw(gameSystem& game, int idx, int x, int y);

// What `st_icon_draw_num_get` counts.
namespace icon_count {
constexpr int kParameterChanges = 0;  // of `stat`, raised or lowered
constexpr int kAilments = 1;          // of `stat`
constexpr int kBattlerEffects = 2;    // of battler `idx`
constexpr int kUpperChanges = 3;      // of `stat`, in its bits 4 to 7
}  // namespace icon_count
// How many status icons there are to show.
int st_icon_draw_num_get(gameSystem& game, int stat, int mode, int idx);

}  // namespace cathedrion
