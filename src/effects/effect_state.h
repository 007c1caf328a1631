#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/fwd.h"

namespace cathedrion {

struct EffectState {
  std::array<bool, 9> isRecycleEffectLoad{};
  std::array<int32_t, 5> poolEffectNo{};
  std::array<bool, 9> isPoolEffectLoad{};
  std::array<int16_t, 32> efe_draw_slide_x{};
  std::array<int16_t, 32> efe_draw_slide_spd{};
  std::array<int32_t, 4> efe_para_fix{};
  std::array<double, 4> efe_para_fixD{};
  std::array<int32_t, 2> e_pos{};
  std::array<std::array<int32_t, 10>, 100> draw_2d_req_efe_tbl{};
  std::array<std::array<int32_t, 8>, 100> draw_3d_req_efe_tbl{};
  uint8_t efe_draw_flg = 0;  // kind of the running transition; bit 7 once it has ended
  int8_t efe_wait_pha = 0;   // step of a warp's transition
  engine::Handle<engine::Light> d_light{};         // the field's directional light
  engine::Handle<engine::Transform> d_lightTrans;  // where it points
  int32_t efe_wait_worp_x = 0;                     // centre of a warp's transition, or -1
  int8_t tefe_lock_cnt = 0;                        // effects that a script waits for
  bool efe_req_wait_chk = false;                   // a requested effect has not started yet
  int32_t efe_draw_time = 0;                       // steps that the transition has left
  int32_t efe_draw_st_time = 0;                    // and had in all
  int32_t efe_draw_spd = 0;                        // its speed or strength
  int32_t efe_draw_next_bg = 0;                    // its colour, height or step
  int32_t efe_draw_key_wait = 0;                   // a message waits for a key after it
  uint8_t efe_fade_draw_flg = 0;                   // kind of the transition laid on top of it
  int32_t efe_fade_draw_time = 0;                  // steps that this one has left
  int32_t efe_fade_draw_st_time = 0;               // and had in all
  int32_t efe_fade_draw_next_bg = 0;               // its colour, height or step
  int32_t efe_wait_worp_y = 0;                     // where a warp within the map arrives
  int8_t efe_wait_worp_muki = 0;                   // and facing which way
};

// The part of it that is kept in the game object.
struct EffectSystemState {
  int32_t cameraBloomIdx = 0;                  // the map's bloom, or -1
  std::array<bool, 1> isCameraBloomEnabled{};  // whether it is on
  int32_t req_efe_idx = 0;                     // effects still playing
  bool menuEfeAllDestroyFlg = false;           // asks the menus' effects to end
  uint8_t star_efe_destroy = 0;                // frames for which star effects are ended
  int32_t cameraBloomQuality = 0;              // quality that the bloom was set up for, or -1
  int32_t cameraBloomTblIdx = 0;               // row of the bloom in use, or -1
  int32_t cameraVignetteTblIdx = 0;            // row of the vignette in use, or -1
  int32_t mapLightTblIdx = 0;                  // row of the sunlight in use, or -1
  bool isVignetteActive = false;               // the vignette is on
  int32_t req_efe_idx2 = 0;                    // those that the battle does not wait for
  float req_efe_delay = 0;  // seconds before the next effect starts
  float req_efe_size = 1;                      // its size
  int32_t efe_mov_chr_ofs_x = 0;               // how far an effect has moved the actor
  engine::Handle<engine::SceneObject> now_tag_obj{};  // its target's
  engine::Vec3 now_act_ply_pos{};                     // where the actor stood
  engine::Vec3 now_act_ply_scale{};                   // its scale
  engine::Vec3 now_tag_pos{};                         // where its target stands
  std::string now_ply_motion_name{};                  // the motion that an effect has started on it
  std::string del_motion_name{};                      // the motion that the effect ends
  engine::Handle<engine::SceneObject> map_name_text{};   // the caption that names the map
  engine::Handle<engine::SceneObject> map_name_frame{};  // its frame
  engine::Handle<engine::SceneObject> map_name_efe{};    // its sparkle
  int32_t requestEfectCounter3D = 0;  // rows of the 3D queue in use
  bool req_star3_efe_delete = false;  // asks the rare cards' sparkles to end
};

}  // namespace cathedrion
