/*
 * Plays an opening effect, then one effect for each prize, and works out where the results stand
 * in two rows. The list has to be filled before `StartAnimation`, whose task walks it and finishes
 * through `EndAnimation`. Nothing here clears `isAnimation` or `endAnimation` again, so an object
 * plays once.
 */
#include "economy/gacha/capsule_object.h"

#include <algorithm>

#include "effects/queues.h"
#include "engine/stage/particles.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion::Gatya {
namespace {

constexpr int kCapsuleDepth = 500;
constexpr float kCapsuleGap = 0.1f;  // seconds
constexpr float kLastWait = 1.f;
constexpr int kLongRow = 11;
constexpr int kColumnPitch = 128;
constexpr int kRowPitch = 96;
constexpr int kFirstColumn = -309;
constexpr int kFirstRow = 102;
constexpr int kOddShift = 64;
constexpr int kUpperRowOfOddList = 6;

template <size_t Long, size_t Short>
int Offset(const std::array<int32_t, Long>& long_row, const std::array<int32_t, Short>& short_row,
           int i, int max) {
  // The long table serves lists of exactly 11, the short one every other length. An index past its
  // table gives no offset.
  if (max == kLongRow) return i < static_cast<int>(Long) ? long_row[i] : 0;
  return i < static_cast<int>(Short) ? short_row[i] : 0;
}

}  // namespace

Object* Object::Init(gameSystem& game, int x, int y, int efe) {
  auto* self = engine::CreateObject("Gatya")->Add<Object>(game);
  self->X = x;
  self->Y = y;
  self->efeID = efe;
  return self;
}

void Object::StartAnimation() {
  key = 1;
  endFlag = false;
  StartTask(Animation());
}

engine::Task Object::Animation() {
  if (isAnimation) co_return;
  isAnimation = true;
  draw_2d_req_init(app());
  draw_2d_req(app(), efeID, X, Y, 0, 0, 1);
  co_await engine::WaitSeconds(waitStartTime);

  for (int i = 0; i < Size(); ++i) {
    if (!endAnimation) {
      draw_2d_req(app(), efeIndex + list[i].Rarity, X + offSetX(i, Size()), Y + offSetY(i, Size()),
                  kCapsuleDepth, 0, 1);
    }
    co_await engine::WaitSeconds(kCapsuleGap);
  }
  co_await engine::WaitSeconds(kLastWait);
  EndAnimation();
}

void Object::EndAnimation() {
  // The task is stopped first so that it can't request further effects. `endFlag` tells what the
  // search found, before the removal.
  StopTasks();
  endAnimation = true;
  std::vector<engine::SceneObject*> effects;
  for (const AssetName name : efeName) {
    for (engine::SceneObject* found : engine::FindObjects(name, true)) {
      if (found->GetInTree<engine::ParticleSystem>(true)) effects.push_back(found);
    }
  }
  endFlag = effects.empty();
  for (engine::SceneObject* effect : effects) engine::Destroy(effect);
}

int Object::GetResultPosX(int index, int center) const {
  const int half = (Size() + 1) / 2;
  const int x = center + SafeMod(index, half) * kColumnPitch + kFirstColumn;
  // Eleven results stand as 6 over 5: the upper six move 64 to the left, which centres the rows on
  // each other. Result 0 is at `center` - 373, result 6 starts the lower row at `center` - 309.
  return Size() % 2 == 1 && index < kUpperRowOfOddList ? x - kOddShift : x;
}

int Object::GetResultPosY(int index, int center) const {
  return center + SafeDiv(index, (Size() + 1) / 2) * kRowPitch + kFirstRow;
}

// The inner `max` keeps the upper bound at 0 for an empty list, as `clamp` needs bounds in order.
void Object::set_select(int value) { m_select = std::clamp(value, 0, std::max(Size() - 1, 0)); }

int Object::offSetX(int i, int max) {
  return Offset(GDAT::gatya_offset_X_11, GDAT::gatya_offset_X_10, i, max);
}

int Object::offSetY(int i, int max) {
  return Offset(GDAT::gatya_offset_Y_11, GDAT::gatya_offset_Y_10, i, max);
}

}  // namespace cathedrion::Gatya
