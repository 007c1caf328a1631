/*
 * Draws the player's side of the battle and the screens that a battle step opens over it.
 * `BtlMenuDraw` goes from the party's bars to the command panel, then the screen of the current
 * step, then a dialog, and last the tap area that covers almost the whole screen.
 * `DrawScreenOfStep` maps the step in `btl_pha` to its screen or prompt, and the other functions
 * draw those screens or the icon buttons of the panel. Drawing also registers the keys of buttons,
 * so a button that is not drawn can't be pressed.
 */
#include "battle/hud/menu_layer.h"

#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/cards/use/discard_choice.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/hud/command_panel.h"
#include "battle/hud/messages.h"
#include "battle/hud/status_list.h"
#include "battle/stage/formation_rows.h"
#include "data/menu_tables.h"
#include "data/text_store.h"
#include "draw2d/gauges.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "engine/scene/tween.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/relic_viewers.h"
#include "labyrinth/rewards/reward_window.h"
#include "labyrinth/run/sheep_cards.h"
#include "labyrinth/services/formation.h"
#include "labyrinth/services/rest.h"
#include "pictures/cursors.h"
#include "pictures/piles.h"
#include "pictures/windows.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/cursor.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kHintPairs = 3;

void DrawPartyBars(gameSystem& game) {
  const auto& app = game.gameLibWork;
  for (int row = 0; row < battle_row::kCount; ++row) {
    // Rows may be empty. In a party of one or two, anyone who is not in the front row is drawn at
    // the place of the back row, even when standing in the middle.
    const int battler = GetThatPosChrIdx(game, row);
    if (battler == kNoBattler) continue;
    // The second of a pair stands in the back row.
    const auto [x, y] =
        GDAT::hpBarDrawPos[app.player_max <= 2 && row != battle_row::kFront ? battle_row::kBack
                                                                            : row];
    ChrHpDraw(game, battler, x, y, 100);
    // The icons and the cursor follow the camera by a percentage of the position's own offset: at
    // 50 percent an offset of 40 moves them by 20 pixels. The bar itself is given the unshifted y.
    const int icons_y = y + LayoutData::Get().liveraMenuData.icon_y() +
                        app.btlChrHpDrawPos *
                            GDAT::hpBarDrawOfsPos[GetBtlChrPos(game, GetCharaID(game, battler))] /
                            100;
    BtlChangeStatusDraw(game, battler, x + 56, icons_y);
    if (battler == ActingBattler(game))
      paint::Picture(game, ptn::kCursor, x + 41, icons_y - 190 + BezieCursorMoveGet(game, 4));
  }
}

// Renewed in every frame in which no other message has the line.
void PromptForCard(gameSystem& game, std::u16string_view prompt) {
  if (game.gameLibWork.btl_msg_log_time[0] == 0) BtlMessageReq(game, prompt, u"", 1, false);
}

void DrawScreenOfStep(gameSystem& game) {
  using enum BattleStep;
  const auto& app = game.gameLibWork;
  switch (app.btl_pha) {
    case kDefeat: return BtlDeadEndHintDraw(game);
    case kRewardPick: return BtlPhaHousyuuDraw(game);
    case kGraveyardSkillList: return SkillBochiDraw(game);
    case kDiscardChoice:
      // The same step serves both exiling and discarding, and only the prompt tells them apart.
      return PromptForCard(game, GetSelectMode(game) ? u"除外するカードを選択してください"
                                                     : u"捨てるカードを選択してください");
    case kCardChoice:
      // Once one card has been chosen for `kFreePair`, the prompt asks for the second.
      return PromptForCard(game, app.tefuda_select_cnt == 1 && CardInUse(game) == card_id::kFreePair
                                     ? u"２枚目のカードを選択してください"
                                     : u"カードを選択してください");
    case kDeckSkillList:
    case kDeckViewer:
    case kGraveyardViewer: return BtlDeckDraw(game);
    case kStatusList: return BtlLiveraDraw(game);
    case kSheepCardDialog: return SheepCardDialogDraw(game);
    case kRelicPick: return BtlHihouDraw(game);
    default: return;
  }
}

void DrawPickButton(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // Without the button its key isn't registered either, so nothing can be confirmed while the
  // window fades in or out.
  if (app.deckWindowFadeInTime != 0 || app.deckWindowFadeOutTime != 0) return;
  const auto& layout = LayoutData::Get().dungeonDeckMenuData;
  // The row of relics uses `KEY_DIR_20` too, but `IsAllowedToBtlHihouDraw` hides it in both steps
  // that show this button.
  const int press = draw_win_cur_area(game, layout.btn_x(), layout.btn_y(), layout.btn_w(),
                                      layout.btn_h(), window_style::kPlaque, KEY_DIR_20, false);
  paint::Font(game, 24, color::kWhite);
  paint::TextCentred(game, u"決定", layout.btn_x() + press + layout.str_x(),
                     layout.btn_y() + press + layout.str_y());
}

}  // namespace

void BtlMenuDraw(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool defeated = app.btl_pha == BattleStep::kDefeat;
  // The bars are left out before the battle has started and after it is won.
  if (app.btl_pha != BattleStep::kStart && !app.btlWinFlg) DrawPartyBars(game);
  if (app.isTargetSelectionMode) RegisterEnemyTapArea(game);
  // While the battle plays itself, the panel and the step's screen are hidden, except when the end
  // of an action is held.
  if (!app.btl_auto_flg || app.btlPhaEndChk == ActionEndStage::kHeld) {
    // This relies on the order of `BattleStep`: steps after `kEffectWait` have no command panel.
    if (!app.isBtlHousyuuGetPha && !defeated && app.btl_pha <= BattleStep::kEffectWait)
      BtlCommandDraw(game);
    DrawScreenOfStep(game);
  }
  if (game.isBtlDialog) {
    // The dialog reads its keys from `dialog_trg`, so this frame's presses must be copied before
    // it is drawn. Once `dialogFlg` is back at 0 the dialog counts as closed.
    game.dialog_trg = app.joyTrg;
    drawDialog(game);
    if (app.dialogFlg == 0) game.isBtlDialog = false;
  }
  // Subtracting the screen's offset cancels the draw offset, so the area starts at the true left
  // edge. The top 64 pixels are left out, which keeps taps there from counting.
  if (defeated || (app.btl_moji_flg & battle_message::kAwaitsTap))
    sys_key_req(game, KEY_DIR_5, -game.screen_ofx, 64 - game.screen_ofy, game.screen_width,
                game.screen_height - 64);
}

void BtlDeadEndHintDraw(gameSystem& game) {
  paint::Window(game, 108, 121, 920, 450, window_style::kGeneral, 100, 25);
  paint::Font(game, 26, color::kWhite);
  paint::BlackOutline(game);
  drawString_sub(game, u"探索者の心得", paint::kMiddleX, 173,
                 text_style::kCentred | text_style::kOutline);
  paint::Stretched(game, ptn::kDivider, 418, 206, 152, 100);
  paint::FontSize(game, 20);
  const auto& hints = ISTR::gameOverText;
  // A hint is two lines long, so the stored number is doubled to find its first line.
  const size_t first = 2 * game.gameLibWork.scr_hensu[var::kGameOverHint];
  for (int line = 0; line < 2 * kHintPairs; ++line)
    paint::TextCentred(game, hints[(first + line) % hints.size()], paint::kMiddleX,
                       254 + 110 * (line / 2) + 24 * (line % 2));
}

void SkillBochiDraw(gameSystem& game) {
  DungeonDeckDraw(game, true);
  DrawPickButton(game);
}

void BtlDeckDraw(gameSystem& game) {
  DungeonDeckDraw(game, true);
  // The deck and graveyard viewers share this screen but get no button, since nothing is picked
  // there.
  if (game.gameLibWork.btl_pha == BattleStep::kDeckSkillList) DrawPickButton(game);
}

void BtlHihouDraw(gameSystem& game) { DungeonHihouDraw(game); }

bool GetSelectMode(gameSystem& game) { return IsExileChoice(game); }

// The second pass darkens what the first has left, so the result is darker than the single pass
// behind the key guide.
void DimTwice(gameSystem& game) {
  back_mesh_draw(game, paint::kHalfDim);
  back_mesh_draw(game, paint::kHalfDim);
}

void BtlBochiIconDraw(gameSystem& game, int x, int y, int key) {
  auto& app = game.gameLibWork;
  const int scale = StepIconBounce(app.bochiIconAnime);
  // Moving the icon by half of its growth keeps the bounce centred: at a scale of 120 a width of
  // 50 grows by 10 and shifts by 5.
  BtlButtonIconDraw(
      game, ptn::kGraveyardIcon, x - (scale - 100) * get_ptn_width(game, ptn::kGraveyardIcon) / 200,
      y - (scale - 100) * get_ptn_height(game, ptn::kGraveyardIcon) / 200, key, scale);
  // `bochiEfeCounter` is held back from the count, which never falls below 0: 3 cards with a
  // counter of 5 show 0.
  draw_kazu_img_subF(game, std::max(0, app.btl_ply_bochi_num - app.bochiEfeCounter), 1, 100, 100,
                     key == 0 ? digit_color::kDark : digit_color::kWhite, digit_set::kMiddle,
                     x + 38, y + 30, 0, 0, 0, 255);
}

int BtlButtonIconDraw(gameSystem& game, int icon, int x, int y, int key, int scale) {
  constexpr int kReach = 10;
  // The touch area reaches 10 pixels beyond the icon on each side, so an icon of 60 by 60 answers
  // within 80 by 80. It is measured from the unscaled picture and does not grow with `scale`.
  return draw_menu_icon_button(game, icon, x, y, scale, key, 100, key != 0 ? 100 : 25, x - kReach,
                               y - kReach, get_ptn_width(game, icon) + 2 * kReach,
                               get_ptn_height(game, icon) + 2 * kReach);
}

}  // namespace cathedrion
