#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "shell/geometry.h"

namespace cathedrion {

inline constexpr std::u16string_view kEaseOutExpo = u"easeOutExpo";

// A named position, size and colour that glide to the values last asked for.
class ImgCtrl {
 public:
  // Glides to the values within `new_time` seconds; a control's first request jumps to them.
  void Req(std::u16string_view new_name, Pos2Int new_pos, std::optional<Pos2Int> new_sca,
           int new_alp, int new_rgb, float new_time, std::u16string_view ease);
  // Takes the values that the glide has reached.
  void MoveCalc();
  // Ends the glide.
  void Exit() { gobj.reset(); }

  int32_t GetRGBA() const;  // 0xAARRGGBB
  int32_t GetRGB() const;   // 0xFFRRGGBB
  int GetAlpha() const;     // percent

  bool act = false;  // in use
  std::u16string name;
  Pos2Int pos;
  Pos2Int sca;        // percent, or the size of a filled rectangle
  int32_t alp = 100;  // percent
  int32_t rgb = -1;
  engine::Color color = engine::kWhite;

  // The last request.
  Pos2Int posDst;
  Pos2Int scaDst;
  int32_t alpDst = 100;
  int32_t rgbDst = -1;
  float time = 0;
  std::u16string easeType{kEaseOutExpo};

 private:
  struct Pose {
    engine::Vec2 position, scale;
    engine::Color color;
  };
  struct Carrier {
    Pose from, to;
    double start_time = 0;
  };

  Pose CurrentPose() const;

  std::optional<Carrier> gobj;  // the glide; none before the first request
};

}  // namespace cathedrion
