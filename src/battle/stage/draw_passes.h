#pragma once

#include <array>

#include "battle/stage/stage_state.h"

#include "draw2d/draw_state.h"

namespace cathedrion {

struct gameSystem;

// The model slot of a battler.
int Btl74IdxGet(gameSystem& game, int battler);

// Sets a model's position.
void M_postTranslate2(gameSystem& game, int slot, float x, float y, float z);

// The slot of its shadow.
int Btl74IdxGetKage(gameSystem& game, int battler);

// Colours a battler's model and shadow; each value is 0 to 1.
void g3d_col_set_chr_sub(gameSystem& game, int battler, float r, float g, float b, float alpha,
                         int init_flag, int box);

// Sets a model's rotation.
void M_postRotate(gameSystem& game, int slot, float x, float y, float z);

// Makes the current layer a 3D pass over a rectangle of logical pixels.
void g3d_req_init(gameSystem& game, float x, float y, float w, float h, float near, float far,
                  bool orthographic);
// Resets the layer's camera for a rectangle of device pixels.
void g3d_camera_init(gameSystem& game, float x, float y, float w, float h, float near, float far,
                     bool orthographic);
// Closes the current layer and opens a pass, with the usual clip planes or with these.
void draw3d_start(gameSystem& game, int x, int y, int w, int h, bool orthographic);
void draw3d_start_sub(gameSystem& game, int x, int y, int w, int h, float near, float far,
                      bool orthographic);
// Does so for the whole screen, as seen by the battle camera.
void OpenBattlePass(gameSystem& game);
// Closes the pass and opens a 2D layer.
void draw3d_end(gameSystem& game, bool isForceFlush = false);

// Places the pass's camera, shaken and letterboxed.
void draw3d_camera(gameSystem& game, engine::Vec3 position, engine::Quat rotation, engine::Vec3 up,
                   float field_of_view);
// Places it plainly: towards a point, or by a matrix.
void draw3d_camera(gameSystem& game, engine::Vec3 position, engine::Vec3 look_at, engine::Vec3 up);
void draw3d_camera(gameSystem& game, const std::array<float, 16>& world_to_camera);
// Where it stands, and how it is turned.
engine::Vec3 draw3d_camera_pos_get(const gameSystem& game);
engine::Quat draw3d_camera_rot_get(const gameSystem& game);
// A position as the running shake moves it. Each call is one step of the shake.
engine::Vec3 shake_cam_chk(gameSystem& game, engine::Vec3 position);
// Gives a camera the largest viewport that has the shape of the logical screen.
void cam_aspect_chk(const gameSystem& game, engine::Camera& camera);
// Sets the offset of 2D drawing.
void set_draw_ofs(gameSystem& game, float x, float y);

// Puts a slot's model, any object, or an object with known parts on the current layer. It stays on
// that layer until it is requested elsewhere or hidden.
void g3d_req(gameSystem& game, int slot);
void g3d_req(gameSystem& game, engine::SceneObject* object);
void g3d_req(gameSystem& game, engine::SceneObject* object, const TransformList& parts,
             bool is_loaded);
// Puts a model there, and its shadow if shadows are objects.
void RequestWithShadow(gameSystem& game, int slot, int shadow_slot);
// The same for the first chest or for both.
void RequestChests(gameSystem& game, int count);
// Hides an object with the parts of a slot, or with -1 with all that is below it.
void g3d_del_req(gameSystem& game, engine::SceneObject* object, int parts_slot);

// Writes the corners of a request as points of the world.
void set_vert(Corners<engine::Vec3>& vert, engine::Vec3 v0, engine::Vec3 v1, engine::Vec3 v2,
              engine::Vec3 v3);
// Fills in the space of the pass.
void fillRect(gameSystem& game, const Corners<engine::Vec3>& corners, int flags,
              const Corners<engine::Color>& colours);
void fillTriangle(gameSystem& game, const std::array<engine::Vec3, 3>& corners, int flags,
                  const std::array<engine::Color, 3>& colours);
// A line in that space whose thickness is in logical pixels.
void drawLine(gameSystem& game, engine::Vec3 from, engine::Vec3 to, engine::Color from_colour,
              engine::Color to_colour, float thickness);

// Tints the battle map.
void g3d_map_col_set(gameSystem& game, int slot, engine::Color tint);
// One frame of the dimming for a skill; answers the map's brightness.
float BtlAmbientLightControl(gameSystem& game);
// Opens the battle pass with the map on it, if there is a map.
void BtlMapDraw(gameSystem& game, float brightness);
// Adds what stands on the labyrinth's square.
void DungeonObjDraw(gameSystem& game);

}  // namespace cathedrion
