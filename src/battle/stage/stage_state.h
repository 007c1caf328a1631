#pragma once

#include <array>
#include <cstdint>

#include "engine/fwd.h"

namespace cathedrion {

struct StageState {
  std::array<int16_t, 12> btl_chr_down_x{};
  std::array<int16_t, 12> btl_chr_down_y{};
  std::array<int16_t, 12> btl_chr_cen_x{};
  std::array<int16_t, 12> btl_chr_cen_y{};
  std::array<int16_t, 12> btl_chr_cen_xd{};
  std::array<std::array<int8_t, 3>, 28> chr_ani_end_req{};
  std::array<int32_t, 12> btlEmyTapAreaData{};
  std::array<int16_t, 12> btldeathTime{};
  std::array<float, 12> btl_chr_alpha_now{};
  std::array<int8_t, 6> btl_ply_tex_col{};
  std::array<int16_t, 12> zSortIdx{};
  std::array<std::array<int16_t, 5>, 30> btl_chr_alpha_req{};
  std::array<std::array<int16_t, 4>, 30> btl_chr_destroy_req{};
  std::array<std::array<int16_t, 7>, 30> btl_chr_color_req{};
  std::array<std::array<int16_t, 7>, 60> btl_chr_trans_req{};
  std::array<std::array<int16_t, 4>, 30> btl_chr_rotate_req{};
  std::array<std::array<int16_t, 4>, 30> btl_chr_scale_req{};
  std::array<int8_t, 4> shortTimeDrawObjectValue{};
  std::array<bool, 4> isSTDrawObjLoad{};
  std::array<int16_t, 13> btl74CenterBoneTransformIdx{};
  std::array<int32_t, 3> efe_pos{};
  std::array<int32_t, 6> BtlEmySclPar{};
  std::array<std::array<bool, 10>, 6> kp_emy_chg_bone_flg{};
  std::array<int32_t, 6> KabauTargetChr{};
  int32_t ply_fbx_load_idx = 0;  // party position whose model is being loaded
};

// The part of it that is kept in the game object.
struct StageSystemState {
  std::array<bool, 119> cobj_data_del_flg{};      // instances that wait to be deleted
  bool suspendReleaseModeBtl = false;             // the pause released the models of a battle
  bool game_btl_flg = false;                      // a battle is running
  int32_t shadow_use_flg = 0;                     // the device can draw real shadows
  engine::Handle<engine::Transform> camPosTrans;  // where the battle camera stands
  const engine::Shader* customStandardSurface = nullptr;  // shaders of models and scenery
  const engine::Shader* customMobile = nullptr;
  const engine::Shader* battleBackShader = nullptr;
  std::array<bool, 119> isCobj3dLoad{};                               // the slot holds an instance
  std::array<engine::Handle<engine::SceneObject>, 119> cobj3d_tbl{};  // the instances
  int32_t now_act_ply_obj_idx = 0;  // the actor's model slot, for the action's effects
  engine::Handle<engine::SceneObject> now_act_ply_obj{};                      // its instance
  float now_act_ply_pos_x = 0, now_act_ply_pos_y = 0, now_act_ply_pos_z = 0;  // where it stands
};

}  // namespace cathedrion
