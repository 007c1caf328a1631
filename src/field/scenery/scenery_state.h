#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/fwd.h"
#include "field/characters/character_state.h"

namespace cathedrion {

struct gameSystem;

class MapEffect;
class MapLightCtrl;

constexpr int kTopObjectLimit = 400;
constexpr int kMapBoxLimit = 32;
constexpr int kBoxMapCount = 100;

// Keeps the particle objects placed on the map.
class MapParticleManager {
 public:
  // Places effect `id` on a render layer.
  void Draw(gameSystem& game, int id, float x, float y, float z, int layer);
  // Destroys them all.
  void AllDelete();

  std::vector<engine::Handle<engine::SceneObject>> particles;
};

struct SceneryState {
  PerCharacter<engine::Handle<MapEffect>> gchr_efe_obj;  // the glow that each carries

  template <typename T>
  using PerTopObject = std::array<T, kTopObjectLimit>;
  PerTopObject<int8_t> map_top_obj_use{};                // its top_object kind; -1 free
  PerTopObject<float> map_top_obj_x{}, map_top_obj_y{};  // in map pixels
  PerTopObject<int32_t> map_top_obj_ptn{};  // pattern, with a cloud's phase from bit 24; -1 none
  PerTopObject<float> map_top_obj_spdx{}, map_top_obj_spdy{};  // pixels in a frame
  PerTopObject<int32_t> map_top_obj_time{};                    // its age in frames
  PerTopObject<int16_t> map_top_obj_alpha{};                   // percent
  int8_t map_top_obj_on = 0;          // the current stop area has such objects
  int16_t map_top_obj_make_time = 0;  // counts towards the next one
  int16_t map_top_obj_type = 0;       // the top_object kind that is made
  int16_t map_top_obj_mode = 0;       // the tint over them: 1 coming, 2 there, 3 going
  int16_t map_top_obj_sub_time = 0;   // its frame
  int8_t map_top_obj_wind = 0;        // the gust that walking makes
  int8_t map_top_obj_wind_flg = 0;    // the direction of a sideways walk + 1

  std::array<std::array<int8_t, 2>, 4> map_item_max_keep_tbl{};  // a place, and its boxes
  std::array<int8_t, kMapBoxLimit> tbox_map_idx_tbl{};           // the place of each box

  int32_t mini_map_alpha = 0;      // opacity of the mini map, 0 to 255
  int32_t mini_map_pos = 0;        // how far it has slid away
  uint8_t mini_map_draw_time = 0;  // frames for which it is forced on
  int8_t mini_map_draw_wait = 0;   // frames for which it stays off
  bool isMini24DrawArea = false;   // it shows the whole stop area

  MapParticleManager mapParticleManager;
};

// The part of it that is kept in the game object.
struct ScenerySystemState {
  std::array<int32_t, kBoxMapCount> map_item_max_sum{};  // first bit of a map's boxes; -1 none
  std::array<int32_t, kBoxMapCount> map_item_max_tbl{};  // how many it has
  int32_t map_item_max_tbl_cnt = 0;  // boxes in the table, -1 for none; 0 until it is read
  int32_t tbox_all_box_cnt = 0;      // those of them that have a position
  std::shared_ptr<MapLightCtrl> mapLightCtrl;
  int32_t screen_shot_timer = 0;   // frames for which a screenshot hides the mini map
  int32_t screen_shot_timer2 = 0;  // likewise
  // The tints of stop areas over the field: flag or -1, map, colour, alpha, alpha mode, areas.
  std::span<const std::span<const int32_t>> top_half_area_tbl;
};

}  // namespace cathedrion
