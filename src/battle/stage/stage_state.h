#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/fwd.h"

namespace cathedrion {

// A motion that waits to be started.
struct ObjAniReq {
  int32_t obj_idx = -1;  // model slot; -1 marks a free request
  int32_t mode = 0;
  int32_t wait = 0;
  float fade_time = 0;
  std::string ani_name;
};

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
  int32_t ply_fbx_load_idx = 0;                 // party position whose model is being loaded
  bool isChrMove = false;                       // a model or the camera is moving in this frame
  bool isBtlMapLoad = false;                    // the battle map is loaded
  bool isTapNearEmyAreaReset = false;           // the enemies' tap points have to be found again
  int32_t btlEmyTapAreaDataMax = 0;             // how many of them there are
  int32_t ambient_light_chg_tim = 0;            // frames in which the light returns after a skill
  int32_t cam_shake_flg = 0;                    // the camera shakes
  int16_t scr_btl_field = 0;                    // the battle background that a script has chosen
  std::array<ObjAniReq, 28> btl_obj_ani_req{};  // the queued motions
  std::array<std::array<engine::Vec3, 2>, 60>
      btl_chr_scale_reqf{};  // the start and the end of each queued change of scale
  std::array<engine::Handle<engine::SceneObject>, 4>
      shortTimeDrawObject{};  // objects that are shown for a moment
  std::array<engine::Handle<engine::SceneObject>, 6>
      btl_efe_obj_id{};  // the effect that stays on each party slot
  std::array<engine::Vec2, 12> btlEmyTapPosData{};  // where each living enemy is on the screen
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
  std::array<bool, 119> cobj_texture_non_load{};                    // its textures are not its own
  std::array<int32_t, 119> cobj_ani_type{};                         // its lasting motion
  std::array<engine::Handle<engine::Animator>, 26> obj_animator{};  // its animator
  std::array<std::vector<engine::Handle<engine::Renderer>>, 40> obj_renderer{};  // its renderers
  std::array<std::vector<std::vector<engine::MaterialPtr>>, 40>
      obj_material{};                       // the materials of each of them
  engine::Vec3 _cam{};                      // the camera's position for the passes
  engine::Quat _rot{};                      // its rotation
  float field_of_view = 0;                  // its field of view
  engine::Vec3 def_cam_pos{};               // the position at which it rests in a battle
  engine::Quat def_cam_rot{};               // its rotation there
  std::array<float, 2> btlMapSlideValue{};  // how far the battle map has slid
};

}  // namespace cathedrion
