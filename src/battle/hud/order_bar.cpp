/*
 * Draws the bar of coming turns from `btl_act_order_tbl`, with place 0 at the right end and later
 * places to its left. The growth level is drawn first, because it decides the left end from which
 * the frame, the clip and the icons are all measured. An icon is picked by battler: members by
 * their formation value, others by monster or model. The same icon lookup serves other screens
 * through GetBtlCharaIcon.
 */
#include "battle/hud/order_bar.h"

#include <algorithm>
#include <span>

#include "battle/flow/battle_kind.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/hud/command_panel.h"
#include "data/battle_tables.h"
#include "data/monster_look_tables.h"
#include "draw2d/numbers.h"
#include "draw2d/requests.h"
#include "pictures/battle_hud.h"
#include "pictures/member_icons.h"
#include "shell/game_system.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kShownActors = 9;
constexpr int kIconPitch = 38;
constexpr int kIconSlideFrames = 6;
constexpr int kAwakenedBoxIcon = 557;

// Returns the left end of the bar, which makes room for the level.
int DrawEnemyGrowth(gameSystem& game, int y) {
  const auto& app = game.gameLibWork;
  if (!HasTimeLimit(game)) return 377;
  const int level = app.btlEmyPowerUpCnt;
  // Each step of get_num_keta above 1 shifts the bar 6 to the right: a result of 1 gives 358, 2
  // gives 364.
  const int left = 358 + 6 * (get_num_keta(level) - 1);
  paint::Picture(game, ptn::kEnemyGrowth, 736, y);
  draw_kazu_img_colF(game, level, 1, 50, 50, GDAT::btlEmyPowUpColTbl[level], digit_set::kLarge,
                     left + 396, y + 14, 0, 0, 0, 255);
  return left;
}

void DrawBarFrame(gameSystem& game, int left, int y) {
  // 29 pieces cover 43 to 333, then three narrow ones reach the head at 338.
  for (int x = 43; x < 333; x += 10) paint::Picture(game, ptn::kOrderBar, left + x, y);
  for (int x = 333; x < 338; x += 2) paint::Picture(game, ptn::kOrderBarFill, left + x, y);
  paint::MirroredPicture(game, ptn::kOrderBarHead, left + 338, y, 100);
  paint::MirroredPicture(game, ptn::kOrderBarTail, left - 1, y, 100);
}

// How far to the left of its place an icon still is.
float SlideOfIcon(const GameLib& app, int place) {
  const auto& icon = app.keep_act_order_tbl[place];
  const int step = icon[order_icon::kTimer], from = icon[order_icon::kPlace];
  // A moving icon starts one whole pitch to the left and closes in as the timer rises: step 3
  // gives 38 - 114 / 6 = 19, step 6 gives 0.
  if (icon[order_icon::kMoving]) return kIconPitch - kIconPitch * step / kIconSlideFrames;
  if (from == -1) return 0;
  return kIconPitch * (place - from) * (kIconSlideFrames - step) / float{kIconSlideFrames};
}

// While a command is chosen, the mark follows the enemy in the cursor's area; during an action or
// the enemy's targeting it follows the target list. In other steps nothing is marked, and a
// battler that is no enemy never is.
bool IsAimedAt(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  if (!IsEnemy(game, battler)) return false;
  if (app.btl_pha == BattleStep::kCommand) {
    return IsBtlChrActionTurn(game) &&
           (app.sys_save[sys::kBattleSelection] == 0 || app.isTargetSelectionMode) &&
           BtlAreaChrGet(game, app.btl_cash_area_idx) == battler;
  }
  return IsStepAmong(app.btl_pha, {BattleStep::kAction, BattleStep::kEnemyTarget}) &&
         IsTargetSetChr(game, battler);
}

}  // namespace

void BtlActQueDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int y = 3 - game.screen_ofy;
  const int left = DrawEnemyGrowth(game, y);
  DrawBarFrame(game, left, y);
  setClipPush(game);
  // Keeps sliding icons inside the bar. The push before it and the pop after the loop must stay
  // paired.
  setClip(game, left + 14, y, 382, 45);
  for (int place = 0; place < kShownActors; ++place) {
    const int battler = app.btl_act_order_tbl[place];
    // A fallen battler leaves its place empty; the icons behind it don't close up.
    if (battler == kNoBattler || app.btl_chr_hp[battler] < 1) continue;
    BtlActQueIconDraw(game, battler, left + 323 - kIconPitch * place - SlideOfIcon(app, place),
                      y + 5, IsAimedAt(game, battler));
  }
  setClipPop(game);
}

void BtlActQueIconDraw(gameSystem& game, int battler, float x, float y, bool is_target) {
  paint::Picture(game, GetBtlCharaIcon(game, battler), x, y);
  // Shown for 12 ticks of every 24.
  if (is_target && game.gameLibWork.sysTim % 24 < 12) paint::Picture(game, ptn::kOrderTarget, x, y);
}

int GetBtlCharaIcon(gameSystem& game, int battler) {
  if (battler >= PartyCount(game)) return BtlActQueEmyIconGet(game, battler);
  return ptn::kFirstMemberIcon + game.gameLibWork.scr_hensu[var::kFormation + battler];
}

int BtlActQueEmyIconGet(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  if (IsEnemy(game, battler)) {
    // The order matters: an icon set for the monster itself wins over the awakened box, and that
    // over the model's icon. A treasure box counts as awakened once its `btl_chr_agl` is not 0.
    if (const int icon = EmyIrregularIconGet(game, battler); icon != -1) return icon;
    const int monster = app.btl_emy_no[EnemyOf(game, battler)];
    if (monster >= kFirstTreasureBox && monster <= kLastTreasureBox &&
        app.btl_chr_agl[battler] != 0)
      return kAwakenedBoxIcon;
  }
  // Image numbers outside the table use its first or last icon.
  return GDAT::mon_icon_tbl[std::clamp<int>(app.btl_chr_img_no[battler], 0,
                                            GDAT::mon_icon_tbl.size() - 1)];
}

// The battler must be an enemy, as its index is turned into an enemy slot without a check.
int EmyIrregularIconGet(gameSystem& game, int battler) {
  const int monster = game.gameLibWork.btl_emy_no[EnemyOf(game, battler)];
  const auto row =
      std::ranges::find(GDAT::mon_irregular_icon_tbl, monster, &GDAT::MonsterIcon::monster);
  return row == GDAT::mon_irregular_icon_tbl.end() ? -1 : row->icon;
}

bool IsTargetSetChr(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  // Only the first `tag_set_idx_max` entries count; what lies behind them is ignored.
  return std::ranges::count(std::span(app.btl_tag_set_tbl).first(app.tag_set_idx_max), battler) > 0;
}

}  // namespace cathedrion
