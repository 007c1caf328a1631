#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/math.h"

namespace cathedrion {

struct gameSystem;

// How the flow asks for what the player sees and hears.

constexpr int kMessageFrames = 120;  // for which an ordinary message stays
constexpr int kEventStagger = 20;    // between two heals or hits that are shown in turn
constexpr int kStatusStagger = 16;   // between two status changes
constexpr int kNumberLag = 5;        // from an effect to its number
constexpr int kDamageNumberFrames = 28;
constexpr int kEnemyNameFrames = 60;  // for which the name of the enemy aimed at stays
constexpr engine::Vec3 kBattleCameraDrop{0, 1.5f, 0};  // from its place on the labyrinth's map
constexpr float kBattleFieldOfView = 20;

// Plays an effect on a battler; the battle waits for it. Returns its slot, or -1.
int RequestEffectOn(gameSystem& game, int effect, int battler, int wait, bool with_sound = true,
                    int area = 0);
// Plays one that the battle does not wait for.
void PlayEffectOn(gameSystem& game, int effect, int battler, int wait = 0, bool with_sound = true);
// Plays a status's effect, if effects are shown. It sounds only while `sounded` is clear.
void PlayStatusEffect(gameSystem& game, int effect, int battler, int wait, bool& sounded);
// Lets the battle go on without waiting for the effect just requested into `slot`.
void DoNotAwait(gameSystem& game, int slot);
// Stops the effect that the action is waiting for.
void StopAwaitedEffect(gameSystem& game);
// Shows a banner in the middle of the screen.
void ShowBanner(gameSystem& game, int effect, int wait = 0);
// Shows a message on the first line.
void ShowMessage(gameSystem& game, std::u16string_view text, std::u16string_view more = {},
                 int frames = kMessageFrames);

// Queues a heal with its effect.
void QueueHeal(gameSystem& game, int battler, int64_t amount, int wait);
// Queues damage of a `damage_kind` with its effect.
void QueueDamage(gameSystem& game, int battler, int64_t amount, int kind, int wait);

// Operations on a model slot, which do nothing while it is empty.
void SetModelSpeed(gameSystem& game, int slot, float speed);
void RestartModelAnimator(gameSystem& game, int slot);
void SetModelActive(gameSystem& game, int slot, bool active);
void SetModelDissolve(gameSystem& game, int slot, float level);
// Lets a shadow go of the model that it follows.
void DetachShadow(gameSystem& game, int slot);
// Marks an enemy's model, shadow and texture for release.
void ReleaseEnemyModel(gameSystem& game, int enemy);
// Whether shadows are objects of their own in this battle.
bool HasShadowObjects(gameSystem& game);
// Gives a battler's model its `btl_chr_scale`.
void ApplyModelScale(gameSystem& game, int battler);
// Gives it its `btl_chr_col` at an opacity.
void ApplyModelColour(gameSystem& game, int battler, float alpha);
// Ends a motion of a party battler's model.
void StopPartyMotion(gameSystem& game, int battler, int motion);
// Moves the camera to a point.
void MoveCamera(gameSystem& game, engine::Vec3 to, int frames, int curve);
// Where the camera stands.
engine::Vec3 CameraPosition(gameSystem& game);
// Puts it at a point.
void PlaceCamera(gameSystem& game, engine::Vec3 position);

}  // namespace cathedrion
