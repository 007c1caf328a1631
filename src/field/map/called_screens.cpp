/*
 * Carries out a message's request for a shop, battle, menu or other function, through two script
 * variables: one names the function, the other holds how far the call has come. `msg_game_ctrl`
 * opens a requested function once, marks it running or finished, and steps it in that same frame
 * and in later calls for as long as the state stays running. It does not itself end a running
 * call, so the state has to be changed from elsewhere. The openers and steppers switch on the same
 * function variable, so a new function needs a case in each that applies and in `OpensScreen`.
 */
#include "field/map/called_screens.h"

#include "economy/gacha/screens.h"
#include "economy/item_shop.h"
#include "effects/image_effects.h"
#include "effects/transitions.h"
#include "field/map/map_info.h"
#include "field/player/forced_save.h"
#include "menus/home/top_menu.h"
#include "menus/home/warp_menu.h"
#include "menus/menu_layers.h"
#include "platform/files/save_slots.h"
#include "platform/game_time.h"
#include "platform/sound/sound_requests.h"
#include "script/messages/game_calls.h"
#include "script/messages/names.h"
#include "script/messages/portraits.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"
#include "shell/title/story_settings.h"

namespace cathedrion {
namespace {

void StopSkipping(gameSystem& game) {
  game.gameLibWork.scr_hensu[var::kMessageSkip] = 0;
  Bup_skip_reset(game);
}

void ShowMapWithoutWindow(GameLib& app) {
  app.map_rewrite_flg = 1;
  app.cptDrw &= ~layer::kMessageWindow;
}

// Starts the transition and keeps the function number in `bk_HenMsgGamNum`, from which
// `RecallLastBattle` can later repeat this battle.
void StartEncounter(gameSystem& game) {
  auto& app = game.gameLibWork;
  ShowMapWithoutWindow(app);
  efe_set(game, transition::kCut, 24, 0, 0, 0);
  snd_req_sub(game, sound::kEncounter);
  app.bk_HenMsgGamNum = app.scr_hensu[var::kFunctionRequest];
  StopSkipping(game);
}

// The phase changes only when `disp_efe_ctrl` reports a nonzero result; until then each call just
// keeps the message window off.
void StepEncounter(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (disp_efe_ctrl(game)) {
    app.gamPha = Phase::kBattleInit;
    ImageEffectOff(game);
    app.sftKeyChg = app.sftKeyChg2 = soft_key_label::kEmpty;
  }
  app.cptDrw &= ~layer::kMessageWindow;
}

void OpenNameEntry(gameSystem& game) {
  auto& member = game.gameLibWork.scr_hensu[var::kMonsterGroup];
  // The variable names the member to rename and must be read before the next line overwrites it
  // with -1. The shop takes its number from the same variable.
  name_input_init(game, member);
  member = -1;
  StopSkipping(game);
}

void OpenMemberChoice(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selGrp = app.selSys = 0;
  app.sftKeyChg = soft_key_label::kCancel;
  app.sftKeyChg2 = soft_key_label::kEmpty;
  app.player_max = player_num_get(game);
  app.selNum = 0;
  app.selMax = 4;
  app.selXlen = 1;
  app.selVec = 0;
  app.selLoopMode = 0;
}

// On a return to base the waiting rewards are paid first, so they are already in the game state
// when `AutoSave` runs.
void OpenGacha(gameSystem& game) {
  if (game.gameLibWork.scr_flg[flag::kReturnToBase] != 0) {
    PayWaitingRunRewards(game);
    KyotenMenuInit(game, false, true);
    AutoSave(game);
  } else {
    menu_gatya_init(game);
  }
  StopSkipping(game);
}

void OpenWarpList(gameSystem& game) {
  game.gameLibWork.sftKeyChg = soft_key_label::kBack;
  game.gameLibWork.sftKeyChg2 = soft_key_label::kEmpty;
  MapNameReset(game);
  game.shared_data.key_spr_not_draw = 1;
  menu_warp_init(game);
}

// Replaces the request with the kept battle number. The caller reads the variable again
// afterwards, so the battle is stepped in this same frame, without `StartEncounter` and its
// transition and sound.
void RecallLastBattle(GameLib& app) {
  ShowMapWithoutWindow(app);
  app.scr_hensu[var::kFunctionRequest] = app.bk_HenMsgGamNum;
}

void OpenCalledScreen(gameSystem& game) {
  auto& app = game.gameLibWork;
  switch (app.scr_hensu[var::kFunctionRequest]) {
    case game_function::kBattle:
    case game_function::kBattleToo: return StartEncounter(game);
    case game_function::kShop: return menu_shop_init(game, app.scr_hensu[var::kMonsterGroup]);
    case game_function::kNameEntry: return OpenNameEntry(game);
    case game_function::kLastBattle: return RecallLastBattle(app);
    case game_function::kMemberChoice: return OpenMemberChoice(game);
    case game_function::kBaseOrGacha: return OpenGacha(game);
    case game_function::kSoundOnly:
    case game_function::kSoundOnlyToo: return PlayDecideSound(game);
    case game_function::kWarpMenu: return OpenWarpList(game);
    default: return;
  }
}

void StepCalledScreen(gameSystem& game) {
  auto& app = game.gameLibWork;
  switch (app.scr_hensu[var::kFunctionRequest]) {
    case game_function::kBattle:
    case game_function::kBattleToo: StepEncounter(game); break;
    case game_function::kShop:
      app.sftKeyChg = soft_key_label::kBack;
      menu_shop_ctrl(game);
      break;
    case game_function::kNameEntry: name_input_ctrl(game, 0); break;
    // Has no case in `OpenCalledScreen`; its work begins here, in the frame of the request.
    case game_function::kReview:
      review_jump_set(game);
      app.not_flip_cnt = 3;
      break;
    case game_function::kBaseOrGacha:
      // During a gacha event the call stays running, but the menu is not stepped from here.
      if (!app.isGachaEvent) menu_gatya_ctrl(game);
      break;
    case game_function::kWarpMenu: menu_warp_ctrl(game); break;
    default: break;
  }
}

// Whether a function's request opens something that reports its own end; the others end at once,
// so that no message waits for a screen that never opens. The member choice only sets its cursor
// up: nothing runs it.
bool OpensScreen(int function) {
  switch (function) {
    case game_function::kBattle:
    case game_function::kShop:
    case game_function::kBattleToo:
    case game_function::kNameEntry:
    case game_function::kLastBattle:
    case game_function::kReview:
    case game_function::kBaseOrGacha:
    case game_function::kWarpMenu: return true;
    default: return false;
  }
}

}  // namespace

int msg_game_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  auto& state = app.scr_hensu[var::kFunctionResult];
  // Has to be worked out before opening, since `RecallLastBattle` overwrites the function number
  // and the state moves on from requested.
  const bool recalled = state == game_call::kRequested &&
                        app.scr_hensu[var::kFunctionRequest] == game_function::kLastBattle;
  if (state == game_call::kRequested) {
    OpenCalledScreen(game);
    // Looks at the function number as the opener left it, and replaces any state that the opener
    // may have set.
    state = OpensScreen(app.scr_hensu[var::kFunctionRequest]) ? game_call::kRunning
                                                              : game_call::kFinished;
  }
  if (state == game_call::kRunning) StepCalledScreen(game);
  return recalled ? 0 : 1;
}

}  // namespace cathedrion
