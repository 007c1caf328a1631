/*
 * Pauses a battle to show tutorial charts or a key guide, then returns it to the step it left.
 * Opening either one parks the current step in `kepp_btl_pha` and switches `btl_pha`; the matching
 * control function reads input until the last page or an answer restores it. `OpenTurnTutorial`
 * picks which one comes up at a turn's start. `BtlKeySetInit` uses the same image slots as the
 * charts, so only one of them can be on screen at a time.
 */
#include "battle/flow/tutorial.h"

#include <utility>

#include "battle/flow/battle_kind.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/clear.h"
#include "battle/flow/waits.h"
#include "data/chart_tables.h"
#include "draw2d/image_slots.h"
#include "labyrinth/floor/squares.h"
#include "menus/driver.h"
#include "platform/input/keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"
#include "ui/widget_state.h"

namespace cathedrion {
namespace {

constexpr int kPageImage = 30;
constexpr int kSecondPageImage = 31;
constexpr int kFirstGuidePicture = 116;

void LoadTutorialPicture(gameSystem& game, int slot, int picture) {
  constexpr int kPalette = 120;
  image_ptn_set_name_png(game, "set1", slot, {}, 0, picture, kPalette);
}

// Only one step can be parked, so a second interruption before the first returns would overwrite
// the battle's own step with a tutorial step.
void InterruptBattle(GameLib& app, BattleStep step) {
  Clear(app.soft_label[0], app.c_menu_return[0], app.chartWait);
  app.kepp_btl_pha = std::exchange(app.btl_pha, step);
  app.not_flip_cnt = 1;
}

void CloseChart(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.sftKeyChg = std::exchange(app.sftKeyNum, 0);
  app.btl_pha = app.kepp_btl_pha;
  image_delete(game, kPageImage);
  // The chart number must still be in `menu_chart_mode` here, so this comes before the reset to
  // `kNoChart`.
  menu_chart_set(game, app.menu_chart_mode);
  app.menu_chart_mode = app.menu_chart_cnt = kNoChart;
  app.not_flip_cnt = 1;
}

void AnswerKeyGuide(gameSystem& game) {
  auto& app = game.gameLibWork;
  PlayDecideSound(game);
  image_delete(game, kPageImage);
  image_delete(game, kSecondPageImage);
  app.sys_save[app.keySetMode == key_guide::kCardUse ? sys::kCardUseMode : sys::kBattleSelection] =
      app.selAsk;
  app.btl_pha = app.kepp_btl_pha;
  // Stored one above the guide's number: answering guide 0 stores 1, which shuts guide 0 and
  // leaves guide 1 due; answering guide 1 stores 2 and shuts both.
  app.scr_hensu[var::kBattleKey] = app.keySetMode + 1;
  app.not_flip_cnt = 1;
}

}  // namespace

bool BtlChartSet(gameSystem& game, int chart_number) {
  auto& app = game.gameLibWork;
  if (!menu_chart_check(game, chart_number)) return false;
  // A chart already open counts as success but keeps its own number and page; the requested one is
  // not queued.
  if (app.menu_chart_mode != kNoChart) return true;
  const auto pages = GDAT::MenuChart[chart_number];
  InterruptBattle(app, BattleStep::kChart);
  app.menu_chart_mode = chart_number;
  app.menu_chart_cnt = 0;
  LoadTutorialPicture(game, kPageImage, pages[0].Image);
  return true;
}

void BtlChartCtrl(gameSystem& game, bool is_select) {
  auto& app = game.gameLibWork;
  // The wait comes before `is_select` is looked at, so even a forced turn is held back until it
  // has run out.
  if (app.menu_chart_mode == kNoChart || Wait(app.chartWait)) return;
  if (!is_select && !OnSelect(game) && !(app.joyOldOffTrg & _KEY_DIR_0)) return;
  PlayDecideSound(game);
  app.chartWait = kChartPageTurnWait;

  const auto pages = GDAT::MenuChart[app.menu_chart_mode];
  // Incremented before use, so `page` is at least 1 and `page - 1` is a valid index. With three
  // pages, 1 and 2 show and 3 closes the chart.
  const int page = ++app.menu_chart_cnt;
  if (page >= std::ssize(pages)) return CloseChart(game);
  if (pages[page].Image == pages[page - 1].Image) return;
  image_delete(game, kPageImage);
  LoadTutorialPicture(game, kPageImage, pages[page].Image);
}

bool IsBeginnerChart(gameSystem& game) {
  return game.gameLibWork.scr_hensu[var::kBeginnerTutorials] == 1;
}

bool BtlDeathChgChart(gameSystem& game) {
  return game.gameLibWork.isDeathChangeChart && BtlChartSet(game, chart::kFallenMember);
}

bool BtlShieldChart(gameSystem& game) {
  return game.gameLibWork.isShieldAdd && IsBeginnerChart(game) &&
         BtlChartSet(game, chart::kShields);
}

bool OpenTurnTutorial(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  const bool beginner = IsBeginnerChart(game);
  const bool later_turn = app.btl_chr_turn[actor] >= 2;
  const bool several_enemies = app.btl_emy_max >= 2;
  const bool in_company = app.player_max >= 2;
  const auto show = [&](bool due, int chart_number) {
    return due && BtlChartSet(game, chart_number);
  };
  // Each call may open something, and `||` stops at the first that does, so the order is the
  // priority and one call interrupts the battle at most once.
  return show(true, chart::kFirstBattle) || BtlKeySetInit(game, key_guide::kCardUse) ||
         show(beginner, chart::kUsingCards) ||
         show(beginner && IsEnemy(game, actor), chart::kEnemyTurn) ||
         show(beginner && later_turn, chart::kSecondTurn) ||
         show(several_enemies, chart::kSeveralEnemies) ||
         (several_enemies && BtlKeySetInit(game, key_guide::kTargeting)) ||
         show(app.actionPieceID == square::kStoryBoss && later_turn, chart::kBossBattle) ||
         show(in_company, chart::kFormation) ||
         show(in_company && app.isAllAtkSet, chart::kWholePartyAttack) ||
         show(in_company && !IsEnemy(game, actor) && app.btl_chr_pos[actor] == battle_row::kBack,
              chart::kBackRow) ||
         show(HasTimeLimit(game), chart::kTimeLimit);
}

bool BtlKeySetInit(gameSystem& game, int guide) {
  auto& app = game.gameLibWork;
  if (guide < app.scr_hensu[var::kBattleKey]) return false;
  app.keySetMode = guide;
  // Each guide owns two consecutive pictures: guide 0 uses 116 and 117, guide 1 uses 118 and 119.
  LoadTutorialPicture(game, kPageImage, kFirstGuidePicture + 2 * guide);
  LoadTutorialPicture(game, kSecondPageImage, kFirstGuidePicture + 2 * guide + 1);
  app.selAsk = 0;
  InterruptBattle(app, BattleStep::kKeyGuide);
  return true;
}

// A tap on the other option moves the highlight, and a confirm key in the same frame takes it.
void BtlKeySetCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (Wait(app.chartWait)) return;
  const int tapped = get_sc_key_idx(app.joyOldOffTrg & (_KEY_DIR_0 | _KEY_DIR_1));
  const bool confirmed = tapped != -1 && tapped == app.selAsk;
  if (tapped != -1 && !confirmed) {
    app.selAsk = tapped;
    PlayCursorSound(game);
  }
  if (confirmed || OnSelect(game)) return AnswerKeyGuide(game);
  if (!(app.joyCnt & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT))) return;
  // There are two options, 0 and 1, so left and right both simply flip the choice.
  app.selAsk = 1 - app.selAsk;
  PlayCursorSound(game);
}

}  // namespace cathedrion
