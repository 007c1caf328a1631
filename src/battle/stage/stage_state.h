#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/flow/battlers/numbering.h"
#include "engine/fwd.h"

namespace cathedrion {

class GlideCamera;

constexpr int kModelSlots = 40;
constexpr int kInstanceSlots = 119;  // rows of the instance tables; the model slots are the first
constexpr int kAnimatedSlots = 26;   // the model slots below the shadows'
constexpr int kMotionRequests = 28;
constexpr int kMoveRequests = 60;
constexpr int kChangeRequests = 30;  // of each other kind
constexpr int kShortTimeObjects = 4;
constexpr int kFreeRequest = -1;
constexpr int kNoBone = -1;
constexpr char kNoTemplateName[] = " ";  // what no resource name equals

template <class T>
using PerModelSlot = std::array<T, kModelSlots>;
template <class T>
using PerInstance = std::array<T, kInstanceSlots>;
using TransformList = std::vector<engine::Handle<engine::Transform>>;

// A motion that waits to be started.
struct ObjAniReq {
  int32_t obj_idx = kFreeRequest;  // model slot
  int32_t mode = 0;
  int32_t wait = 0;
  float fade_time = 0;
  std::string ani_name;
};

// One that waits to be ended.
struct MotionStop {
  int8_t motion = kFreeRequest;  // a `party_motion`
  int8_t slot = 0;
  int8_t wait = 0;
};

// A change that begins after `wait` frames and takes `time` frames.
struct TimedRequest {
  int16_t object = kFreeRequest;
  int16_t time = 0;
  int16_t wait = 0;
  int16_t elapsed = 0;
};

struct MoveRequest : TimedRequest {
  int16_t field_of_view = 0;       // the camera's goal, in hundredths of a degree
  int16_t field_of_view_step = 0;  // and what each frame adds
  int16_t curve = 0;               // a `move_curve`
};

struct ColourRequest : TimedRequest {
  std::array<int16_t, 3> rgb{};
};

struct FadeRequest : TimedRequest {
  int16_t percent = 0;
};

// The two ends of a change.
template <class T>
struct ChangeEnds {
  T target, start;
};

// What it takes to make an enemy's or a chest's shadow again after a pause.
struct EnemyShadowRecord {
  int16_t model = 0;
  bool suspended = false;
  bool active = false;
};

// The stage's part of the work record.
struct StageState {
  // Where each battler is on the logical screen: its feet, and its middle.
  PerBattler<int16_t> btl_chr_down_x{}, btl_chr_down_y{};
  PerBattler<int16_t> btl_chr_cen_x{}, btl_chr_cen_y{}, btl_chr_cen_xd{};
  PerBattler<engine::Vec3> btl_chr_keep_pos{};  // the position that they were projected from
  PerBattler<int16_t> zSortIdx{};               // the battlers from far to near
  PerBattler<engine::Vec3> zSortPos{};          // the position by which each was sorted

  PerBattler<engine::Vec2> btlEmyTapPosData{};  // the living enemies' middles on the screen
  PerBattler<int32_t> btlEmyTapAreaData{};      // the area of each of those points
  int32_t btlEmyTapAreaDataMax = 0;             // how many there are
  bool isTapNearEmyAreaReset = false;           // they have to be found again

  // The place of each battler's centre bone in `obj_all_transform`, or kNoBone.
  std::array<int16_t, kMaxBattlers + 1> btl74CenterBoneTransformIdx{};
  std::array<int32_t, 3> efe_pos{};  // the effect anchor, in hundredths of a unit
  PerPartySlot<engine::Handle<engine::SceneObject>>
      btl_efe_obj_id{};  // the effect that stays on it

  PerBattler<int16_t> btldeathTime{};      // frames of dissolve left
  PerBattler<float> btl_chr_alpha_now{};   // opacity as shown
  PerPartySlot<int8_t> btl_ply_tex_col{};  // colour digit of each character's material
  PerEnemy<int32_t> BtlEmySclPar{};        // percent by which an enemy has grown
  PerEnemy<int32_t> KabauTargetChr{};      // the battler that each one covers for
  // The bones of an enemy that have been resized, and by how much.
  PerEnemy<std::array<bool, 10>> kp_emy_chg_bone_flg{};
  PerEnemy<std::array<engine::Vec3, 10>> kp_emy_chg_bone_addScl{};
  PerEnemy<EnemyShadowRecord> enemy_shadows{};
  int32_t ply_fbx_load_idx = 0;  // party position whose model is being loaded

  // The queued changes of models, and their ends where those are vectors.
  std::array<MoveRequest, kMoveRequests> btl_chr_trans_req{};
  std::array<ChangeEnds<engine::Vec3>, kMoveRequests> btl_chr_trans_reqf{};
  std::array<TimedRequest, kChangeRequests> btl_chr_rotate_req{};
  std::array<ChangeEnds<engine::Quat>, kChangeRequests> btl_chr_rotate_reqf{};
  std::array<TimedRequest, kChangeRequests> btl_chr_scale_req{};
  std::array<ChangeEnds<engine::Vec3>, kChangeRequests> btl_chr_scale_reqf{};
  std::array<ColourRequest, kChangeRequests> btl_chr_color_req{};
  std::array<FadeRequest, kChangeRequests> btl_chr_alpha_req{};
  std::array<TimedRequest, kChangeRequests> btl_chr_destroy_req{};
  bool isChrMove = false;  // a model or the camera is moving in this frame

  std::array<ObjAniReq, kMotionRequests> btl_obj_ani_req{};   // the queued motions
  std::array<MotionStop, kMotionRequests> chr_ani_end_req{};  // and the queued ends of motions

  // Objects that are shown for a moment.
  std::array<engine::Handle<engine::SceneObject>, kShortTimeObjects> shortTimeDrawObject{};
  std::array<TransformList, kShortTimeObjects> shortTimeObjectTrans{};
  std::array<int8_t, kShortTimeObjects> shortTimeDrawObjectValue{};  // frames left
  std::array<bool, kShortTimeObjects> isSTDrawObjLoad{};             // the entry is in use

  bool isBtlMapLoad = false;          // a battle map has been loaded
  int16_t scr_btl_field = 0;          // the battle background that a script has chosen
  int16_t previousBtlField = -1;      // the field for which the map's effects were last switched
  int8_t btlMapQualitySetting = 99;   // and the quality
  int32_t btl_admob_cnt = 0;          // battles since an advertisement was last shown
  int32_t ambient_light_chg_tim = 0;  // frames in which the light changes for a skill
  bool isSuspendMapPosSet = false;    // a pause took the map from the following position
  float suspendMapPos_x = 0, suspendMapPos_y = 0, suspendMapPos_z = 0;
  engine::Vec3 _up = engine::kUp;  // the camera's up for the passes
};

// Its part of the game object.
struct StageSystemState {
  PerModelSlot<engine::TemplatePtr> gobj3d_tbl{};  // the template that the slot has read
  PerModelSlot<bool> isGobj3dLoad{};               // it has one, or shares another slot's
  // Its resource name; kNoTemplateName while it has none.
  PerInstance<std::string> keep_read_fbx_name = [] {
    PerInstance<std::string> names;
    names.fill(kNoTemplateName);
    return names;
  }();
  PerInstance<engine::Handle<engine::SceneObject>> cobj3d_tbl{};  // the instance
  PerInstance<bool> isCobj3dLoad{};                               // the slot holds one
  PerInstance<bool> cobj_data_del_flg{};            // it goes at the start of the next frame
  PerInstance<bool> cobj_texture_non_load{};        // its textures are not its own
  PerInstance<std::string> cobj_ply_motion_name{};  // the held state last switched on
  PerInstance<uint8_t> cobj_ani_type{};             // the number of the one last asked for

  // The parts of each instance, so that no frame has to search its tree.
  PerModelSlot<engine::Handle<engine::Transform>> obj_transform{};
  PerModelSlot<TransformList> obj_all_transform{};
  std::array<engine::Handle<engine::Animator>, kAnimatedSlots> obj_animator{};
  PerModelSlot<std::vector<engine::Handle<engine::Renderer>>> obj_renderer{};
  PerModelSlot<std::vector<std::vector<engine::MaterialPtr>>> obj_material{};  // by renderer
  PerModelSlot<std::vector<engine::Handle<engine::SortingGroup>>> obj_sortingGroup{};
  PerModelSlot<int32_t> obj_sortingGroupIdx{};  // the row of `layerNameTbl` last given; -1 none
  PerModelSlot<engine::Handle<engine::MeshRenderer>> obj_meshRenderer{};
  PerModelSlot<engine::Color> obj_color{};  // the colour last applied

  std::vector<engine::Color> btlMapColor;   // the base colour of each renderer of the map
  std::vector<bool> isBtlMapColorSet;       // it has one
  std::array<float, 2> btlMapSlideValue{};  // how far the battle map has slid

  bool suspendReleaseModeBtl = false;  // a pause released the labyrinth's objects
  bool game_btl_flg = false;           // a battle is running
  int32_t shadow_use_flg = 0;          // the device can draw real shadows
  const engine::Shader* customStandardSurface = nullptr;  // shaders of models and scenery
  const engine::Shader* customMobile = nullptr;
  const engine::Shader* battleBackShader = nullptr;

  engine::Handle<engine::Transform> camPosTrans;  // where the battle camera stands
  engine::Handle<GlideCamera> iCamera;            // what zooms and glides it
  bool iCameraInit = false;                       // that has been found
  engine::Vec3 _cam{};                            // the camera's position for the passes
  engine::Quat _rot{};                            // its rotation
  float field_of_view = 0;                        // its field of view
  engine::Vec3 def_cam_pos{};                     // the position at which it rests in a battle
  engine::Quat def_cam_rot{};                     // its rotation there
  bool cam_shake_flg = false;                     // it shakes hard
  int32_t cam_shake_time = 0;                     // frames since that began
  int32_t cam_shake_time2 = 0;                    // frames of light shaking left
  int32_t cam_shake_set_id = -1;                  // the shake last asked for, or -1
  std::array<bool, 3> cam_flush_flg{};            // each of the three screen flashes is on
  // Their count, time and colour, which nothing sets or reads.
  std::array<uint8_t, 3> cam_flush_num{};
  std::array<uint8_t, 3> cam_flush_tim{};
  std::array<engine::Color, 3> cam_flush_col{};

  engine::Handle<engine::SceneObject> gcam_kp;          // the layer's camera when an action began
  int32_t kp_3dcam_layer = 0;                           // and that layer
  int32_t now_act_ply_obj_idx = 0;                      // the actor's model slot
  engine::Handle<engine::SceneObject> now_act_ply_obj;  // its instance
};

}  // namespace cathedrion
