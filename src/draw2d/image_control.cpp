/*
 * Moves a picture's position, scale and colour towards requested values over time. Req stores the
 * target and a starting pose, and MoveCalc samples the glide by the clock and copies the result
 * into the public fields, so those stand still unless it is called regularly.
 */
#include "draw2d/image_control.h"

#include "draw2d/fills.h"
#include "engine/base/text.h"
#include "engine/scene/tween.h"
#include "engine/system/clock.h"

namespace cathedrion {
namespace {

engine::Vec2 PointToVector(Pos2Int point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

// Drops the fraction: 10.9 becomes 10.
Pos2Int VectorToPoint(engine::Vec2 vector) {
  return {static_cast<int32_t>(vector.x), static_cast<int32_t>(vector.y)};
}

}  // namespace

void ImgCtrl::Req(std::u16string_view new_name, Pos2Int new_pos, std::optional<Pos2Int> new_sca,
                  int new_alp, int new_rgb, float new_time, std::u16string_view ease) {
  const Pos2Int scale = new_sca.value_or(Pos2Int{100, 100});
  const Pose target{PointToVector(new_pos), PointToVector(scale), ColorAtPercent(new_rgb, new_alp)};
  // CurrentPose still reads the time and ease of the previous request, so this must come before
  // they are overwritten below. A glide interrupted halfway thus goes on from where it is.
  gobj = Carrier{gobj && new_time > 0 ? CurrentPose() : target, target, engine::TimeSinceStart()};

  act = true;
  name = new_name;
  posDst = new_pos;
  scaDst = scale;
  alpDst = new_alp;
  rgbDst = new_rgb;
  time = new_time;
  easeType = ease;
  // With time to run, the fields keep their old values until MoveCalc.
  if (time > 0) return;
  pos = posDst;
  sca = scaDst;
  alp = alpDst;
  rgb = rgbDst;
  color = target.color;
}

void ImgCtrl::MoveCalc() {
  if (!gobj) return;
  const Pose pose = CurrentPose();
  pos = VectorToPoint(pose.position);
  sca = VectorToPoint(pose.scale);
  color = pose.color;
  alp = GetAlpha();
  rgb = GetRGB();
}

int32_t ImgCtrl::GetRGBA() const {
  return Argb(ColorChgHexadecimal(color), static_cast<int>(color.a * 255));
}

int32_t ImgCtrl::GetRGB() const { return Argb(ColorChgHexadecimal(color), 255); }

int ImgCtrl::GetAlpha() const { return static_cast<int>(color.a * 100); }

ImgCtrl::Pose ImgCtrl::CurrentPose() const {
  const auto& [from, to, start_time] = *gobj;
  const auto elapsed = static_cast<float>(engine::TimeSinceStart() - start_time);
  // Also catches a time of 0 before the division below.
  if (elapsed >= time - engine::kTimeTolerance) return to;
  const float progress = engine::Eased(engine::EaseNamed(engine::ToUtf8(easeType)), elapsed / time);
  return {engine::LerpUnclamped(from.position, to.position, progress),
          engine::LerpUnclamped(from.scale, to.scale, progress),
          engine::Lerp(from.color, to.color, progress)};
}

}  // namespace cathedrion
