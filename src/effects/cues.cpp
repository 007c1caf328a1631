// The requests that go to other services, and the options that effects heed.

#include <algorithm>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/tickers.h"
#include "draw2d/patterns.h"
#include "effects/effect_ids.h"
#include "effects/requests.h"
#include "effects/transitions.h"
#include "field/scenery/relic_tiles.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

// The middle of the player's cell in its own view, or failing that of the main view's character.
Pos2Int IrisCentre(const GameLib& app) {
  constexpr int kHalfCell = 30;
  // The view mode is also the index of the last view, cut to the size of the array. At 0 the loop
  // does not run and the main view decides.
  const int last_view = std::min<int>(app.scr_hensu[var::kViewMode], std::ssize(app.v2_scr_x) - 1);
  for (int view = last_view; last_view >= 1 && view >= 0; --view) {
    if (app.scr_hensu[var::kViewCharacter + view] != app.plyIdx) continue;
    // The place on the map less the view's scroll, plus the view's place on the screen: 600 + 320
    // - 480 + 30 = 470.
    return {app.gchr_x[app.plyIdx] + app.v2_scr_ofs_x[view] - app.v2_scr_x[view] + kHalfCell,
            app.gchr_y[app.plyIdx] + app.v2_scr_ofs_y[view] - app.v2_scr_y[view] + kHalfCell};
  }
  return {app.gchr_x[app.v2_scr_chr] - app.scr_now_x + kHalfCell,
          app.gchr_y[app.v2_scr_chr] - app.scr_now_y + kHalfCell};
}

}  // namespace

bool IsSysLowQuality(gameSystem& game) {
  return game.gameLibWork.sys_save[sys::kQuality] == quality::kLow;
}

bool IsBtlEffectLight(gameSystem& game) {
  return game.gameLibWork.sys_save[sys::kEffectsShown] == 0;
}

// Chosen by the side of the acting battler and by whether the command is a card.
int BtlSkillHatudouEffectNoGet(gameSystem& game) {
  const bool is_magic = game.gameLibWork.btl_com_dat == command_kind::kCard;
  if (IsEnemy(game, ActingBattler(game))) return is_magic ? fx::kEnemyCasts : fx::kEnemyReadies;
  return is_magic ? fx::kPartyCasts : fx::kPartyReadies;
}

// Phases other than the three named here do nothing. `kClosingOnly` closes the iris too, but
// leaves `efe_wait_pha` as it was.
void efe_wait_set(gameSystem& game, int pha) {
  constexpr int kIrisTime = 8;
  auto& app = game.gameLibWork;
  const bool opens = pha == warp_transition::kOpening;
  const bool is_warp = opens || pha == warp_transition::kClosing;
  if (!is_warp && pha != warp_transition::kClosingOnly) return;
  const Pos2Int centre = IrisCentre(app);
  efe_set(game, opens ? transition::kIrisOpen : transition::kIrisClose, kIrisTime, centre.x,
          centre.y, 0);
  if (is_warp) app.efe_wait_pha = pha;
}

void BtlHihouKoukaHatudouEfectPlay(gameSystem& game, int relic_id) {
  constexpr int kStagger = 5;
  auto& app = game.gameLibWork;
  const auto& relics = game.hihouListData;
  // A relic that is not in the list leaves this at `length`, the place after the last one.
  int index = 0;
  while (index < relics.length && relics.have_item_list[index] != relic_id) ++index;

  const auto& list = LayoutData::Get().hihouMenuData.iconListData;
  const auto& button = LayoutData::Get().hihouMenuData.iconButtonData;
  const int icon = GetHihouIconID(relic_id);
  // The column is the remainder and the row the quotient: with 5 columns, index 7 is column 2, row
  // 1. The scale is in percent, so dividing by 200 gives half the drawn size, as in 100 * 60 / 200
  // = 30, and the icon is centred on its button by that half.
  const int x = SafeMod(index, list.X_MAX) * list.margin_x() + list.btn_x() + button.win_w() / 2 -
                button.icon_scale * get_ptn_width(game, icon) / 200 + 41;
  const int y = SafeDiv(index, list.X_MAX) * list.margin_y() + list.main_y() + list.btn_y() +
                button.win_h() / 2 - button.icon_scale * get_ptn_height(game, icon) / 200;
  AddAnimationReq(game, icon, x, y, button.icon_scale, app.hihouListInvokedKoukaWait);
  // The next relic gets a wait longer by 5, so several invoked together follow one another.
  app.hihouListInvokedKoukaWait += kStagger;
}

}  // namespace cathedrion
