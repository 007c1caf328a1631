/*
 * Decides whether the battle is won, lost or goes on, and closes it. JudgeBattle looks for a
 * wipe-out first, which a relic may undo, and then for a win. Lose and Win both go through
 * StopFighting and then choose the next battle step. Win may return early so that a relic's heal
 * can be shown, which means JudgeBattle must be called again; the flags isBtlEndHeal and
 * isBtlEndStatHeal keep those heals from repeating.
 */
#include "battle/flow/outcome/verdict.h"

#include <algorithm>
#include <utility>

#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/action_end.h"
#include "battle/flow/battle_kind.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/clear.h"
#include "battle/flow/outcome/rewards.h"
#include "battle/flow/presentation.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/status/turn_start.h"
#include "battle/hud/target_markers.h"
#include "battle/skills/action/targets.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/object_requests.h"
#include "economy/achievements.h"
#include "effects/effect_ids.h"
#include "effects/requests.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/run_deck.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/music_fade.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

// True when a relic, once in a run, lets the whole party get up again.
bool SaveFromWipeOut(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (HihouKoukaChk(game, relic::kReviveParty) == 0 ||
      GetBtlHihouData(game, relic::kReviveParty) == relic_mark::kSpentForRun)
    return false;
  for (int battler : PartyBattlers(game)) {
    app.btl_chr_flg3[battler] |= chr_flg3::kRevivalGranted;
    app.btl_chr_flg[battler] |= chr_flg::kFellThisAction;
  }
  // Without this mark the next wipe-out in the run would be undone too.
  BtlHihouDataUpdate(game, relic::kReviveParty, relic_mark::kSpentForRun);
  BtlHihouUseEffectReq(game, relic::kReviveParty);
  EndAction(game);
  BtlChrPositionReset(game);
  app.scr_hensu[var::kWipeOutRelicUsed] = 1;
  return true;
}

void StopFighting(gameSystem& game) {
  auto& app = game.gameLibWork;
  efe_all_reset(game);
  TargetAreaEfectInvalid(game);
  BtlTargetSelectionRet(game);
  BtlKeepUseCardAllReturn(game, false);
  Clear(game.shared_data.effect_req_cnt, app.btl_auto_flg_keep, app.bcombo_ply_flg2, app.other_flg,
        app.battle_flg, app.sftKeyChg2);
  app.battle_end_flg = true;
}

void Lose(gameSystem& game) {
  constexpr int kDefeatMessageFrames = 300;
  auto& app = game.gameLibWork;
  bgm_req(game, music::kElegy);
  StopFighting(game);
  app.sftKeyChg = soft_key_label::kNext;
  // Adds only the members not yet counted as fallen: with 3 in the party and 1 counted, the total
  // grows by 2 and btl_ply_death becomes 3.
  app.btl_chr_death += app.btl_ply_max - std::exchange(app.btl_ply_death, app.btl_ply_max);
  Clear(app.btlCountTime, app.btlWinFlg);
  app.btl_pha = BattleStep::kDefeat;

  if (IsLosableMode(game) || app.normalBtlMode) {
    app.scr_flg[flag::kBattleLost] = 1;
  } else {
    app.btl_moji_flg = 0;
    app.moji_time = kDefeatMessageFrames;
  }
  // Only a losable mode without normalBtlMode leaves zenmetu_flg alone; with normalBtlMode both
  // this flag and kBattleLost are raised.
  if (!IsLosableMode(game) || app.normalBtlMode) app.zenmetu_flg = true;
}

bool HealSecondMemberAfterWin(gameSystem& game) {
  constexpr int kHealed = 1;
  auto& app = game.gameLibWork;
  if (app.isBtlEndHeal) return false;
  const int percent = HihouKoukaChk(game, relic::kSecondMemberHealAfterWin, true);
  if (percent == 0 || app.btl_chr_hp_write[kHealed] <= 0) return false;
  const int amount = PercentOfMaxHp(game, kHealed, percent);
  QueueHeal(game, kHealed, amount, 0);
  RestoreHp(game, kHealed, amount);
  // True tells Win to stop for now; the raised flag lets its next pass go on.
  return app.isBtlEndHeal = true;
}

bool HealByAilmentsAfterWin(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.isBtlEndStatHeal || HihouKoukaChk(game, relic::kHealAilmentsAfterWin) == 0) return false;
  bool healed = false;
  // A member without ailments is healed too, by none, and the heal of 0 is shown.
  for (int battler : PartyBattlers(game)) {
    if (app.btl_chr_hp_write[battler] <= 0) continue;
    // Heals one HP for each ailment counted; the relic's own value only switches the heal on.
    const int amount = GetBtlChrButStatTotalCount(game, battler);
    QueueHeal(game, battler, amount, 0);
    app.btl_chr_hp[battler] += amount;
    app.btl_chr_hp_write[battler] += amount;
    healed = true;
  }
  if (healed) BtlHihouUseEffectReq(game, relic::kHealAilmentsAfterWin);
  return app.isBtlEndStatHeal = true;
}

// Undoes each dose by halving: 200 maximum HP with two doses goes to 100 and then 50. The count
// runs down to 0 in the field itself, so a repeated call takes nothing more.
void WearOffDoping(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  for (int32_t& doses = app.skill_doping_count[battler]; doses > 0; --doses) {
    app.btl_chr_flg2[battler] &= ~chr_flg2::kDoped;
    // Must come before the loop below, which halves btl_chr_hp_max; afterwards the character would
    // lose too little.
    MaxHpAdd(game, GetCharaID(game, battler), -(app.btl_chr_hp_max[battler] / 2));
    // Taking off the rounded-down half leaves the larger one: 5 becomes 3 and 1 stays 1, so a
    // living member is not brought to 0.
    for (auto* points : {&app.btl_chr_hp_max, &app.btl_chr_hp, &app.btl_chr_hp_write})
      (*points)[battler] -= (*points)[battler] / 2;
  }
}

void SettlePartyAfterWin(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int battler : PartyBattlers(game)) WearOffDoping(game, battler);
  if (app.isBtlCardUse && GetTefudaNum(game) == 0) {
    if (const int gain = HihouKoukaChk(game, relic::kMaxHpOnLastCardWin, true); gain != 0) {
      for (int battler : PartyBattlers(game)) MaxHpAdd(game, GetCharaID(game, battler), gain);
    }
  }
  if (app.isNonBtlCardUse) PanelMissionCounterSet(game, mission::kWinWithoutCards, 1);
  if (app.isNonAtkBtlCardUse) PanelMissionCounterAdd(game, mission::kWinWithoutAttacks, 1);
  for (int battler : PartyBattlers(game)) {
    if (app.btl_chr_hp_write[battler] <= 0) continue;
    PanelMissionCounterSet(game, mission::kStrengthAtWin, app.btl_chr_add_str[battler]);
    PanelMissionCounterSet(game, mission::kSpeedAtWin, app.btl_chr_add_agl[battler]);
    BtlChangeParameterClear(game, battler, false);
    BtlChrStatusMotionChk(game, battler);
  }
}

void Celebrate(gameSystem& game) {
  constexpr int kVictoryFrames = 400;
  constexpr int kLastBossFrames = 180;
  auto& app = game.gameLibWork;
  const bool floor_cleared = IsDungeonAreaEnd(game);
  if (!IsShortCutBattle(game)) app.btlCountTime = app.moji_time = kVictoryFrames;
  // Overrides the line above, so without a cleared floor the time is 1 and not 400. A short cut
  // battle on a cleared floor keeps the times already set.
  if (!floor_cleared) app.btlCountTime = app.moji_time = 1;
  for (int battler : PartyBattlers(game)) {
    SetModelSpeed(game, Btl74IdxGet(game, battler), game.ply_speed);
    ClearEntry(battler, app.btl_chr_flg, app.btl_chr_flg2, app.btl_chr_flg3);
    if (!HasHp(game, battler) || app.battle_kyousei_end_flg || !floor_cleared) continue;
    BtlObjAnimationStopAll(game, Btl74IdxGet(game, battler), -1);
    BtlPlyAnimationSet(game, battler, party_motion::kWin, 0, 0);
  }

  int banner = fx::kVictory;
  if (IsStrongEnemyBattle(game)) banner = fx::kStrongEnemyVictory;
  if (IsBossBattle(game)) banner = fx::kBossVictory;
  ShowBanner(game, banner);
  ++game.req_efe_idx;
  app.btlWinEffectWait = 0;
  app.winEffectWait =
      IsBossBattle(game) && IsDungeonLastFloor(game, 0, false) ? kLastBossFrames : 0;
}

void FadeToMapMusic(gameSystem& game) {
  const int map = game.gameLibWork.scr_hensu[var::kMap];
  // Maps are numbered from 1 and the table from 0; a number outside it is logged and no fade is
  // started.
  if (map < 1 || map > std::ssize(map_bgm_tbl))
    return engine::LogError(engine::Format("*** map {0} has no music to follow a battle", map));
  FadeMusicInto(game, map_bgm_tbl[map - 1]);
}

void Win(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!IsEnemy(game, ActingBattler(game)))
    StopPartyMotion(game, ActingBattler(game), party_motion::kAction);
  // If both heals are due, they take one pass each, the second member's first. Nothing below has
  // run by then, so the battle is still open.
  if (HealSecondMemberAfterWin(game) || HealByAilmentsAfterWin(game)) return;
  SettlePartyAfterWin(game);

  BtlHihouDataReset(game);
  StopFighting(game);
  app.sftKeyChg = soft_key_label::kEmpty;
  // Keeps the larger of the two totals and sets the running one to 0: 500 kept and 700 running
  // leave 700.
  app.btl_total_dam3 = std::max(app.btl_total_dam3, std::exchange(app.btl_total_dam2, 0));
  ResetCombo(game);
  app.btlWinFlg = true;
  app.btl_pha = BattleStep::kRewardSetUp;
  BtlEndDeckReset(game);
  BtlHihouaOffReset(game, relic_mark::kSpentForBattle);
  Celebrate(game);
  app.scr_flg[flag::kBattleLost] = 0;

  if (!IsDungeonLastArea(game) || IsTreasureBoxBattle(game)) return FadeToMapMusic(game);
  bgm_stop(game);
  snd_req_sub(game, sound::kVictoryJingle, channel::kJingle);
  // Replaces the kRewardSetUp chosen above: the last area, outside a treasure box battle, goes on
  // to wait for the win effect instead.
  app.btl_pha = BattleStep::kWinEffectWait;
}

}  // namespace

// True means the fight goes on. False covers a defeat, a win, a party just granted revival and a
// win still held up.
bool JudgeBattle(gameSystem& game) {
  constexpr int kLightReturnFrames = 20;
  auto& app = game.gameLibWork;
  if (!std::exchange(app.btlNonPositionResetFlg, false)) BtlChrPositionReset(game);
  if (app.sys_save[sys::kEffectsShown] && std::exchange(app.skl_effect_on, {}))
    app.ambient_light_chg_tim = kLightReturnFrames;

  // Tested before the win, so when both sides fall together the party loses or is revived.
  if (IsPartyWipedOut(game)) {
    if (!SaveFromWipeOut(game)) Lose(game);
    return false;
  }
  if (!BtlWinChk(game)) return true;
  // BtlWinChk can hold before IsBtlEmyZenmetu does; false is then returned with nothing closed,
  // and a later call judges again.
  if (IsBtlEmyZenmetu(game)) Win(game);
  return false;
}

}  // namespace cathedrion
