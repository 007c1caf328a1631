/*
 * Ends a battle in two phases: the first switches the presentation off, the second settles the
 * party and chooses where the labyrinth goes on. The second does its work in one call: it writes
 * capped hit and magic points to the script variables, copies the kept party order and formation
 * back, requests the unloading of resources and hands over. Which labyrinth step follows depends
 * on `isBtlZenmetu` and `isDEventMode`, so both must still hold the battle's outcome at that
 * point. Resuming the event and booking the currency are separate functions because other battle
 * code calls them too.
 */
#include "battle/flow/outcome/battle_end.h"

#include <algorithm>
#include <utility>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/scene.h"
#include "battle/flow/clear.h"
#include "battle/flow/phases.h"
#include "battle/flow/presentation.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/model_slots.h"
#include "data/battle_tables.h"
#include "data/monster_look_tables.h"
#include "economy/currencies.h"
#include "effects/image_effects.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

constexpr int kKeyWaitAfterBattle = 12;

// The fallen leave every battle with one hit point.
void SettleMember(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  const int character = GetCharaID(game, battler);
  if (character < 0 || character >= kMemberPlaces) return;
  // Stays 0 for a fallen member, because the test further down needs it; only the stored value is
  // raised. With a maximum of 100, a stored 130 becomes 100 and a stored 0 becomes 1.
  const int hp =
      std::min(chr_para_get(game, character, party_parameter::kHp), GetCharaMaxHP(game, character));
  sint_set2(app.scr_hensu, var::kHpLow + character, var::kHpHigh + character, std::max(hp, 1));
  int16_t& sp = app.scr_hensu[var::kMp + character];
  sp = std::min<int>(sp, GetCharaMaxMP(game, character));
  if (hp >= 1) return;

  // The battle's own copies must follow the 1 just stored, and the damage and death motions stop
  // before the dying one is requested.
  app.btl_chr_hp[battler] = app.btl_chr_hp_write[battler] = 1;
  StopPartyMotion(game, battler, party_motion::kDamage);
  StopPartyMotion(game, battler, party_motion::kDeath);
  BtlObjAnimationSet(game, character, GDAT::anime_name_tbl[party_motion::kDying]);
}

void HandOverToLabyrinth(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Defeat is tested first, so a lost event battle ends the run instead of resuming its event.
  if (app.isBtlZenmetu) {
    app.dungeonPha = LabyrinthStep::kRunEnd;
  } else if (app.isDEventMode) {
    ResumeLabyrinthEvent(game);
    if (IsDungeonLastArea(game)) app.isDungeonEndFlg = true;
  } else {
    app.dungeonPha = LabyrinthStep::kBackToMap;
    if (IsDungeonLastArea(game)) {
      app.dungeonPha = LabyrinthStep::kRunEnd;
      app.isDungeonEndFlg = false;
    }
    DungeonAdvanceCell(game);
  }
}

void MendChests(gameSystem& game) {
  for (int slot : {model_slot::kFirstChest, model_slot::kSecondChest}) {
    if (!IsModelLoaded(game, slot)) continue;
    // Takes back the death motion and the dissolve that the closing steps raise from 0.5 towards
    // 1.
    BtlObjAnimationStop(game, slot, GDAT::emy_anime_name_tbl[enemy_motion::kDeath]);
    BtlObjAnimationSet(game, slot, GDAT::emy_anime_name_tbl[enemy_motion::kReset]);
    SetModelDissolve(game, slot, 0);
  }
}

}  // namespace

void PhaBtlEndInit(gameSystem& game) {
  game.gameLibWork.gamPha = Phase::kBattleEnd;
  game.game_btl_flg = false;
  DisableWhiteFog(game);
  BtlEmyObjVisibleCamera(game);
}

void PhaBtlEndCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  snd_stop(game, channel::kEffect);
  if (app.scr_hensu[var::kFunctionResult] != 0) {
    app.scr_hensu[var::kFunctionResult] = 1;
    bgm_stop(game);
  } else {
    app.joy_wait = kKeyWaitAfterBattle;
  }
  for (int battler : PartyBattlers(game)) SettleMember(game, battler);
  std::copy_n(app.keep_chr_narabi.begin(), kMaxFighters, app.scr_hensu.begin() + var::kPartyOrder);
  std::copy_n(app.keep_chr_tairetu.begin(), kMaxFighters, app.scr_hensu.begin() + var::kFormation);

  BtlImageAndObjectInit(game, true);
  game.res_unload_req_flg = true;
  app.gamPha = Phase::kBattleReturn;
  app.battle_end_flg = false;
  // The exchange stands on the left of the `||`, so the request is used up even when the arena
  // flag alone would cause the save.
  if (std::exchange(app.scr_flg[flag::kSaveAfterBattle], 0) || app.scr_flg[flag::kArenaActive])
    game.game_q_save_flg = true;
  app.sys_save[sys::kBattleSpeed] = static_cast<int>(game.ply_speed - 1);
  HandOverToLabyrinth(game);
  MendChests(game);
}

void ResumeLabyrinthEvent(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Once this is false, a later hand-over no longer takes its event branch. Each call also moves
  // the table index on by one, so calling twice for one battle would skip an entry.
  app.isDEventMode = false;
  app.dungeonPha = LabyrinthStep::kEvent;
  Clear(app.dEventType);
  ++app.dEventTblIdx;
}

void BookPremiumCurrency(gameSystem& game) {
  // Taking the amount and leaving 0 keeps a second call from booking it again. Costs are negative:
  // two paid revivals of 120 arrive here as -240.
  const int amount = std::exchange(game.gameLibWork.btl_shouhi_agp_num, 0);
  if (amount == 0) return;
  kakin_dat_add(game, amount, true);
  kakin_point_update(game);
}

}  // namespace cathedrion
