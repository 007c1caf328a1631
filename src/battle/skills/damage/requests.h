#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// Frames for which a number of skill points is shown.
constexpr int kSpNumberFrames = 40;

// Queues damage (below 0), a gain or a pop-up of a `damage_kind`, shown for `time` frames. Damage
// meets the target's protections and sets off its reactions. Returns what was queued.
int64_t BtlDamageReqCtrl(gameSystem& game, int target, int64_t amount, int kind, int time, int wait,
                         bool is_cost = false, int partner = 0);

// The same for the hits and heals of cards and attacks, whose plain damage becomes kOrdinary.
int64_t BtlDamageReqCtrl_O(gameSystem& game, int target, int64_t amount, int wait, int kind,
                           bool is_cost = false, int partner = 0);

// Shows that a battler has resisted.
int64_t ResistDrawRequest(gameSystem& game, int target, int wait);

// Shows that it was missed.
int64_t MissDrawRequest(gameSystem& game, int target, int wait);

// Whether a hand card has an effect kind; its slot goes into `tefuda_migawari_idx`.
bool BtlDamageCutCardKoukaChk(gameSystem& game, int effect_kind);

// Whether a `damage_kind` changes hit points.
bool IsHpDamageType(int kind);

// The effect that shows reflection on a battler.
int ReflectionEffectOf(gameSystem& game, int battler);

}  // namespace cathedrion
