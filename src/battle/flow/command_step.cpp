/*
 * Turns one frame of input into a battle command for the acting party member. `BtlPlyCommandCtrl`
 * leaves early while a chart, a key guide, target selection or a card animation holds the screen;
 * otherwise it looks for a command, and `CarryOutCommand` runs it and usually moves `btl_pha` to
 * the next step. Only a frame without a command goes on to the lists, the sheep cards and the
 * relic icons. The row of the command tables is the link between input and action: it selects both
 * the command and the step that follows.
 */
#include "battle/flow/command_step.h"

#include <algorithm>
#include <utility>

#include "battle/cards/pile_viewers.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/use/card_choice.h"
#include "battle/cards/use/targeting.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/tutorial.h"
#include "battle/hud/command_panel.h"
#include "battle/hud/status_list.h"
#include "battle/hud/target_markers.h"
#include "battle/skills/triggers/turn_end.h"
#include "battle/stage/effect_requests.h"
#include "data/battle_tables.h"
#include "engine/system/input.h"
#include "labyrinth/rewards/relic_viewers.h"
#include "labyrinth/run/sheep_cards.h"
#include "platform/input/keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"
#include "ui/lists/list_control.h"

namespace cathedrion {
namespace {

constexpr int64_t kCommandKeys = _KEY_DIR_0 | _KEY_DIR_6 | _KEY_DIR_8 | _KEY_DIR_9;
constexpr int64_t kBattleFieldKey = _KEY_DIR_7;
constexpr int64_t kStatusListKey = _KEY_DIR_25;
constexpr int64_t kGraveyardKey = _KEY_DIR_26;
constexpr int64_t kDeckKey = _KEY_DIR_31;

void ChooseDefaultTarget(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int battler = BtlEmyFastAreaTargetGet(game);
  // `com_set_selUse` then stays at -1, so the search is made again in the next frame.
  if (!IsEnemy(game, battler)) return;
  app.com_set_selUse = EnemyOf(game, battler);
  app.com_set_area_check = app.btl_chr_area[battler];
}

void AimAtTappedEnemy(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int area = GetTapNearEmyArea(game);
  if (area >= kFirstEnemyArea) {
    // Tapping the same enemy again is silent, but still restarts the time for which its name is
    // shown.
    if (area != app.precedingSelectTarget) PlayDecideSound(game);
    app.precedingSelectTarget = app.btl_cash_area_idx = area;
    app.drawEmyNameTime = kEnemyNameFrames;
  }
  BtlActChgSkillTempSet(game);
}

// The row of the command tables that the player asks for, or -1.
int ChosenCommandIndex(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // The order is the priority: ending the turn beats a change, which beats a queued card, which
  // beats the command keys.
  if (engine::JoystickDown(engine::JoystickButton::kY)) return battle_command::kEndTurn;
  if (OnSelect(game) && app.isChangeActive) return battle_command::kChange;
  if (app.btl_keep_use_card_idx > 0)
    return battle_command::kFirstHandSlot + std::clamp<int>(app.tefudaIdx, 0, kHandSlots - 1);
  return get_sc_key_idx(app.joyOldOffTrg & kCommandKeys);
}

void FallAtTurnEnd(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  app.isUseDeathSkill = true;
  BtlDeathSet(game, actor, knock_out::kOrdinary);
  // The flag is cleared as it is read, so that a later turn end does not fell a member again.
  if (std::exchange(app.TurnEndDeath, false)) ShowMessage(game, u"ラストバトルの効果で力尽きた");
}

void EndTurnByCommand(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  PlayDecideSound(game);
  app.isTurnEnd = true;
  // Counted before the hand is thrown away below, or the number would be lost. The turn-end
  // effects of the hand cards also run while the cards are still there.
  app.turnEndTefudaNum = GetTefudaNum(game);
  BtlTurnEndTefudaCardKouka(game, actor);
  BtlTrunEndTefudaAllDelete(game);
  TargetAreaEfectInvalid(game);
  BtlChrOtherFlgOff(game, actor);
  app.first_chr_cost_down_flg = false;
  if (app.TurnEndDeath) FallAtTurnEnd(game, actor);
  std::fill_n(app.TurnHusiFlg.begin(), app.btl_ply_max, false);
}

void ChangeByCommand(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Read before the change and passed on negated, so a cost of 2 goes in as -2.
  const int cost = GetBtlChangeCost(game);
  BtlChrChange(game, -cost, row_rotation::kFrontToBack, false, true, true);
  if (cost == 0) app.turn_chage_cost_zero_flg = true;
  app.IsButtonChange = true;
  // Clearing the flag with the read limits the relic to one draw each time it is set.
  if (std::exchange(app.hihou_zero_draw_flg, false)) {
    BtlDrawCardReq(game, 1, 0, BattleStep::kCommand, -1, -1, -1);
    app.btl_pha = BattleStep::kCardDraw;
    BtlHihouUseEffectReq(game, relic::kDrawAtZeroMana);
  }
  // Comes last so that the costs are those that hold after the change.
  app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
}

void CarryOutCommand(gameSystem& game, int index) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  // These three are set even when the command is refused just below; the countdown and the
  // messages are touched only by an accepted one.
  app.show_chr = actor;
  app.selBtlBk = index;
  const int command = app.selBtl = GDAT::btl_com_tbl[index];
  if (IsBtlSelectCommandErr(game, command)) return;
  app.btlCountTime = 0;
  BtlMessageClear(game);
  // Leaves before the step table is consulted, so a change stays in the running step unless the
  // relic's draw moves it.
  if (command == battle_command::kChange) return ChangeByCommand(game);

  if (command == battle_command::kEndTurn) EndTurnByCommand(game, actor);
  // Has to precede the new step, since it saves whatever `btl_pha` holds now.
  if (command == battle_command::kEndTurn || command == battle_command::kNone) PushReturnStep(game);
  if (!app.btl_auto_flg_keep) app.btl_pha = static_cast<BattleStep>(GDAT::btl_pha_tbl[index]);
  // The first queued card decides how the queue is played on.
  if (app.btl_pha == BattleStep::kQueuedCards)
    BtlSelectSkillPhaChk(game, app.btl_keep_card_data[0].card, true);
}

void OpenSheepCardOnTap(gameSystem& game) {
  auto& app = game.gameLibWork;
  int slot = -1;
  const bool tapped =
      get_tap_key(game, SheepCardMenuData::CARD_KEY, SheepCardMenuData::CARD_KEY_OFFSET, slot);
  // The shoulder button opens the dialog too, but leaves the selected slot as it was.
  if (tapped) game.sheep.selPos = slot;
  if (!tapped && !engine::JoystickDown(engine::JoystickButton::kLeftBumper)) return;
  PlayDecideSound(game);
  SheepCardDialogInit(game);
  // The step being left is kept in `kepp_btl_pha`.
  app.kepp_btl_pha = std::exchange(app.btl_pha, BattleStep::kSheepCardDialog);
}

// True when a list has been opened.
bool OpenListOnKey(gameSystem& game) {
  const int64_t pressed = game.gameLibWork.joyTrg;
  // At most one list opens in a frame; with several keys down, the status list goes before the
  // deck and the deck before the graveyard.
  if ((pressed & kStatusListKey) || engine::JoystickDown(engine::JoystickButton::kLeftStick)) {
    BtlLiveraInit(game);
  } else if ((pressed & kDeckKey) || engine::JoystickDown(engine::JoystickButton::kRightBumper)) {
    BtlDeckInit(game, false);
  } else if (pressed & kGraveyardKey) {
    BtlBochiInit(game);
  } else {
    return false;
  }
  PlayDecideSound(game);
  return true;
}

}  // namespace

void BtlPlyCommandCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  if (IsBeginnerChart(game) && app.btl_ply_mana[actor] == 0 && BtlChartSet(game, chart::kOutOfMana))
    return;
  if (app.menu_chart_mode != kNoChart || app.btl_pha == BattleStep::kKeyGuide ||
      app.isTargetSelectionMode || IsBtlDrawCardAnimetion(game))
    return;

  app.btl_com_dat = command_kind::kChoosing;
  // Runs in every frame of the choice, so flags outside kLasting do not survive it.
  app.btl_chr_flg[actor] &= chr_flg::kLasting;
  if (app.com_set_selUse == -1) ChooseDefaultTarget(game);
  if (app.joyOldOffTrg & kBattleFieldKey) AimAtTappedEnemy(game);

  if (const int index = ChosenCommandIndex(game); index != -1) return CarryOutCommand(game, index);
  if (OpenListOnKey(game)) return;
  OpenSheepCardOnTap(game);
  hihou_icon_list_ctrl(game);
  BtlActChgSkillTempSet(game);
}

void PushReturnStep(gameSystem& game) {
  // `ret_btl_pha_idx` is both the number of saved steps and the next free entry. With the list
  // full the step is dropped silently.
  auto& app = game.gameLibWork;
  if (app.ret_btl_pha_idx < std::ssize(app.ret_btl_pha))
    app.ret_btl_pha[app.ret_btl_pha_idx++] = app.btl_pha;
}

}  // namespace cathedrion
