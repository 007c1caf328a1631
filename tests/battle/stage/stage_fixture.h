/*
 * A battle of three party members against chosen enemies is built here and drawn frame by frame.
 * Stage sets up the battle, the map, the light and the places, and then loads the figures into
 * them. DrawFrames repeats the order of a game frame, and Picture and Difference turn its result
 * into something a test can compare.
 */
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/flow/battlers/placement.h"
#include "battle/stage/battle_maps.h"
#include "battle/stage/camera.h"
#include "battle/stage/characters.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/formation_rows.h"
#include "battle/stage/model_loading.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "draw2d/requests.h"
#include "engine/graphics/texture.h"
#include "engine/system/files.h"
#include "support/battle_fixture.h"

namespace cathedrion {

// A battle of three members with their models, seen as the battle camera sees it.
class StageTest : public BattleTest {
 protected:
  StageTest() {
    if (!game.iCamera) AttachBattleCamera(game);
    game.ply_speed = 1;
    app.sys_save[sys::kEffectsShown] = 1;
    BtlCameraSet(game, 0);
    // The camera is lowered by 1.5 from the position that BtlCameraSet has worked out, so this has
    // to follow that call.
    game.camPosTrans->local_position = game._cam - engine::Vec3{0, 1.5f, 0};
    game.camPosTrans->SetRotation(game._rot);
  }

  // Enemies of these models, from the front row back.
  void Stage(const std::vector<int>& models, int field = 0) {
    StartBattle({{}, {}, {}}, std::vector<Foe>(models.size()));
    app.sys_save[sys::kEffectsShown] = 1;
    app.keep_btl_field = field;
    Btl3DMapLoad(game, field, 0, 0);
    DungeonMapStartPosSet(game);
    BtlDirectionalLightSet(game);
    BtlChrPosDatSet(game);
    for (int place = 0; place < kMaxFighters; ++place)
      BtlPlyObjLoad(game, place, model_read::kFirstLoad);
    for (int enemy = 0; enemy < std::ssize(models); ++enemy) LoadEnemy(enemy, models[enemy]);
  }

  void LoadEnemy(int enemy, int model, int colour = 0) {
    const int battler = kFoe + enemy;
    app.btl_chr_img_no[battler] = model;
    app.btl_chr_col_no[battler] = colour;
    // The negative x mirrors the model, so that an enemy faces the party.
    app.btl_chr_scale[battler] = app.btl_chr_scale_kp[battler] = {-3.2f, 3.2f, 1};
    app.btl_chr_col[battler] = {1, 1, 1};
    app.btl_chr_alpha_now[battler] = 1;
    // The look, scale and colour are written before the model is loaded, and the centre bone can
    // be found only once it is there.
    BtlEmyObjLoad(game, battler, app.btl_chr_area[battler]);
    BtlChrCenterBoneTransformIdxSet(game, battler);
  }

  void DrawFrames(int count = 1) {
    while (count-- > 0) {
      // Marked models go before anything is drawn, so a mark set between two frames takes effect
      // at the start of the next.
      deleteSceneObject(game, 0, release_mode::kAllMarked);
      req_init(game);
      g2d_req_init(game, 1);
      CopyBattleCamera(game);
      BtlMapDraw(game, 1);
      Btl74Draw(game);
      DungeonObjDraw(game);
      draw3d_end(game);
      req_end(game);
      Step();
    }
  }

  // Draws a frame. With CATHEDRION_SHOTS set to a folder, its picture is also kept there.
  engine::Image Picture(const std::string& name) {
    // Each picture also moves the game on by one step.
    DrawFrames();
    engine::Image image = engine::CaptureScreen();
    if (const char* folder = std::getenv("CATHEDRION_SHOTS"))
      engine::WriteFile(std::string(folder) + "/" + name + ".png", engine::EncodePng(image));
    return image;
  }

  // How many pixels differ plainly between two pictures.
  static int Difference(const engine::Image& a, const engine::Image& b) {
    int count = 0;
    for (size_t byte = 0; byte < a.rgba.size(); byte += 4) {
      int distance = 0;
      for (size_t channel = byte; channel < byte + 3; ++channel)
        distance += std::abs(a.rgba[channel] - b.rgba[channel]);
      // Three channel differences of 14 add up to 42 and count, three of 13 make 39 and do not.
      // Alpha is left out.
      count += distance > 40;
    }
    return count;
  }
};

}  // namespace cathedrion
