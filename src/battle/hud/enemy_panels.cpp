/*
 * Draws what floats around each visible enemy: its plan above the head, and its gauge, status
 * icons and name at the feet. `BtlScreenStatusDraw` picks the enemies, `BtlEmyStatusDraw` works
 * out the two heights and passes them on, and while a target is being chosen `DrawAim` adds the
 * sight on top. The plan comes from `btl_emy_act_keep`, and its icon decides whether numbers
 * follow. `DrawAim` borrows state that the hand uses too, and has to give it back.
 */
#include "battle/hud/enemy_panels.h"

#include <algorithm>
#include <utility>

#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/status/status_bits.h"
#include "battle/hud/hand.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/effect_kinds.h"
#include "data/shell_battle_tables.h"
#include "draw2d/fills.h"
#include "draw2d/gauges.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "engine/scene/object.h"
#include "labyrinth/services/rest.h"
#include "pictures/battle_hud.h"
#include "pictures/gauges.h"
#include "pictures/intents.h"
#include "shell/game_system.h"
#include "ui/layout/layout_data.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kHighestPlan = 93;  // below the header
constexpr int kLowestBar = 395;   // above the command panel
constexpr int kNameFadeFrames = 10;
constexpr int kPlanDigitWidth = 12;

void DrawPlanNumber(gameSystem& game, int number, int x, int y) {
  draw_kazu_img_sub(game, number, 1, x, y, 50, 50, digit_color::kWhite, digit_set::kNarrow, 0, 0, 0,
                    255);
}

// The sight on an enemy that the active card would hit; if it hits all, with its power on each.
void DrawAim(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  // The active slot may be empty or locked, so `IsCard` guards the call that asks for the card's
  // target.
  const int card = ActiveCard(game), user = ActingBattler(game);
  const bool hits_all = IsCard(card) && skillTargetGet(game, card, user) == card_target::kSide;
  // A card for one target marks just the enemy in the aimed area; one for the whole side goes on
  // for each enemy.
  if (!hits_all && BtlAreaChrGet(game, app.btl_cash_area_idx) != battler) return;
  const int x = app.btl_chr_down_x[battler], y = app.btl_chr_cen_y[battler] - game.screen_ofy;
  draw_ptn_center(game, ptn::kSight, x, y + 15, 100, 100, 100, 100);
  if (!hits_all) return;
  // The panels are drawn before the hand, which leaves the slot it drew last in `tefudaIdxKeep`.
  const int aimed = std::exchange(app.btl_cash_area_idx, app.btl_chr_area[battler]);
  // For this one call the state names this enemy's area as the aimed one and the active slot as
  // the one being drawn. Both are put back below; otherwise the aim would stay on the last enemy
  // drawn.
  const int drawn = std::exchange(app.tefudaIdxKeep, app.tefudaIdx);
  BtlCardDraw(game, x - 50, y - 55, user, card, 0, true, 100, 0, 100, true, false);
  app.tefudaIdxKeep = drawn;
  app.btl_cash_area_idx = aimed;
}

bool IsMarkedAsTarget(const GameLib& app, int battler) {
  const engine::SceneObject* marker = app.targetAreaEfe[0].get();
  // The marker's handle may be empty, so it is tested before `active()` is called on it.
  return app.sys_save[sys::kBattleSelection] == 0 && marker && marker->active() &&
         app.btl_cash_area_idx == app.btl_chr_area[battler];
}

void DrawEnemyLabel(gameSystem& game, std::u16string_view text, int x, int y, int alpha) {
  paint::FontSize(game, 14);
  __setColor(game, color::kWhite, alpha);
  paint::BlackOutline(game);
  drawString_sub(game, text, x - game.screen_ofx, y - game.screen_ofy - 14,
                 text_style::kCentred | text_style::kOutline);
}

}  // namespace

void BtlScreenStatusDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // No panels are drawn while the turn count is still 0.
  if (app.btl_all_trun == 0) return;
  // The table fixes the order, and a later panel covers an earlier one where they overlap.
  for (const int area : btlEmyStatusDrawAreaOrder) {
    const int battler = BtlAreaChrGet(game, area);
    if (battler == kNoBattler || app.btl_chr_alpha[battler] < 1) continue;
    // An enemy without hit points keeps its panel only as long as it is flagged as knocked out.
    if (HasHp(game, battler) || (app.btl_chr_flg[battler] & chr_flg::kKnockedOut))
      BtlEmyStatusDraw(game, battler);
  }
}

int BtlEmyStatusDraw(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  // An enemy without hit points is placed by the area recorded for its death instead of its
  // current one.
  const int area =
      HasHp(game, battler) ? app.btl_chr_area[battler] : app.btl_chr_death_area[battler];
  const int x = app.btl_chr_down_x[battler], feet = app.btl_chr_down_y[battler] - game.screen_ofy;
  const int head = feet + app.btl_chr_pos_ofs_y[battler] - app.btl_chr_height[battler];
  // Each area further along a row lifts the plan by 10 pixels, so that plans side by side overlap
  // less. With the head at 200, the second area of a row gives 200 - 10 - 10 = 180; with the head
  // at 100 the sum is 80 and the limit of 93 applies.
  const int plan_y =
      std::max(kHighestPlan, head - 10 * ((area - kFirstEnemyArea) % kAreasPerRow) - 10);
  BtlEmyActionDataDraw(game, battler, std::max(0, x + app.btl_chr_pos_ofs_x[battler]), plan_y);
  BtlEmyDataDraw(game, battler, x, std::min(kLowestBar, feet));
  if (app.isTargetSelectionMode) DrawAim(game, battler);
  return plan_y;
}

void BtlEmyActionDataDraw(gameSystem& game, int battler, int x, int y) {
  const auto [action, skill, hits, damage] =
      game.gameLibWork.btl_emy_act_keep[EnemyOf(game, battler)];
  // The skill is checked here so that `RowOf` is never asked about an index that is no card.
  const bool is_skill = action == battle_action::kSkill && IsCard(skill);
  const bool hits_all = is_skill && RowOf(skill).target == card_target::kSide;
  const int icon = GetZukanSkillIcon(skill, action);
  if (hits_all) paint::Picture(game, ptn::kIntentAll, x - 46, y);
  x += hits_all ? 4 : -21;
  paint::Picture(game, icon, x, y);
  // Only the three attack icons are followed by a damage number.
  if (icon != ptn::kIntentAttack && icon != ptn::kIntentAttackAndBuff &&
      icon != ptn::kIntentAttackAndCurse)
    return;
  // The numbers are placed by their right end, so x moves on by the count of digits. From an x of
  // 100, an icon for a single target stands at 79 and a damage of 45 ends at 79 + 19 + 24 = 122;
  // the sign follows at 134 and a hit count of 3 is placed at 145.
  x += 19 + kPlanDigitWidth * kazu_keta_get(damage);
  DrawPlanNumber(game, damage, x, y + 27);
  if (!is_skill || !IsBtlSkillMultiAttackType(skill)) return;
  paint::Picture(game, ptn::kIntentTimes, x + kPlanDigitWidth, y + 27, 50);
  DrawPlanNumber(game, hits, x + 11 + kPlanDigitWidth * kazu_keta_get(hits), y + 27);
}

void BtlEmyDataDraw(gameSystem& game, int battler, int x, int y) {
  const auto& app = game.gameLibWork;
  EmyHpDraw(game, battler, x - get_ptn_width(game, ptn::kGaugeFrame) / 2, y, 100);
  BtlChangeStatusDraw(game, battler, x, y + LayoutData::Get().liveraMenuData.icon_y());
  // The timer is not tied to one enemy: while it runs, every panel drawn shows its name. The name
  // stays at full strength until ten frames are left, then fades; with 4 left its alpha is 255 * 4
  // / 10 = 102.
  if (app.isTargetSelectionMode || app.drawEmyNameTime >= 1) {
    const int left = app.isTargetSelectionMode ? kNameFadeFrames
                                               : std::min(app.drawEmyNameTime, kNameFadeFrames);
    DrawEnemyLabel(game, BtlChrNameGet(game, battler), x, y, 255 * left / kNameFadeFrames);
  } else if (IsMarkedAsTarget(app, battler)) {
    DrawEnemyLabel(game, u"ターゲット", x, y, 255);
  }
  // `DrawEnemyLabel` leaves its small font size set, so the usual one is restored here.
  paint::FontSize(game, paint::kUsualFontSize);
}

int GetZukanSkillIcon(int skill, int action) {
  if (action == battle_action::kEscape) return ptn::kIntentUnknown;
  // An action other than a skill counts as a plain attack, and so does a skill index that is no
  // card. After this test `RowOf` can be used.
  if ((action != battle_action::kSkill && action != -1) || !IsCard(skill))
    return ptn::kIntentAttack;
  const GDAT::CardRow& row = RowOf(skill);
  if (row.effect_b == effect::kIdle || row.effect_a == effect::kAnnouncedSkill)
    return ptn::kIntentUnknown;
  // Tested before the kind, so a support skill never gets an attack icon, whatever its row's kind
  // says.
  if (IsSupportTypeSkill(skill))
    return row.effect_a == effect::kSlow ? ptn::kIntentUnknown : ptn::kIntentSupport;
  switch (row.kind) {
    case card_kind::kHindrance: return ptn::kIntentHindrance;
    case card_kind::kEnemyAttack7: return ptn::kIntentAttackAndBuff;
    case card_kind::kEnemyAttack8: return ptn::kIntentAttackAndCurse;
    default: return ptn::kIntentAttack;
  }
}

int EmyHpBarWidthGet(gameSystem& game, int battler) {
  const int size = game.gameLibWork.btl_chr_size[battler];
  // The widths stand at about 1, 1.5 and 2 times the 83 pixels of a single enemy.
  if (size == size_class::kWholeSide || size == size_class::kThreeRows) return 166;
  return size == size_class::kSingle ? 83 : 124;
}

}  // namespace cathedrion
