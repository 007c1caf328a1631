/*
 * Sums up a finished run, shows the result screen and writes the records on the way out.
 * Initialisation totals the rewards and starts either the effect of a clear or the backdrop of a
 * failure; the frame and draw functions hold the menu back while `req_efe_idx` counts an effect.
 * The back key then leads from detail to summary to a fade, and `DungeonResultEnd` waits for that
 * fade before it records anything. Both ends of the screen ask `IsRunCleared`, so the two flags it
 * reads must keep their values from opening to leaving.
 */
#include "labyrinth/result/run_end.h"

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/stage/model_slots.h"
#include "data/labyrinth_tables.h"
#include "draw2d/image_slots.h"
#include "draw2d/requests.h"
#include "economy/achievements.h"
#include "economy/gacha/stickers.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "effects/transitions.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/result/result_screen.h"
#include "labyrinth/result/run_statistics.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/run/state_machine.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/karma.h"
#include "menus/collections/cards.h"
#include "platform/device/ads.h"
#include "platform/game_time.h"
#include "platform/sound/sound_requests.h"
#include "script/interpreter/flags_and_variables.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/system_record.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"

namespace cathedrion {
namespace {

bool IsRunCleared(const GameLib& app) { return !app.isBtlZenmetu && !app.isDungeonKyouseiEnd; }

void AddClearBonuses(gameSystem& game) {
  // The relic's value is a divisor: the higher it is, the fewer coins the run's gold gives.
  const int gold_per_coin = HihouKoukaChk(game, relic::kGoldToCoins);
  AddPendingReward(game, PendingReward::kCoins,
                   GetStickerData(game, sticker::kClearCoins) +
                       HihouKoukaChk(game, relic::kResultCoins) +
                       SafeDiv(RunGold(game), gold_per_coin));
  AddPendingReward(
      game, PendingReward::kPremium,
      GetStickerData(game, sticker::kClearPremium) + HihouKoukaChk(game, relic::kResultPremium));
  // Adds the rewards of the floor just finished, so the karma share worked out later in `SumUpRun`
  // covers them too.
  DungeonClearHousyuuSet(game);
}

// The run's time and all that it has won. None of this is saved before the run is left, so a run
// that is resumed after its last square is summed up afresh.
void SumUpRun(gameSystem& game) {
  using enum PendingReward;
  auto& app = game.gameLibWork;
  if (IsRunCleared(app)) {
    // Dividing by 1000 gives seconds, the unit in which `KeepFastestTime` reads the result back.
    // It has to be stored before the records are written.
    StoreClockTime(game, var::kResultHours,
                   now_get_game_time(game) / 1000 - ClockTime(game, var::kRunStartHours));
    AddClearBonuses(game);
  }
  int16_t& wipes_in_a_row = app.scr_hensu[var::kLabyrinthStory3];
  // A party of one that falls matches neither branch, so its defeat leaves the count as it was.
  // Clearing the run or giving up ends the series.
  if (app.isBtlZenmetuDeath && app.player_max >= 2) {
    ++wipes_in_a_row;
  } else if (IsRunCleared(app) || app.isDungeonKyouseiEnd) {
    wipes_in_a_row = 0;
  }
  // Karma pays a percentage on top of the totals, so it comes after all the other rewards. The
  // division drops the fraction: 15 percent of 130 coins is 1950 / 100, which gives 19.
  const int percent = GetKarmaTotalValue(game, CurrentLabyrinth(game));
  SetPendingReward(game, kKarmaCoins, percent * GetPendingReward(game, kCoins) / 100);
  SetPendingReward(game, kKarmaPremium, percent * GetPendingReward(game, kPremium) / 100);
}

void CelebrateClear(gameSystem& game) {
  // The count rises only when the request is accepted. A refused effect therefore does not hold
  // the menu back.
  if (draw_2d_req(game, fx::kLabyrinthCleared, game.screen_ofx + 568, game.screen_ofy + 293, 3000,
                  0, true, 0, 0, 0, 0))
    ++game.req_efe_idx;
  snd_req_sub(game, sound::kClearJingle, channel::kJingle);
}

// Loaded for runs that were not cleared, the same case in which `DungeonResultDraw` paints the
// backdrop; `RecordFailure` releases it.
void LoadResultBackdrop(gameSystem& game) {
  constexpr int kBackdropPalette = 120;
  image_ptn_set_name_png(game, "set", image_slot::kMenuBackdrop, {}, -1, 12, kBackdropPalette);
  image_ptn_set_name_png(game, "set", image_slot::kMenuBackdrop2, {}, -1, 8, kBackdropPalette);
}

void RecordFailure(gameSystem& game) {
  const auto& app = game.gameLibWork;
  ReleaseMenuBackdrop(game);
  // Resets the current streak only. The best streak has a variable of its own and stays.
  DungeonZukanDataSet(game, run_statistic::kStreak, 0);
  // The square on which the party fell was not won.
  if (!app.isConfigEnd && !app.isDungeonKyouseiEnd)
    DungeonZukanDataAdd(game, run_statistic::kSquares, -1);
}

void TellStoryOfClear(gameSystem& game) {
  constexpr int kFirstCastleMap = 7;
  constexpr int kCastleKarmaBit = 4;
  auto& vars = game.gameLibWork.scr_hensu;
  const bool at_first_karma =
      vars[var::kRunTheme] == 0 && GetDungeonKarmaLv(game, CurrentLabyrinth(game)) == 1;
  // The bit lets this story step happen once. Without it, a later clear at karma level 1 would put
  // the progress back to 46.
  if (at_first_karma && vars[var::kMap] == kFirstCastleMap && !IsHenBitOn(game, kCastleKarmaBit)) {
    HenBitOn(game, kCastleKarmaBit);
    vars[var::kStoryProgress2] = 46;
  }
  if (vars[var::kStoryProgress3] == 10) ++vars[var::kLabyrinthStory];
  vars[var::kLabyrinthEntry] = 10;
}

void RecordClear(gameSystem& game) {
  using namespace run_statistic;
  DungeonKarumaLvAdd(game, CurrentLabyrinth(game));
  // The 0 is a filler: for these two records the time and the karma level are taken from the run
  // itself.
  for (const int record : {kFastestTime, kThemeKarma}) DungeonZukanDataSet(game, record, 0);
  for (const int count : {kStreak, kClears, kThemeClears}) DungeonZukanDataAdd(game, count, 1);
  DungeonClearJissekiChk(game);
  Update_Counter(game, var::kLabyrinthsCleared, 1);
  TellStoryOfClear(game);
  // The gold replaces what was carried before and is not added to it.
  if (HihouKoukaChk(game, relic::kCarryOverGold) != 0)
    game.gameLibWork.scr_hensu[var::kCarriedGold] = RunGold(game);
}

// The tests are independent, so 8 floors complete the missions for 5 and 7 together. A failed run
// gets here too and is credited with the floors it finished.
void RecordTowerHeight(gameSystem& game) {
  const int floors = FloorsCompleted(game);
  if (floors >= 5) PanelMissionCounterSet(game, mission::kTowerFloor5, 1);
  if (floors >= 7) PanelMissionCounterSet(game, mission::kTowerFloor7, 1);
  if (floors >= 9) PanelMissionCounterSet(game, mission::kTowerFloor9, 1);
}

}  // namespace

void DungeonResultInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.dungeonPha = LabyrinthStep::kResult;
  app.isScenarioMode = app.battle_flg = false;
  game.card_list_mode = CardMenuData::LIST_MODE_D_DECK;
  app.not_flip_cnt = 1;
  // Comes before `CelebrateClear`, so that the effect requested there is not caught by this reset.
  draw_2d_req_init(game);
  efe_set(game, transition::kFadeIn, 10, 0, 0, 0);
  SumUpRun(game);
  (IsRunCleared(app) ? CelebrateClear : LoadResultBackdrop)(game);
  menu_dungeon_result_init(game);
}

void DungeonResultCtrl(gameSystem& game) {
  if (game.req_efe_idx < 1) menu_dungeon_result_ctrl(game);
}

void DungeonResultDraw(gameSystem& game) {
  // The effect of a clear is drawn alone: returning here keeps the menu off the screen until the
  // count is back below 1.
  if (game.req_efe_idx >= 1) {
    draw_2d_req_draw_sub(game, game.cam_layer + 1, 0);
    req_flush(game);
    g2d_req_init(game, game.layer_zoom[game.cam_layer]);
    return;
  }
  if (!IsRunCleared(game.gameLibWork)) draw_menu_back(game, kCurrentBackFade);
  menu_dungeon_result_draw(game);
}

void DungeonResultEndSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  // During the effect the key only asks for it to be removed. It takes a further press to act on
  // the menu.
  if (game.req_efe_idx >= 1) {
    game.menuEfeAllDestroyFlg = true;
  } else if (app.selPha == result_view::kDetail) {
    app.selPha = result_view::kSummary;
    // The layout depends on the view, so the list is built again for the summary. The selected tab
    // is kept.
    set_dungeon_result_list(game, app.selPha, app.selTab);
    app.sftKeyChg = soft_key_label::kNext;
  } else {
    app.sftKeyChg = soft_key_label::kEmpty;
    efe_set(game, transition::kFadeOut, 60, 2, 0, 0);
    // The step changes as soon as the fade starts; the records follow when the fade has ended.
    app.dungeonPha = LabyrinthStep::kLeaving;
  }
}

void DungeonResultEnd(gameSystem& game, bool isEfeThrough) {
  const auto& app = game.gameLibWork;
  // Until the fade reports its end this returns with nothing written, so it can be called again on
  // later frames.
  if (!isEfeThrough && !(app.efe_draw_flg & transition::kEnded)) return;
  // A resumed run has not been through `DungeonResultInit`, so its totals are worked out here,
  // before the records read them.
  if (isEfeThrough) SumUpRun(game);
  DungeonZukanDataAdd(game, run_statistic::kRuns, 1);
  Update_Counter(game, var::kPlayCounterG, 1);
  (IsRunCleared(app) ? RecordClear : RecordFailure)(game);
  // Runs after a failure as well, since a party can have passed the floor a quest asks for and
  // fallen later.
  DungeonClearHensuuSet(game);
  if (InTower(game)) RecordTowerHeight(game);

  // Asked before `DungeonMenuEnd`, so that the answer belongs to the run being left.
  const bool counts_for_ads = !InBeginnerLabyrinth(game);
  DungeonMenuEnd(game, true);
  // The beginner's labyrinth skips the ad request altogether. The system record is saved only when
  // the request returns true.
  if (counts_for_ads && ResultRequestShowVornaAds(game)) WriteSystemSave(game);
}

bool IsDungeonResultPhase(gameSystem& game) {
  // Relies on the order of `LabyrinthStep`: a step placed between these two counts as part of the
  // result phase.
  const LabyrinthStep step = game.gameLibWork.dungeonPha;
  return step >= LabyrinthStep::kRunEnd && step <= LabyrinthStep::kLeaving;
}

void DungeonClearHousyuuSet(gameSystem& game) {
  const GDAT::LabyrinthRewards& rewards = GDAT::dungeonHousyuuData[CurrentLabyrinth(game)];
  // The last floor pays both amounts. With 10 coins for a floor and 50 for a clear, an ordinary
  // floor adds 10 and the last one 60.
  const bool is_last = IsDungeonLastFloor(game, 0, false);
  AddPendingReward(game, PendingReward::kCoins,
                   rewards.floor_coins + (is_last ? rewards.clear_coins : 0));
  AddPendingReward(game, PendingReward::kPremium,
                   rewards.floor_premium + (is_last ? rewards.clear_premium : 0));
}

void DungeonEmyDeathCoinSet(gameSystem& game) {
  const GDAT::LabyrinthRewards& rewards = GDAT::dungeonHousyuuData[CurrentLabyrinth(game)];
  // The coins depend on the square being played, not on the enemy. Squares of other kinds add
  // nothing here.
  const int kind = game.gameLibWork.actionPieceID;
  if (kind == square::kBattle) AddPendingReward(game, PendingReward::kCoins, rewards.battle_coins);
  if (kind == square::kStrongEnemy)
    AddPendingReward(game, PendingReward::kCoins, rewards.strong_battle_coins);
}

void DungeonEndObjectDelete(gameSystem& game) {
  game.gameLibWork.isBtlMapLoad = false;
  for (const int slot : {model_slot::kBattleMap, model_slot::kFirstChest, model_slot::kSecondChest})
    deleteSceneObjectRec(game, slot);
}

void DungeonDeckEnd(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.dungeonPha = app.dungeonPhaBack;
  app.sftKeyChg = app.sftKeyPrev;
  // The blacksmith is the one step whose list is set up again on the way back from the viewer.
  if (app.dungeonPha == LabyrinthStep::kBlacksmith) KajiyaListSet(game);
}

}  // namespace cathedrion
