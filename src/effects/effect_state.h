#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/fwd.h"

namespace cathedrion {

class Bloom;
class EffectWorkTable;
class ImageEffect;
class ParticleScript2;
class Vignette;
class WhiteFog;

constexpr int kEffectSlots = 200;
constexpr int kQueuedEffects = 100;
constexpr int kPooledEffects = 5;
constexpr int kLiteEffectSlots = 9;

template <class T>
using PerEffectSlot = std::array<T, kEffectSlots>;

// An effect that waits to appear on the 2D screen.
struct QueuedFlatEffect {
  int32_t effect = -1;  // -1 in a free row
  int32_t x = -1, y = -1, depth = -1;
  int32_t wait = 0;                                          // frames
  bool mo_flg = true;                                        // it sounds
  int32_t moveX = 0, moveY = 0, moveTime = 0, moveWait = 0;  // where it then flies
};

// One that waits to appear in the 3D scene.
struct QueuedSceneEffect {
  int32_t effect = -1;             // -1 in a free row
  int32_t battler = -1;            // that the position is relative to, or -1
  int32_t x = -1, y = -1, z = -1;  // in hundredths of a unit
  int32_t wait = 0;                // frames
  bool centerFlg = true;           // as requested; the work table decides
};

struct EffectState {
  // The templates of the lite effects, and whether each is loaded.
  std::array<engine::TemplatePtr, kLiteEffectSlots> recycleEffectObject{};
  std::array<bool, kLiteEffectSlots> isRecycleEffectLoad{};
  // The other templates loaded last, the newest first; their numbers, and whether each is loaded.
  std::array<engine::TemplatePtr, kPooledEffects> poolEffectObject{};
  std::array<int32_t, kPooledEffects> poolEffectNo{};
  std::array<bool, kPooledEffects + 4> isPoolEffectLoad{};  // nine, of which the first five serve
  std::array<QueuedFlatEffect, kQueuedEffects> draw_2d_req_efe_tbl{};   // the 2D queue
  std::array<QueuedSceneEffect, kQueuedEffects> draw_3d_req_efe_tbl{};  // the 3D queue

  std::array<int16_t, 32> efe_draw_slide_x{};    // where each stripe of a transition starts
  std::array<int16_t, 32> efe_draw_slide_spd{};  // and how fast it goes
  std::array<int32_t, 4> efe_para_fix{};         // the speeds of an iris, or the start of a zoom
  std::array<double, 4> efe_para_fixD{};         // spare
  std::array<int32_t, 2> e_pos{};                // spare
  int32_t efe_draw_flg = 0;  // kind of the running transition; bit 7 once it has ended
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
  int32_t efe_fade_draw_flg = 0;                   // kind of the transition laid on top of it
  int32_t efe_fade_draw_time = 0;                  // steps that this one has left
  int32_t efe_fade_draw_st_time = 0;               // and had in all
  int32_t efe_fade_draw_next_bg = 0;               // its colour, height or step
  int32_t efe_wait_worp_y = 0;                     // where a warp within the map arrives
  int8_t efe_wait_worp_muki = 0;                   // and facing which way
};

// The part of it that is kept in the game object.
struct EffectSystemState {
  EffectSystemState();  // makes the vignette, which start-up binds to the camera

  // The slots of the request buffer; their numbers and positions are in `shared_data`.
  PerEffectSlot<int8_t> efe_buff_data_mode{};      // the battler + 1, or 0
  PerEffectSlot<int16_t> efe_buff_data_mk_wait{};  // frames; negative: hundredths of a second
  PerEffectSlot<int8_t> efe_buff_data_act_mode{};  // as requested
  PerEffectSlot<int8_t> efe_buff_data_mo_flg{};    // it sounds, and moves the actor and the camera
  PerEffectSlot<float> efe_buff_data_size{};       // factor of its particles
  PerEffectSlot<bool> efe_request_end_flg{};       // it has been spawned
  PerEffectSlot<engine::Vec3> efe_buff_hatudou_pos{}, efe_buff_target_pos{};  // source and target
  // Who was acting when each was requested.
  PerEffectSlot<uint8_t> kp_now_act_ply_obj_idx{};
  PerEffectSlot<engine::Handle<engine::SceneObject>> kp_now_act_ply_obj{};
  PerEffectSlot<std::string> kp_now_ply_motion_name{};
  PerEffectSlot<engine::Vec3> kp_now_act_ply_pos{}, kp_now_act_ply_scale{};
  int32_t requestEfectCounter = 0;    // requests that are still to be spawned
  int32_t requestEfectCounter2D = 0;  // rows of the 2D queue in use
  bool efe_clear_flg = false;         // a request has found the buffer full

  engine::Handle<ParticleScript2> particleReqObj;               // the spawner
  engine::Handle<ParticleScript2> particleSclipt2;              // the same spawner, found again
  std::shared_ptr<const EffectWorkTable> effect_work_table;     // once it has been read
  std::vector<std::shared_ptr<ImageEffect>> image_effect_list;  // the timed camera effects
  std::array<std::shared_ptr<Bloom>, 1> cameraBloom;            // the map's bloom
  std::shared_ptr<Vignette> cameraVignette;                     // and its vignette, never null
  engine::Handle<WhiteFog> whiteFog;                            // the camera's mist
  bool fogModeFlg = false;                                      // the 3D scene is to be fogged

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
  float req_efe_delay = 0;                     // seconds before the next effect starts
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
  int32_t requestEfectCounter3D = 0;                     // rows of the 3D queue in use
  bool req_star3_efe_delete = false;                     // asks the rare cards' sparkles to end
};

}  // namespace cathedrion
