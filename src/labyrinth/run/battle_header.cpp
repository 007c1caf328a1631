/*
 * Draws the strip along the top of a battle and of its reward pick, and decides which of its
 * buttons respond to input. BtlHeaderDraw lays down the parts both screens share, then picks
 * either the winnings or the battle's own buttons, and finishes with the deck icon. Whether a
 * button gets its key or 0 follows from btl_pha and the dialog flags, read afresh at every draw,
 * so no enabled state is stored here. IsBtlListDraw holds the rule for lists that cover the
 * battle.
 */
#include "labyrinth/run/battle_header.h"

#include <array>

#include "battle/hud/damage_numbers.h"
#include "battle/hud/menu_layer.h"
#include "battle/hud/order_bar.h"
#include "data/table_types.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/windows.h"
#include "labyrinth/events/presentation.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/run/sheep_cards.h"
#include "labyrinth/services/blacksmith.h"
#include "pictures/labyrinth_header.h"
#include "pictures/piles.h"
#include "pictures/widgets.h"
#include "platform/input/soft_keys.h"
#include "shell/curves.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/packed_values.h"
#include "ui/charts.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

bool IsChartOrDialogUp(const GameLib& app) {
  return app.menu_chart_mode != kNoChart || app.dialogFlg != 0;
}

bool IsBattleHeaderInert(const GameLib& app) {
  return IsChartOrDialogUp(app) || app.btl_pha == BattleStep::kKeyGuide ||
         app.btl_pha == BattleStep::kDiscardChoice;
}

// The key of the button that opens a list, which it keeps while that list is open.
int ListButtonKey(gameSystem& game, BattleStep list, int key) {
  // With btl_pha at kStatusList, the status button keeps KEY_DIR_25 while the graveyard and deck
  // buttons get 0. The inert test is needed besides the list test because kKeyGuide is not among
  // the lists.
  return IsBattleHeaderInert(game.gameLibWork) || IsBtlListDraw(game, list) ? 0 : key;
}

void DrawHeaderNumber(gameSystem& game, int value, int x) {
  draw_kazu_img_subF(game, value, 1, 50, 50, digit_color::kWhite, digit_set::kLarge, x,
                     15 - game.screen_ofy, 0, 0, 0, 100);
}

void DrawHeaderGold(gameSystem& game, int x) {
  paint::Picture(game, ptn::kGoldIcon, x, 11 - game.screen_ofy, 50);
  DrawHeaderNumber(game, sint_get(game.gameLibWork.scr_hensu, var::kRunStartGold), x + 74);
}

void DrawWinnings(gameSystem& game) {
  const auto& app = game.gameLibWork;
  DrawHeaderGold(game, 344);
  paint::Font(game, 22, color::kWhite);
  paint::TextLeft(game, u"獲得ＥＸＰ：", 576, 14 - game.screen_ofy);
  DrawHeaderNumber(game, app.btl_get_exp + app.btl_get_exp_bonus, 737);
  paint::TextLeft(game, u"獲得ＧＯＬＤ：", 786, 14 - game.screen_ofy);
  DrawHeaderNumber(game, app.btl_get_gold + app.btl_get_gold_bonus, 968);
  // Puts back the size that the 22 above replaced, so that text drawn later does not inherit it.
  paint::FontSize(game, paint::kUsualFontSize);
}

void DrawBattleButtons(gameSystem& game) {
  BtlActQueDraw(game);
  DrawHeaderGold(game, 818);
  BtlHitAndTotalDamDraw(game);
  BtlBochiIconDraw(game, 930, -game.screen_ofy,
                   ListButtonKey(game, BattleStep::kGraveyardViewer, KEY_DIR_26));
  BtlButtonIconDraw(game, ptn::kStatusListIcon, 1070, 3 - game.screen_ofy,
                    ListButtonKey(game, BattleStep::kStatusList, KEY_DIR_25), 70);
}

}  // namespace

void BtlHeaderDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.isBtlHeaderNonDraw) return;
  const int top = -game.screen_ofy;
  paint::Band(game, top, 53, window_style::kStrip);
  MenuPartyLvDraw(game, 24, top + 7);
  // This button asks the inert test but not IsBtlListDraw, so it keeps its key while the deck
  // viewer, for example, is open.
  MenuSheepCardDraw(game, 155, top,
                    IsBattleHeaderInert(app) || game.sheep.dialogFlag ? 0 : KEY_DIR_27);
  if (app.dialogFlg == 0 && app.btl_pha == BattleStep::kSheepCardDialog)
    sys_key_req(game, KEY_DIR_23, 155, top, 152, 50);
  // Outside a battle and its reward pick the bar ends here, with the level and sheep cards alone.
  // If both flags are set, the winnings take precedence.
  if (!app.isBtlHousyuuGetPha && !app.battle_flg) return;
  (app.isBtlHousyuuGetPha ? DrawWinnings : DrawBattleButtons)(game);
  BtlDeckIconDraw(game, 1000, top, ListButtonKey(game, BattleStep::kDeckViewer, KEY_DIR_31));
}

void BtlDeckIconDraw(gameSystem& game, int x, int y, int deckKey) {
  auto& app = game.gameLibWork;
  const int scale = StepIconBounce(app.deckIconAnime);
  // Half of the growth is taken off x and y so that the icon swells about its centre: at scale 120
  // a picture 60 wide grows by 12 and moves left by 20 * 60 / 200 = 6.
  BtlButtonIconDraw(game, ptn::kDeckIcon,
                    x - (scale - 100) * get_ptn_width(game, ptn::kDeckIcon) / 200,
                    y - (scale - 100) * get_ptn_height(game, ptn::kDeckIcon) / 200, deckKey, scale);
  // In battle the number trails the deck's size by deckEfeCounter: 12 cards with a counter of 3
  // show as 9.
  const int cards = app.battle_flg ? app.scr_hensu[var::kBattleDeckSize] - app.deckEfeCounter
                                   : app.scr_hensu[var::kRunDeckSize];
  draw_kazu_img(game, cards, 1, x + 40, y + 30,
                deckKey == 0 ? digit_color::kDark : digit_color::kWhite, digit_set::kMiddle, 0,
                100);
}

bool IsBtlListDraw(gameSystem& game, BattleStep nowPha) {
  using enum BattleStep;
  constexpr std::array kLists = {kGraveyardSkillList, kDiscardChoice, kCardChoice,
                                 kDeckSkillList,      kStatusList,    kDeckViewer,
                                 kGraveyardViewer,    kRelicPick};
  const auto& app = game.gameLibWork;
  // A step equal to `nowPha` is let through so that an open list does not block its own button;
  // the other conditions hold whatever `nowPha` is.
  return IsChartOrDialogUp(app) || app.btl_pha == kSheepCardDialog ||
         (IsListed(kLists, app.btl_pha) && app.btl_pha != nowPha) || app.isTargetSelectionMode;
}

bool IsAllowedToDeckButtonDraw(gameSystem& game) {
  using enum LabyrinthStep;
  const LabyrinthStep step = game.gameLibWork.dungeonPha;
  if (IsListed(std::array{kShop, kFormation, kResult, kLeaving, kDeckViewer, kBlacksmith}, step))
    return false;
  // An event qualifies if it shows the header, and a labyrinth dialog blocks the button in the
  // remaining steps too.
  return (step != kEvent || IsDEventHeaderDraw(game)) && !IsDungeonDialogFlag(game);
}

}  // namespace cathedrion
