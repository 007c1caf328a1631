/*
 * Runs the choice after a lost battle: revive, retry or give up, each confirmed by a yes or no
 * question. The control phase waits a few frames, then takes either choice input or answer input,
 * and a yes starts a fade whose end carries the choice out. `q_active2` decides between the two
 * inputs, 0 meaning that no question is open, and a nonzero `efe_draw_flg` means that the fade is
 * running and blocks both. Until the fade has ended, neither the party nor the currency is
 * touched, so a no or the back key simply returns to the choices.
 */
#include "battle/flow/outcome/game_over.h"

#include <array>

#include "battle/flow/battle_kind.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/scene.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/clear.h"
#include "battle/flow/outcome/battle_end.h"
#include "battle/flow/outcome/rewards.h"
#include "battle/flow/phases.h"
#include "battle/flow/presentation.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/status/turn_start.h"
#include "battle/stage/camera.h"
#include "battle/stage/characters.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "data/battle_tables.h"
#include "data/system_texts.h"
#include "data/table_types.h"
#include "draw2d/fills.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "effects/image_effects.h"
#include "effects/requests.h"
#include "effects/transitions.h"
#include "engine/base/math.h"
#include "engine/scene/transform.h"
#include "field/scenery/map_effects.h"
#include "platform/device/ads.h"
#include "platform/input/keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"

namespace cathedrion {
namespace {

// The choices, `selAsk`. While one is being confirmed, `q_active2` is its number + 1.
namespace game_over_choice {
constexpr int kRevive = 0;
constexpr int kRetry = 1;
constexpr int kGiveUp = 2;
constexpr int kCount = 3;
constexpr int kReviveByTicket = 3;  // only as a label
}  // namespace game_over_choice

constexpr int kAnswerYes = 0;
constexpr int kAnswerNo = 1;
constexpr int kRevivePrice = 120;
constexpr int kOpeningFrames = 6;
constexpr int64_t kAnswerKeys = _KEY_DIR_0 | _KEY_DIR_1;
constexpr int64_t kChoiceKeys = kAnswerKeys | _KEY_DIR_2;

bool CanRevive(gameSystem& game) {
  // The cost of earlier revivals is still pending as a negative number, so adding it gives what is
  // really left. A balance of 300 with -120 pending leaves 180 and allows a revival; with -240
  // pending it leaves 60 and does not. A ticket makes the balance irrelevant.
  const bool can_pay = IsHaveItem(game, item::kTickets) ||
                       kakin_dat_get(game) + game.gameLibWork.btl_shouhi_agp_num >= kRevivePrice;
  return can_pay && !IsNoRestartBtl(game);
}

// The index of the tapped one of some keys, or -1. A held key overrides taps.
int TappedKey(gameSystem& game, int64_t keys) {
  const auto& app = game.gameLibWork;
  const bool key_held =
      app.joyCnt & (_KEY_DIR_UP | _KEY_DIR_DOWN | _KEY_DIR_LEFT | _KEY_DIR_RIGHT | _KEY_DIR_SELECT);
  return key_held ? -1 : get_sc_key_idx(app.joyOldOffTrg & keys);
}

void AskForConfirmation(gameSystem& game) {
  constexpr int kTransitionFrames = 10;
  auto& app = game.gameLibWork;
  const int tapped = TappedKey(game, kAnswerKeys);
  // A tap sets the answer first and then takes the same branch as the select key, which reads the
  // answer from `q_selAsk`. The back key is tested before both and so wins over a tap in the same
  // frame.
  if (tapped != -1) app.q_selAsk = tapped;
  if (app.joyTrg & _KEY_DIR_SOFT1) {
    PlayDecideSound(game);
    app.q_active2 = 0;
  } else if (tapped != -1 || OnSelect(game)) {
    PlayDecideSound(game);
    if (app.q_selAsk == kAnswerYes) {
      // Yes only starts the fade. `q_active2` stays set, and `BtlGameOverCtrl` carries the choice
      // out when the fade has ended.
      efe_set(game, transition::kFadeOut, kTransitionFrames, 0, 0, 0);
      app.sftKeyChg = soft_key_label::kEmpty;
    } else {
      app.q_active2 = 0;
    }
  } else if (app.joyCnt & (_KEY_DIR_UP | _KEY_DIR_DOWN)) {
    PlayCursorSound(game);
    app.q_selAsk = app.q_selAsk == kAnswerYes ? kAnswerNo : kAnswerYes;
  }
}

void ConfirmChoice(gameSystem& game) {
  auto& app = game.gameLibWork;
  // A revival that cannot be paid for or is not allowed is ignored without a sound, and no
  // question opens.
  if (app.selAsk == game_over_choice::kRevive && !CanRevive(game)) return;
  PlayDecideSound(game);
  app.q_active2 = app.selAsk + 1;
  // The question opens on no, so pressing select again in haste changes nothing.
  app.q_selAsk = kAnswerNo;
  app.dialogAniTime = 0;
  app.not_flip_cnt = 1;
  // `PhaBtlGameOverCtrl` asks for the answer in the same call that opened the question. Without
  // this, the press that picked the choice could also answer it.
  app.joyTrg &= ~(kChoiceKeys | _KEY_DIR_SELECT);
  app.joyOldOffTrg &= ~(kChoiceKeys | _KEY_DIR_SELECT);
}

void TakeChoiceInput(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto move_to = [&](int choice) {
    // The remainder wraps the cursor at both ends: up from 0 gives 2 % 3 = 2, and down from 2
    // gives 3 % 3 = 0. Moving up adds 2 instead of subtracting 1, so the value is never negative.
    app.selAsk = choice % game_over_choice::kCount;
    PlayCursorSound(game);
  };
  if (const int tapped = TappedKey(game, kChoiceKeys); tapped != -1) {
    // Without touch mode, a key for another choice only moves the cursor there and a second press
    // confirms it. In touch mode one tap does both.
    if (tapped != app.selAsk && !game.touch_mode) return move_to(tapped);
    app.selAsk = tapped;
    ConfirmChoice(game);
  } else if (OnSelect(game)) {
    ConfirmChoice(game);
  } else if (app.joyCnt & _KEY_DIR_UP) {
    move_to(app.selAsk + game_over_choice::kCount - 1);
  } else if (app.joyCnt & _KEY_DIR_DOWN) {
    move_to(app.selAsk + 1);
  }
}

Text ChoiceLabel(gameSystem& game, int choice) {
  const auto& labels = IsDefeatFinal(game) ? GDAT::retry_str : GDAT::retry_str2;
  // A party with tickets sees the label that names them, the same test by which `ReviveParty`
  // decides what to take.
  const bool by_ticket = choice == game_over_choice::kRevive && IsHaveItem(game, item::kTickets);
  return labels[by_ticket ? game_over_choice::kReviveByTicket : choice];
}

void DrawChoices(gameSystem& game) {
  for (int choice = 0; choice < game_over_choice::kCount; ++choice) {
    const bool is_revive = choice == game_over_choice::kRevive;
    const bool is_current = choice == game.gameLibWork.selAsk;
    const int y = 249 + 82 * choice;
    // Ties each row to the key that `TakeChoiceInput` turns back into a choice number, so the
    // order of the rows must match `game_over_choice`. The rows stand at y = 249, 331 and 413.
    const int key = KEY_DIR_0 + choice;
    draw_win_cur_area(game, 80, y, 800, 48,
                      window_style::kDimPanel | (is_current ? window_style::kHighlighted : 0),
                      back_fill::kOnce, 100, 100, key, 0);

    int colour = is_current ? color::kYellow : color::kWhite;
    // Comes after the cursor's colour, so a barred revival looks disabled even while it is
    // selected; the cursor then shows only in the panel and the outline.
    if (is_revive && !CanRevive(game)) colour = color::kDisabled;
    __setColor(game, colour);
    game.gameLibWork.huti_col = color::kBlack;
    game.gameLibWork.huti_alpha = 255;
    drawString_sub_key(game, ChoiceLabel(game, choice), 480, y + 14,
                       text_style::kCentred | (is_current ? text_style::kOutline : 0), key);
  }
}

void RestoreBattleScene(gameSystem& game) {
  auto& app = game.gameLibWork;
  bgm_req(game, app.keep_bgm_no);
  const bool has_camera_effects = app.sys_save[sys::kQuality] != quality::kLow;
  // After a lost battle the fog comes back at once at the fixed strength of the battle view; the
  // map's strength only says whether the map has a fog at all.
  if (has_camera_effects && GetWhiteFogAlpha(game) != 0) FadeInWhiteFog(game, 0, 0.3f);
  const CameraPose& pose = GDAT::btl_cam_dat[0];
  // Puts the camera at the first battle pose, lowered by the fixed drop, and gives it that pose's
  // angles. The map is switched on again because the defeat had hidden it.
  PlaceCamera(game,
              engine::Vec3{pose.position.x, pose.position.y, pose.position.z} - kBattleCameraDrop);
  if (game.camPosTrans) game.camPosTrans->SetEuler({pose.angles.x, pose.angles.y, pose.angles.z});
  SetModelActive(game, model_slot::kBattleMap, true);
  if (has_camera_effects) MapBloomOnAt(game, 0);
  app.not_flip_cnt = 1;
}

// Takes the lost battle up again where it stopped. No hit points are written here: the party only
// gets the flags for the full revival and the fall, and the battle phase goes on from there.
void ReviveParty(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.doubleMagicFlg = false;
  app.repeat_flg = true;
  app.gamPha = Phase::kBattle;
  EndAction(game);
  const int actor = ActingBattler(game);
  const bool acts_again = (app.btl_chr_flg2[actor] & chr_flg2::kActsAgain) || app.two_active_flg;
  // An actor that was due another action and had not decided on it yet keeps that action.
  if (acts_again && !(app.other_flg & action_bit::kDecided)) app.action_two_flg[actor] = true;
  for (int battler : EnemyBattlers(game)) {
    // Raises only counts that stand at 0, so enemies with time left keep theirs.
    if (app.btl_act_que_time_cnt[battler] == 0) app.btl_act_que_time_cnt[battler] = 1;
  }
  for (int battler = 0; battler < leader_num_get(game); ++battler) {
    app.btl_chr_flg3[battler] |= chr_flg3::kFullRevivalGranted;
    app.btl_chr_flg[battler] |= chr_flg::kFellThisAction;
  }

  Clear(app.zenmetu_flg, app.battle_end_flg, app.scr_flg[flag::kBattleLost], app.btl_auto_flg_keep);
  app.battle_flg = true;
  ShowMessage(game, u"全回復で復活！！");
  BtlChrPositionReset(game);
  // Tickets go first, and the currency is touched only when there are none. Its price is merely
  // added to the pending cost, which `BookPremiumCurrency` books later.
  if (IsHaveItem(game, item::kTickets)) {
    item_add(game, item::kTickets, -1, false);
  } else {
    app.btl_shouhi_agp_num -= kRevivePrice;
  }
  RestoreBattleScene(game);
}

void GiveUp(gameSystem& game) {
  constexpr int kFadeFrames = 5;
  auto& app = game.gameLibWork;
  // A final defeat goes back to the title. Any other goes through the same battle-end phase as a
  // battle that was played out.
  if (IsDefeatFinal(game)) {
    app.gamPha = Phase::kTitleSetUp;
    app.isAutoSaveRestart = true;
    TitleRequestShowVornaAds(game);
  } else {
    app.gamPha = Phase::kBattleEndInit;
    app.not_flip_cnt = 1;
    BtlChrHpHensuuKousin(game);
  }
  MapBloomOnAt(game, 0);
  MapVignetteOn(game);
  app.fade_cnt = kFadeFrames;
}

// False when the revive is no longer allowed: the choice then stays under confirmation.
bool CarryOutChoice(gameSystem& game, int choice) {
  if (choice == game_over_choice::kRevive) {
    // Asked again at the moment of payment, since the first check was made before the question and
    // the fade.
    if (!CanRevive(game)) return false;
    ReviveParty(game);
    return true;
  }
  // A revival has returned above, with its cost still pending because the battle goes on. Retrying
  // and giving up both book what earlier revivals cost, so a retry does not win that back.
  BookPremiumCurrency(game);
  if (choice == game_over_choice::kRetry) BtlRetry(game);
  if (choice == game_over_choice::kGiveUp) GiveUp(game);
  ResetCombo(game);
  DropBattleGains(game);
  efe_all_reset(game);
  return true;
}

// Removes each doll's model and, where shadows are objects of their own, detaches the shadow
// before deleting it. The doll flag goes as well, so the retried battle starts without them.
void DismissDolls(gameSystem& game) {
  for (int battler : BattlersOfSide(game, battle_side::kParty)) {
    if (!IsDoll(game, battler)) continue;
    deleteSceneObjectRec(game, Btl74IdxGet(game, battler));
    if (HasShadowObjects(game)) {
      DetachShadow(game, Btl74IdxGetKage(game, battler));
      deleteSceneObjectRec(game, Btl74IdxGetKage(game, battler));
    }
    game.gameLibWork.btl_chr_flg2[battler] &= ~chr_flg2::kDoll;
  }
}

}  // namespace

void PhaBtlGameOverInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  // With `q_active` at 0, the control phase goes through its opening wait again and sets the
  // cursor anew.
  Clear(app.genCnt, app.sftKeyChg, app.sftKeyChg2, app.q_active, app.q_active2);
  app.gamPha = Phase::kGameOver;
  DisableWhiteFog(game);
  MapBloomOff(game, false);
  MapVignetteOff(game);
  StopCameraGlide(game);
  Btl74VisibleCamera(game, 0);
  BtlEmyObjVisibleCamera(game);
}

void PhaBtlGameOverCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.shared_data.sys_window_flg = sys_window::kField;
  ++app.genCnt;
  if (!app.q_active) {
    // The count is raised before the test, so the first five calls return here and the sixth opens
    // the choices.
    if (app.genCnt < kOpeningFrames) return;
    app.selAsk = game_over_choice::kRevive;
    app.q_active = 1;
    app.q_selAsk = kAnswerNo;
  }
  app.sftKeyChg = soft_key_label::kEmpty;
  // Runs while a choice is being made and during the fade, but not while the question waits for
  // its answer, so the cursor cannot move behind it. `q_active2` is read again below because this
  // call may have opened or closed the question.
  if (app.q_active2 == 0 || app.efe_draw_flg != 0) BtlGameOverCtrl(game);
  if (app.q_active2 == 0) return;
  app.sftKeyChg = soft_key_label::kBack;
  if (app.efe_draw_flg == 0) AskForConfirmation(game);
}

// Stays empty because the choices are drawn by `BtlGameOverCtrl` during the control phase.
void PhaBtlGameOverDraw() {}

void BtlGameOverCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.efe_draw_flg == 0) {
    TakeChoiceInput(game);
  } else if (!(app.efe_draw_flg & transition::kEnded)) {
    disp_efe_ctrl(game);
  }
  // Tested after the effect has advanced, so a fade that ends in this call is acted on at once.
  if (app.efe_draw_flg & transition::kEnded) {
    // A carried-out choice leaves no question behind over the screen that follows.
    if (CarryOutChoice(game, app.selAsk)) app.q_active2 = 0;
    // Cleared even when the revival was refused; otherwise the question left open would take no
    // more input.
    app.efe_draw_flg = 0;
  } else if (app.q_active2 == 0) {
    DrawChoices(game);
  }
}

void DrawGameOverQuestion(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.dialogAniTime < kDialogFadeFrames) ++app.dialogAniTime;
  // Needs an open question: `q_active2` is the choice's number + 1, so at 0 the label would be
  // looked up at -1.
  const std::array<Text, 2> lines = {ChoiceLabel(game, app.q_active2 - 1), u"よろしいですか？"};
  // The answers stand no first and yes second, and yes takes the first key.
  sel_window_draw_sub(game, 5, 220, lines, GDAT::ask_str, {}, 2, kAnswerNo - app.q_selAsk,
                      KEY_DIR_1, 1, color::kWhite);
}

// Makes `CanRevive` refuse whatever the party owns.
bool IsNoRestartBtl(gameSystem& game) {
  return game.gameLibWork.scr_flg[flag::kBattleWithoutRestart] || IsTreasureBoxBattle(game);
}

void BtlRetry(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Puts script flags, variables and the field back to the copies kept for this battle, which
  // undoes whatever the battle wrote there. The copies stay as they are, so the battle can be
  // retried any number of times.
  app.scr_flg = app.mem_flg_btl;
  app.scr_hensu = app.mem_hensu_btl;
  app.scr_btl_field = app.mem_scr_btl_field;
  app.gamPha = Phase::kBattleRetry;
  bgm_stop(game);
  app.btl_retry_flg = 1;
  ReleaseEnemyModels(game, true);
  DismissDolls(game);
  ReleaseTransformedModels(game);
}

}  // namespace cathedrion
