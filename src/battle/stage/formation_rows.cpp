/*
 * Settles which row each party member fights in, and prepares the party's models for the labyrinth
 * and the run-in. The saved variables hold the character of each formation place and, separately,
 * the row of each character. BtlChrPosDatSet first parts members who share a row and then hands
 * the places to the fighters.
 */
#include "battle/stage/formation_rows.h"

#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/setup.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "labyrinth/services/formation.h"
#include "shell/game_system.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

// Goes from place to character to row, and answers a reference so that callers can change the
// saved row. The place must hold a character.
int16_t& SavedRowAt(GameLib& app, int place) {
  return app.scr_hensu[var::kFormationRow + app.scr_hensu[var::kFormation + place]];
}

bool SharesItsRow(GameLib& app, int place) {
  for (int other = 0; other < app.player_max; ++other) {
    if (other != place && SavedRowAt(app, other) == SavedRowAt(app, place)) return true;
  }
  return false;
}

int FirstEmptyRow(gameSystem& game) {
  for (int row = 0; row < battle_row::kCount; ++row) {
    if (GetThatPosChrIdx(game, row) == -1) return row;
  }
  // With every row taken, the front is the answer.
  return battle_row::kFront;
}

}  // namespace

// The saved row stays the middle, so a member returns there once the party is full again.
int GetBtlChrPos(gameSystem& game, int character) {
  const auto& app = game.gameLibWork;
  if (character < 0 || character >= kMemberPlaces) return battle_row::kFront;
  const int row = app.scr_hensu[var::kFormationRow + character];
  return row == battle_row::kMiddle && app.player_max < kMaxFighters ? battle_row::kBack : row;
}

void BtlChrPosDatSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Working from the last place back lets earlier members keep their rows: if places 0 and 1 share
  // one, place 1 moves and place 0 no longer shares.
  for (int place = app.player_max - 1; place >= 0; --place) {
    if (SharesItsRow(app, place)) SavedRowAt(app, place) = FirstEmptyRow(game);
  }
  // Counts filled places only, so the fighters' numbers have no gaps: with places 0 and 2 filled
  // they become 0 and 1.
  for (int place = 0, placed = 0; place < kMaxFighters; ++place) {
    const int character = app.scr_hensu[var::kFormation + place];
    if (character >= 0) BtlChrPosDataSet(game, placed++, GetBtlChrPos(game, character));
  }
}

void DungeonChrCenterBoneTransformIdxSet(gameSystem& game, int place) {
  game.gameLibWork.btl74CenterBoneTransformIdx[place] =
      BoneIndexOf(game, Btl74IdxGet(game, place), "center");
}

void DungeonChrStatusMotionChk(gameSystem& game, int place) {
  const int character = GetCharaID(game, place);
  if (IsBadlyHurt(chr_para_get(game, character, party_parameter::kHp),
                  chr_para_get(game, character, party_parameter::kMaxHp)))
    BtlPlyAnimationSet(game, place, party_motion::kDying, 0, 0);
}

void DungeonChrRun(gameSystem& game, int time, int wait, float offset_x) {
  constexpr float kRunUp = 7;
  for (int place = 0; place < game.gameLibWork.player_max; ++place) {
    const int slot = Btl74IdxGet(game, place);
    if (!IsModelLoaded(game, slot)) continue;
    // Read before the model is shifted, because this is where the run must end. An offset_x of 3
    // starts it 7 + 3 = 10 units further along x.
    const engine::Vec3 home = ModelPosition(game, slot);
    M_postTranslate2(game, slot, home.x + kRunUp + offset_x, home.y, home.z);
    BtlObjPositionChgReq(game, place, home, 0, time, wait, move_curve::kEaseOut);
    // The motion waits as long as the move does, so that nobody runs on the spot.
    if (wait != 0) {
      BtlPlyAnimationReq(game, place, party_motion::kStart, 0, 0, wait);
    } else {
      BtlPlyAnimationSet(game, place, party_motion::kStart, 0, 0);
    }
  }
}

}  // namespace cathedrion
