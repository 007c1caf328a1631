/*
 * Runs a treasure square from the chests' entrance to their removal. DungeonTakaraInScreenSet
 * slides them in, or DungeonTakaraGetInit conjures them during an event; the latter also opens the
 * first chest and resets the pick. The control and draw functions then pass each frame to the
 * reward window shared with battles. After DungeonTakaraGetEnd, DungeonTakaraDelete is called
 * frame by frame until the chests have faded, and it leaves the square through LeaveService. The
 * stages share the timers and flags in gameLibWork.
 */
#include "labyrinth/floor/treasure.h"

#include <span>

#include "battle/flow/presentation.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/dissolve.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/model_loading.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "data/monster_look_tables.h"
#include "data/relic_tables.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "effects/spawning.h"
#include "engine/scene/object.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/square_dissolve.h"
#include "labyrinth/rewards/reward_pick.h"
#include "labyrinth/rewards/reward_window.h"
#include "shell/game_system.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"

namespace cathedrion {
namespace {

constexpr float kChestDepth = 12.5f;

// ResetPick loads this into both the wait and the fade timer, which run one after the other. By
// SquareDissolveLevel a fade from 40 starts at about 0.71 and ends at 1.
constexpr int kChestFadeFrames = 40;
constexpr int kChestSlideFrames = 20;
// Midway between the places of a pair, -220 and -420.
constexpr int kLoneChestPlace = -320;

// Where the square's chests stand, in hundredths.
std::vector<int> ChestPlaces(gameSystem& game) {
  return IsHousyuuOne(game) ? std::vector{kLoneChestPlace} : std::vector{-220, -420};
}

void OpenChest(gameSystem& game, int place) {
  auto& app = game.gameLibWork;
  const bool is_rich = IsNowPieceTypeBoss(game) || app.actionPieceID == square::kRareTreasure;
  DungeonTakaraDissolveReset(game, model_slot::kFirstChest);
  // A chest opens by playing its death motion, which is why PutChestAway has to stop that one.
  BtlObjAnimationSet(game, model_slot::kFirstChest, GDAT::emy_anime_name_tbl[enemy_motion::kDeath]);
  app.tboxOpenEfe[0] = SpawnLastingEffect(game, is_rich ? fx::kRichChestGlow : fx::kChestGlow,
                                          {place / 100.0f, 1, kChestDepth});
}

// An event's chests appear where its figure stood.
void ConjureChests(gameSystem& game, const std::vector<int>& places) {
  for (int chest = 0; chest < std::ssize(places); ++chest) {
    const int slot = model_slot::kFirstChest + chest;
    BtlTakaraTextureSet(game, chest);
    SetModelActive(game, slot, true);
    DungeonTakaraDissolveReset(game, slot);
    // The model is placed in whole units, so -220 becomes -2.2, while the effect request below
    // takes the hundredths as they are.
    M_postTranslate2(game, slot, places[chest] / 100.0f, 0, kChestDepth);
    if (draw_3d_req(game, fx::kAppear, -1, places[chest], 0, 1000, 0, true)) ++game.req_efe_idx;
  }
  ReleaseSquareFigure(game);
  game.gameLibWork.not_flip_cnt = 2;
}

void ResetPick(GameLib& app) {
  app.sftKeyChg = soft_key_label::kNext;
  app.isHousyuuChg = app.isBtlHousyuuGetPha = false;
  app.getHousyuuIdx = app.selectHousyuuIdx = app.selectHousyuuValue = 0;
  app.housyuuWakuAnime = 0;
  app.housyuuWakuAnimeWait = app.housyuuChgAnime = 0;
  app.housyuuDeathTime = app.housyuuDeathTimeWait = kChestFadeFrames;
}

void ExplainOffers(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // At most one explanation opens: the one for exchanging rewards goes first, and otherwise the
  // first offered card that has a chart ends the search.
  if (IsHousyuuChgDraw(game)) {
    menu_chart_init(game, chart::kRewardExchange);
    return;
  }
  // Takes the three offers and leaves out the spare fourth variable of the bank.
  const auto offers =
      std::span(app.scr_hensu).subspan(GetHousyuuHensuu(game, false, app.isDEventTakaraB), 3);
  // Relic numbers start at kRelicIdOffset, and the first offer decides for all three, so relics
  // get no card chart.
  if (offers.front() >= kRelicIdOffset) return;
  for (const int card : offers) {
    // -1 marks an empty offer.
    if (card != -1 && TokusyuCardChart(game, card, true)) return;
  }
}

void PutChestAway(gameSystem& game, int slot) {
  // Motion and dissolve are put back so that the slot shows a closed, whole chest the next time.
  // The steps after this block also run when no model was loaded.
  if (IsModelLoaded(game, slot)) {
    BtlObjAnimationStop(game, slot, GDAT::emy_anime_name_tbl[enemy_motion::kDeath]);
    BtlObjAnimationSet(game, slot, GDAT::emy_anime_name_tbl[enemy_motion::kReset]);
    SetModelDissolve(game, slot, 0);
  }
  ObjLayerDisable(game, slot);
  ObjLayerDisable(game, slot + model_slot::kFirstPartyShadow);
  SetModelActive(game, slot, false);
}

}  // namespace

void DungeonTakaraInScreenSet(gameSystem& game) {
  const float distance = IsDungeonAreaEnd(game) ? 64.8f : 14.4f;
  const std::vector<int> places = ChestPlaces(game);
  for (int chest = 0; chest < std::ssize(places); ++chest) {
    const float x = places[chest] / 100.0f;
    SetModelActive(game, model_slot::kFirstChest + chest, true);
    // The chests start off to the left: a lone one at -3.2 - 14.4 = -17.6, or at -68 with the
    // longer distance.
    M_postTranslate2(game, model_slot::kFirstChest + chest, x - distance, 0, kChestDepth);
    // The chests follow once the party has run up to them.
    BtlObjPositionChgReq(game, kFirstChestObject + chest, {x, 0, kChestDepth}, kBattleFieldOfView,
                         kChestSlideFrames, game.gameLibWork.btl_start_mov_wait,
                         move_curve::kEaseOut);
    BtlTakaraTextureSet(game, chest);
  }
}

void DungeonTakaraGetInit(gameSystem& game, bool objLoad) {
  auto& app = game.gameLibWork;
  const std::vector<int> places = ChestPlaces(game);
  BtlTakaraTextureSet(game, 0);
  // The chests have to be in place before OpenChest animates the first one and sets its glow at
  // the same spot.
  if (objLoad && app.isDEventMode) ConjureChests(game, places);
  // A simple event's chest was brought in alone, before the event could ask for a second.
  OpenChest(game, objLoad ? places.front() : kLoneChestPlace);
  ResetPick(app);
  app.dungeonPha = LabyrinthStep::kTreasurePick;
  ExplainOffers(game);
}

void DungeonTakaraGetCtrl(gameSystem& game) {
  // While the chart's control returns true the pick stands still, so the two do not run in the
  // same frame.
  if (!menu_chart_ctrl(game, chart::kRewardExchange, false)) BtlPhaHousyuuCtrl(game);
}

void DungeonTakaraGetDraw(gameSystem& game) { BtlPhaHousyuuDraw(game); }

void DungeonTakaraGetEnd(gameSystem& game) {
  // ExplainOffers uses this flag to find the offers, so it must not carry over into the next pick.
  game.gameLibWork.isDEventTakaraB = false;
  BtlPhaHousyuuEnd(game, false);
}

void DungeonTakaraDelete(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Holds everything below, the fade included, until this separate wait has run out.
  if (app.housyuuEndWait > 0) {
    --app.housyuuEndWait;
    return;
  }
  // Only a chest that is there can fade, but the timer runs on without one, so that the square
  // still ends when a chest model is missing.
  const float level = SquareDissolveLevel(app.housyuuDeathTime);
  SetModelDissolve(game, model_slot::kFirstChest, level);
  // The second chest fades only when the square or a doubled reward has one.
  if (app.isHousyuuDouble || (IsNowPieceTypeBTBox(game) && !IsHousyuuOne(game)))
    SetModelDissolve(game, model_slot::kSecondChest, level);
  if (app.housyuuDeathTime > 0) {
    --(app.housyuuDeathTimeWait > 0 ? app.housyuuDeathTimeWait : app.housyuuDeathTime);
    return;
  }

  // Both slots are cleared whether or not the second was used; PutChestAway copes with a missing
  // model.
  PutChestAway(game, model_slot::kFirstChest);
  PutChestAway(game, model_slot::kSecondChest);
  // Left set, this would make DungeonObjDelete finish a square the next time it runs.
  app.isTakaraHihouMode = false;
  app.housyuuDeathTime = app.housyuuDeathTimeWait = 0;
  if (app.isDEventMode) {
    app.isHousyuuDouble = false;
    app.not_flip_cnt = 2;
  }
  // Comes last because it moves the run on to the event or the map, and the flags above must be
  // settled by then.
  LeaveService(game);
}

void TBoxOpenEfeDelete(gameSystem& game) {
  for (auto& glow : game.gameLibWork.tboxOpenEfe) {
    engine::Destroy(glow.get());
    // Empties the handle so that it does not go on referring to a destroyed effect.
    glow = {};
  }
}

}  // namespace cathedrion
