/*
 * Builds the picture of a battle from back to front and moves some per-frame counters on as it
 * goes. `btl_main_draw` runs the battle itself through `DrawBattle`, then lays the soft key
 * button, the key guide or chart, the screen effect and the messages over it. Inside `DrawBattle`
 * the stage is drawn with a zero draw offset and the flat layers after it with the screen's
 * offset, so a layer moved across that line would shift. What is drawn depends on the battle step
 * in `btl_pha` and on flags in `gameLibWork`.
 */
#include "battle/hud/draw_pass.h"

#include <utility>

#include "battle/cards/card_model.h"
#include "battle/flow/tickers.h"
#include "battle/hud/damage_numbers.h"
#include "battle/hud/enemy_panels.h"
#include "battle/hud/menu_layer.h"
#include "battle/hud/messages.h"
#include "battle/stage/battle_maps.h"
#include "battle/stage/camera.h"
#include "battle/stage/characters.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "data/system_texts.h"
#include "draw2d/fills.h"
#include "draw2d/materials.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "effects/queues.h"
#include "effects/requests.h"
#include "effects/transitions.h"
#include "labyrinth/rewards/relic_viewers.h"
#include "labyrinth/run/battle_header.h"
#include "labyrinth/run/screen.h"
#include "pictures/battle_hud.h"
#include "shell/game_system.h"
#include "ui/buttons.h"
#include "ui/charts.h"
#include "ui/field_hud.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kNoChartShown = -1;
constexpr int kHiddenInBattle = 0x80;  // of `efe_draw_flg`
// Shortcuts numbered 0 to 14 keep the header; from 15 on it is left out.
constexpr int kLastShortCutWithHeader = 14;
constexpr int kGuidePictureSlot = 30;

// The camera is copied before anything of the stage is drawn. The zero offset set here stays in
// force until `DrawBattle` sets the screen's own.
void DrawStage(gameSystem& game) {
  CopyBattleCamera(game);
  set_draw_ofs(game, 0, 0);
  BtlMapDraw(game, BtlAmbientLightControl(game));
  Btl74Draw(game);
  BtlEffectDraw(game);
}

// No wait for a tap may last into the choice of a target: a timer of one frame ends it.
void EndMessageWaitForTargetChoice(GameLib& app) {
  // `IsCard` has to come before the `RowOf` below, since the selected index need not be a card.
  if (app.btl_pha != BattleStep::kEnemyTarget || !IsCard(app.selectSkillIdx)) return;
  // A card for its own user needs no enemy to be chosen, so its message may go on waiting. Cards
  // for the neighbours are not counted here and do end the wait.
  if (IsBtlSkillTargetMeType(RowOf(app.selectSkillIdx).target, false)) return;
  if (app.btl_moji_flg & battle_message::kOutlastsTargetChoice) return;
  app.btl_moji_flg |= battle_message::kTargetChoice;
  app.moji_time = 1;
}

void DrawHeader(gameSystem& game) {
  const auto& app = game.gameLibWork;
  BtlHeaderDraw(game);
  if (IsAllowedToBtlHihouDraw(game) && !app.isBtlHeaderNonDraw) {
    // While a list is shown the row of relics gets -1 in place of its key.
    const int key = IsBtlListDraw(game, BattleStep{-1}) ? -1 : KEY_DIR_20;
    if (app.battle_flg) {
      btl_hihou_icon_list_draw(game, key, 0);
    } else {
      hihou_icon_list_draw(game, key, 0);
    }
  }
  // Comes after the row of relics, so that the swelling pictures lie over it; they are drawn even
  // when the row is hidden.
  AddAnimationDraw(game);
}

void DrawBattle(gameSystem& game) {
  auto& app = game.gameLibWork;
  DrawStage(game);
  BtlScreenStatusDraw(game);
  EndMessageWaitForTargetChoice(app);
  set_draw_ofs(game, game.screen_ofx, game.screen_ofy);
  BtlDamageDraw(game);
  // Counted down after `BtlDamageDraw`, which therefore still sees this frame's value.
  if (app.hitFadeTime > 0) --app.hitFadeTime;
  // In scenario mode, unless `isBtlBack` is set, the dungeon's header replaces the command panel,
  // the queued 2D requests and the battle header.
  if (app.isScenarioMode && !app.isBtlBack) return DungeonMenuHeaderDraw(game, 0);
  BtlMenuDraw(game);
  draw_2d_req_draw_sub(game, 3, 0);
  if (!app.result_start_flg && app.btl_short_cut_num <= kLastShortCutWithHeader) DrawHeader(game);
}

void DrawKeyGuideChoice(gameSystem& game, int choice) {
  const auto& app = game.gameLibWork;
  const bool chosen = choice == app.selAsk;
  // Choice 0 spans x 268 to 518 and choice 1 spans 618 to 868. The label is centred 125 pixels in,
  // half the button's width, and `press` moves it together with the button.
  const int x = 268 + 350 * choice;
  const int press = draw_win_cur_area(
      game, x, 428, 250, 48, window_style::kButton | (chosen ? window_style::kHighlighted : 0),
      KEY_DIR_0 + choice, false);
  __setColor(game, chosen ? color::kYellow : color::kWhite);
  paint::BlackOutline(game);
  drawString_sub(game, GDAT::keySetSelMsg[app.keySetMode][choice], x + 125 + press, 441 + press,
                 text_style::kCentred | (chosen ? text_style::kOutline : 0));
}

}  // namespace

void btl_main_draw(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.isBtlCardSelectPha = false;
  // In the phase `kBattleEndInit` the whole battle is skipped, but the button, the effect and the
  // messages below are still drawn.
  if (app.gamPha != Phase::kBattleEndInit) DrawBattle(game);
  BtlSoftKeyButtonDraw(game);
  if (app.btl_pha == BattleStep::kKeyGuide) BtlKeySetDraw(game);
  if (app.btl_pha == BattleStep::kChart) btl_chart_draw(game);

  // After a defeat the screen fades over the messages; otherwise they stay on top.
  const bool defeated = app.btl_pha == BattleStep::kDefeat;
  // With `btl_retry_flg` set neither of the two calls runs, so no messages are drawn.
  if (defeated && !app.btl_retry_flg) BtlMojiDraw(game);
  if (app.efe_draw_flg != 0 && !(app.efe_draw_flg & kHiddenInBattle)) efe_draw(game);
  if (!defeated && !app.btl_retry_flg) BtlMojiDraw(game);
}

void BtlEffectDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int stage_layer = game.cam_layer;
  draw_3d_req_draw(game);
  req_flush(game);
  OpenBattlePass(game);
  paint::Picture(game, ptn::kLayerOpener, 0, 0, 100, 0);
  // The queued effects go onto the layer that was current on entry, while the layer reached after
  // `OpenBattlePass` is kept aside and put back below for whatever is drawn next.
  const int new_layer = std::exchange(game.cam_layer, stage_layer);
  if (!app.btl_result_flg) {
    game.shared_data.draw_3d_flg = 0;
    draw_req_effect(game);
  }
  game.cam_layer = new_layer;
  req_flush(game);
  g2d_req_init(game, 1);
}

void AddAnimationDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.addAnimationReqValue == 0) return;
  for (const auto& row : app.addAnimationData) {
    const int pattern = row[pop_up::kPattern], life = row[pop_up::kLife];
    // The loop visits the whole table, so free rows (pattern -1) and rows that are still waiting
    // must be passed over.
    if (pattern == -1 || row[pop_up::kWait] > 0) continue;
    // Growth is in percent points and rises as `life` runs down: a row with a zoom of 100 has
    // grown by 10 after ten frames and is drawn at 110.
    const float growth = row[pop_up::kZoom] * (pop_up::kLifeFrames - life) / 100.0f;
    const float zoom = static_cast<int>(row[pop_up::kZoom] + growth);
    // Half of the growth goes to the left, and below to the top, so that the picture swells about
    // its centre: 10 points on a width of 80 add 8 pixels and move it by 4.
    const float x = row[pop_up::kX] - growth * get_ptn_width(game, pattern) / 200;
    const float y = row[pop_up::kY] - growth * get_ptn_height(game, pattern) / 200;
    for (int pass = 0; pass < 2; ++pass)
      draw_ptn_sub2F(game, pattern, x, y, zoom, zoom, sprite_flag::kAdditive, 5 * life, 100);
  }
}

void BtlSoftKeyButtonDraw(gameSystem& game) {
  const int label = game.gameLibWork.c_menu_return[0];
  if (label != soft_key_label::kBack && label != soft_key_label::kNext) return;
  const int item = label == soft_key_label::kBack ? hud_item::kBack : hud_item::kNext;
  menu_ckpt_item_draw(game, item, 880, 536, 0, 0, KEY_DIR_SOFT1, 100);
}

void BtlKeySetDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  back_mesh_draw(game, paint::kHalfDim);
  // Slot 30 holds the picture for choice 0 and slot 31 the one for choice 1; -1 means that there
  // is none to draw.
  if (const int picture = game.shared_data.all_img[kGuidePictureSlot + app.selAsk]; picture != -1)
    paint::Texture(game, picture, paint::kMiddleX - tex_getWidth(game, picture) / 2, 0);
  paint::Window(game, 0, 488, kScreenWidth, 150, window_style::kPanel);
  paint::Font(game, 20, color::kWhite);
  // Each choice owns three consecutive lines of the table: choice 1 reads entries 3 to 5, drawn at
  // y 510, 552 and 594.
  for (int line = 0; line < 3; ++line) {
    paint::TextCentred(game, GDAT::keySetMsg[app.keySetMode][3 * app.selAsk + line],
                       paint::kMiddleX, 510 + 42 * line);
  }
  for (int choice = 0; choice < 2; ++choice) DrawKeyGuideChoice(game, choice);
}

void btl_chart_draw(gameSystem& game) { menu_chart_draw(game); }

bool IsAllowedToBtlHihouDraw(gameSystem& game) {
  using enum BattleStep;
  return !game.sheep.dialogFlag &&
         !IsStepAmong(game.gameLibWork.btl_pha,
                      {kDefeat, kGraveyardSkillList, kDiscardChoice, kCardChoice, kDeckSkillList,
                       kDeckViewer, kGraveyardViewer, kRelicPick});
}

bool IsBtlChartDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return app.menu_chart_mode != kNoChartShown || app.btl_pha == BattleStep::kKeyGuide;
}

bool IsBtlSkillTargetMeType(int target, bool with_neighbours) {
  return target == card_target::kUser || target == card_target::kSelf ||
         target == card_target::kSelfBlock ||
         (with_neighbours && target == card_target::kNeighbours);
}

}  // namespace cathedrion
