/*
 * Runs the screen on which party members swap rows, answers who stands in which row, and starts
 * the run onto a square or into a battle. A character's row is a script variable at kFormationRow
 * plus the character id, and the lookups search the party for it. DungeonTairetuChgInit resets the
 * screen, after which DungeonTairetuChgCtrl advances it and DungeonTairetuChgDraw paints it from
 * the same counters. The cursor and the picked member are counted from the front over occupied
 * rows only, so they are neither rows nor party places.
 */
#include "labyrinth/services/formation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/presentation.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/battle_maps.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/formation_rows.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "data/economy_texts.h"
#include "data/labyrinth_tables.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "draw2d/requests.h"
#include "draw2d/windows.h"
#include "engine/fwd.h"
#include "engine/system/input.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/services/rest.h"
#include "labyrinth/services/service_parts.h"
#include "pictures/floor_map.h"
#include "pictures/labyrinth_services.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "platform/input/game_pads.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/curves.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/party/parameters.h"
#include "shell/screen_parts.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// Opening adds 1 a frame and takes 20 frames; closing takes off 2 and needs 10.
constexpr int kFormationOpenFrames = 20;
constexpr int kFormationRows = 3;
constexpr int kFrontRow = 0;
constexpr int kMiddleRow = 1;
constexpr int kBackRow = 2;
constexpr int kNobodyPicked = -1;
constexpr int kSpriteFrameTime = 20;
constexpr int kSpriteFrames = 4;
constexpr int kStillPose = 0;
constexpr int kPointedPose = 1;
constexpr int kPickedPose = 2;

int CharacterInRow(gameSystem& game, int row) {
  const int place = GetThatPosChrIdx(game, row);
  return place < 0 ? -1 : GetCharaID(game, place);
}

// The places in the party of those whom the screen shows, from the front.
std::vector<int> PlacesFromTheFront(gameSystem& game) {
  // The index into this list is what the cursor counts. With only the front and back rows filled,
  // index 1 is the member in row 2.
  std::vector<int> places;
  for (int row = 0; row < kFormationRows; ++row) {
    if (const int place = GetThatPosChrIdx(game, row); place >= 0) places.push_back(place);
  }
  return places;
}

// Exchanges the row numbers of two characters; their places in the party stay as they are.
void SwapShownMembers(gameSystem& game, int first, int second) {
  auto& app = game.gameLibWork;
  const std::vector<int> places = PlacesFromTheFront(game);
  // An index beyond the members on show is ignored, which keeps both lookups below within the
  // list.
  if (std::max(first, second) >= std::ssize(places)) return;
  std::swap(app.scr_hensu[var::kFormationRow + GetCharaID(game, places[first])],
            app.scr_hensu[var::kFormationRow + GetCharaID(game, places[second])]);
  // Has to come after the swap and before the loop, which moves the loaded models to what
  // btl_chr_pos_dat then holds.
  BtlChrPosDatSet(game);
  for (int place = 0; place < app.player_max; ++place) {
    const int slot = Btl74IdxGet(game, place);
    if (!IsModelLoaded(game, slot)) continue;
    const auto& [x, y, z, pitch, yaw, roll] = app.btl_chr_pos_dat[place];
    M_postTranslate2(game, slot, x, y, z);
    M_postRotate2(game, slot, pitch, yaw, roll);
  }
}

// The first confirmation picks the member under the cursor, the second swaps the two. Confirming
// the picked member again only puts it back.
void ConfirmMember(gameSystem& game) {
  auto& app = game.gameLibWork;
  PlayDecideSound(game);
  if (app.tairetuChgIdx == kNobodyPicked) {
    app.tairetuChgIdx = app.tairetutCurIdx;
    return;
  }
  if (app.tairetuChgIdx != app.tairetutCurIdx)
    SwapShownMembers(game, app.tairetuChgIdx, app.tairetutCurIdx);
  app.tairetuChgIdx = kNobodyPicked;
}

void DrawFormationMember(gameSystem& game, int shown, int place, int x) {
  auto& app = game.gameLibWork;
  const int character = GetCharaID(game, place);
  const bool picked = shown == app.tairetuChgIdx;
  // The glow and arrow of the cursor appear only with a key pad; on touch, just the picked member
  // stands out.
  const bool pointed = IsKeyPad(game) && shown == app.tairetutCurIdx;
  paint::Picture(game, picked ? ptn::kLitBossSquare : ptn::kBossSquare, x, 224, 100, 100,
                 pointed ? CursorGlow(game) : kFullBrightness);
  // Touch areas are requested only while the screen is fully open, so a window that is still
  // growing or shrinking offers nothing to tap. The key number follows the shown index, which is
  // what DungeonTairetuChgCtrl reads back.
  if (app.tairetuChgAniTime == kFormationOpenFrames && !app.isTairetuChgClose)
    sys_key_req(game, KEY_DIR_0 + shown, x, 224, 118, 91);
  const int pose = picked ? kPickedPose : pointed ? kPointedPose : kStillPose;
  // The table has one block of characters for each pose, and four sprites for each character. At
  // an animation time of 45 the column is 45 / 20 = 2.
  paint::Picture(game,
                 GDAT::tairetuChgChrPtn[GDAT::kFormationMembers * pose + character]
                                       [app.tairetuChgChrAniTime / kSpriteFrameTime],
                 x + 8, 164);
  ChrHpDraw(game, place, x, 320, 100);
  paint::Picture(game, ptn::kSpeedLabel, x + 16, 353, 50);
  DrawDigits(game, chr_para_get(game, character, party_parameter::kSpd), x + 92, 353,
             digit_set::kHitPoints, digit_color::kWhite, 100);
  if (pointed)
    paint::MirroredPicture(game, ptn::kPageArrow, x + ping_pong_num_get(game, 10, 5, 1), 206, 75);
}

// Each enemy model is set back to the left at once and then asked to move to where it stood. Its
// position is therefore read before the shift. The distance is longer at the end of the area.
void SlideEnemiesIn(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const float distance = IsDungeonAreaEnd(game) ? 64.8f : 14.4f;
  for (int battler = app.btl_ply_max; battler < app.btl_chr_max; ++battler) {
    const int slot = Btl74IdxGet(game, battler);
    if (!IsModelLoaded(game, slot)) continue;
    const engine::Vec3 place = ModelPosition(game, slot);
    M_postTranslate2(game, slot, place.x - distance, place.y, place.z);
    BtlObjPositionChgReq(game, battler, place, kBattleFieldOfView, app.btl_start_mov_wait, 0,
                         move_curve::kEaseOut);
  }
}

}  // namespace

void DungeonTairetuChgInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.dungeonPha = LabyrinthStep::kFormation;
  app.isTairetuChgClose = false;
  app.tairetuChgChrAniTime = app.tairetuChgAniTime = app.tairetutCurIdx = 0;
  app.tairetuChgIdx = kNobodyPicked;
  app.sftKeyChg = soft_key_label::kBack;
  app.not_flip_cnt = 1;
}

// Closing and opening both return early, so input counts only when the window is fully open.
void DungeonTairetuChgCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.isTairetuChgClose) {
    app.tairetuChgAniTime -= 2;
    // The test is for zero or less because a close begun during the opening may start from an odd
    // count: 7 runs 5, 3, 1, -1.
    if (app.tairetuChgAniTime <= 0) app.dungeonPha = LabyrinthStep::kSquareChoice;
    return;
  }
  if (app.tairetuChgAniTime < kFormationOpenFrames) {
    ++app.tairetuChgAniTime;
    return;
  }
  // Wraps at 80, which keeps the sprite column between 0 and 3.
  app.tairetuChgChrAniTime = (app.tairetuChgChrAniTime + 1) % (kSpriteFrames * kSpriteFrameTime);

  const int tapped = ReleasedButton(game, KEY_DIR_0, kFormationRows);
  // A tap moves the cursor first, so that ConfirmMember acts on the member who was tapped.
  if (tapped >= 0) app.tairetutCurIdx = tapped;
  if (engine::JoystickDown(engine::JoystickButton::kY)) {
    PlayDecideSound(game);
    DungeonTairetuChgRet(game);
  } else if (tapped >= 0 || OnTap(game, _KEY_DIR_SELECT)) {
    ConfirmMember(game);
  } else if (OnHoldLeftKey(game) || OnHoldRightKey(game)) {
    // The front is on the right.
    const int step = OnHoldLeftKey(game) ? 1 : app.player_max - 1;
    // Adding player_max - 1 is a step back that never goes below zero: with three members, right
    // from index 0 gives 2, and right from 2 gives 4, which wraps to 1.
    app.tairetutCurIdx = SafeMod(app.tairetutCurIdx + step, app.player_max);
    PlayCursorSound(game);
  }
}

void DungeonTairetuChgDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // The counter can end a close at -1, so it is held at 0 for the curves.
  const int time = std::max<int>(app.tairetuChgAniTime, 0);
  // The background is at its full dimness after 5 of the 20 frames, well before the window has its
  // size.
  back_mesh_draw(game, std::min(paint::kHalfDim, paint::kHalfDim * time / 5));
  const engine::Vec2 size =
      Curve2D::BackOut(time, kFormationOpenFrames, {0, 0}, {800, 440}, Curve2D::kBackOvershoot);
  const int width = size.x;
  const int height = size.y;
  const int left = (800 - width) / 2 + 168;
  const int top = (440 - height) / 2 + 90;
  paint::Window(game, left, top, width, height, window_style::kGeneral);
  setClipPush(game);
  // The contents are drawn at fixed places, so the clip must follow the growing window to hide
  // what lies outside it. The widths are held at 0 because the window starts smaller than its
  // border. setClipPop at the end restores the former clip.
  setClip(game, left + 4, top + 4, std::max(width - 8, 0), std::max(height - 8, 0));
  for (const int y : {144, 394}) paint::Stretched(game, ptn::kDivider, 223, y, 350, 100);

  int shown = 0;
  for (int row = 0; row < kFormationRows; ++row) {
    const int place = GetThatPosChrIdx(game, row);
    // Rows run from right to left: the front at 660, the middle at 508, the back at 356. A party
    // of one is moved a column to the left, so a lone member in front stands at 508. The shown
    // index rises only for occupied rows, in step with PlacesFromTheFront.
    if (place >= 0)
      DrawFormationMember(game, shown++, place, 660 - 152 * (row + (app.player_max == 1)));
  }

  paint::Font(game, 26, color::kWhite);
  paint::TextCentred(game, u"隊列変更", paint::kMiddleX, 106);
  paint::FontSize(game, 20);
  // Lines come in pairs with 6 more pixels between pairs: 406, 434, then 468, 496.
  for (int line = 0; line < std::ssize(GDAT::tairetuSetumei); ++line)
    paint::TextCentred(game, GDAT::tairetuSetumei[line], paint::kMiddleX,
                       406 + 28 * line + 6 * (line / 2));
  paint::FontSize(game, paint::kUsualFontSize);
  setClipPop(game);
}

void DungeonTairetuChgRet(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.tairetuChgIdx != kNobodyPicked) {
    app.tairetuChgIdx = kNobodyPicked;
  } else {
    // Closing only sets the flag here; DungeonTairetuChgCtrl counts down and then returns to the
    // choice of squares.
    app.sftKeyChg = soft_key_label::kEmpty;
    app.isTairetuChgClose = true;
  }
}

int GetThatPosChrIdx(gameSystem& game, int row) {
  const auto& app = game.gameLibWork;
  for (int place = 0; place < app.player_max; ++place) {
    const int character = GetCharaID(game, place);
    // An empty slot has a negative id and must be ruled out before the id is used as an offset. If
    // two characters had the same row, the earlier place would win.
    if (character >= 0 && app.scr_hensu[var::kFormationRow + character] == row) return place;
  }
  return -1;
}

// With two members, asking for row 1 looks in row 2. GetThatPosChrIdx makes no such change and
// would answer for row 1 itself.
int GetThatPosChrID(gameSystem& game, int row) {
  return CharacterInRow(
      game, row == kMiddleRow && game.gameLibWork.player_max < kFormationRows ? kBackRow : row);
}

int GetFormationTopChr(gameSystem& game) { return std::max(CharacterInRow(game, kFrontRow), 0); }

int GetFormationBackChr(gameSystem& game) { return std::max(CharacterInRow(game, kBackRow), 0); }

// At the end of the area the party starts running at once and the switch to the run-off motion is
// requested with a delay of 295 frames; elsewhere the start motion is enough. Enemies slide in
// only for a battle, and they and the map are given the same btl_start_mov_wait, so they move in
// step.
void BtlChrRunSet(gameSystem& game) {
  constexpr int kRunToBossFrames = 295;
  const auto& app = game.gameLibWork;
  const int members = app.battle_flg ? PartyCount(game) : app.player_max;
  for (int place = 0; place < members; ++place) {
    if (!IsModelLoaded(game, Btl74IdxGet(game, place))) continue;
    if (IsDungeonAreaEnd(game)) {
      BtlPlyAnimationSet(game, place, party_motion::kRunOn, 0, 0);
      BtlPlyAnimationReq(game, place, party_motion::kRunOff, 0, 0, kRunToBossFrames);
    } else {
      BtlPlyAnimationSet(game, place, party_motion::kStart, 0, 0);
    }
  }
  if (app.battle_flg) SlideEnemiesIn(game);
  BtlMapSlide(game, app.btl_start_mov_wait);
  if (app.battle_flg) BtlCameraSlideSet(game);
}

}  // namespace cathedrion
