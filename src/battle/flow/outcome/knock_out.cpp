/*
 * Takes battlers out of the fight and settles what their fall changes. BtlDeathSet is the way in:
 * it ends the battler's own action, empties its hit points, takes it off the action queue and
 * raises the fallen count, then follows one path for enemies and another for party members. Both
 * paths work on the shared state in gameLibWork, largely by setting flags and counters. The mode
 * leaves some consequences out, and nonDeathFlg holds back those that would cost a battler its
 * last action. An enemy's fall can fell others through a relic, so BtlDeathSet may run again
 * inside itself.
 */
#include "battle/flow/outcome/knock_out.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battle_kind.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/placement.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/clear.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/status_bits.h"
#include "battle/hud/target_markers.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/effect_kinds.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "data/behaviour_tables.h"
#include "data/table_types.h"
#include "effects/effect_ids.h"
#include "labyrinth/floor/grid.h"
#include "menus/items/descriptions.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kDissolveFrames = 80;
constexpr int kGrandDissolveFrames = 120;
constexpr int kFinalBoss = 304;

bool HasWayBack(const GameLib& app, int battler) {
  return (app.btl_chr_flg[battler] & chr_flg::kComesBack) ||
         (app.btl_chr_flg3[battler] & chr_flg3::kAnyRevivalGranted);
}

void AbandonPartyTurn(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  BtlKeepUseCardAllReturn(game, false);
  BtlTrunEndTefudaAllDelete(game);
  TargetAreaEfectInvalid(game);
  // These three are cleared for the fallen battler alone, while the fields below belong to the
  // turn as a whole.
  ClearEntry(battler, app.hihou_add_str, app.okaesiShiledNum, app.btl_add_mana);
  Clear(app.first_chr_cost_down_flg, app.TurnEndDeath, app.isTefudaDraw, app.turn_skip_flg,
        app.isBtlCardUse);
  for (int member : PartyBattlers(game)) app.TurnHusiFlg[member] = false;
  StopPartyMotion(game, battler, party_motion::kAction);
}

void InterruptAction(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  Clear(app.renzoku_koudou_cnt, app.active_taiki[battler], app.two_active_flg,
        app.two_active_flg_renzoku, app.isNorAtkTuigeki, app.isTuigekiRunning,
        app.daishouFastTurnFlg, app.isJakutenTuigeki, app.isJakutenTuigekiAll,
        app.isJakutenTuigekiEnd, app.isJakutenTuigekiDamDown);
  // Noted even for a battler with a last action; the return below only spares its turn and, for a
  // party member, the hand.
  app.counterDeathChrIdx = battler;
  if (app.nonDeathFlg[battler]) return;
  app.other_flg |= action_bit::kDecided;
  if (!IsEnemy(game, battler)) AbandonPartyTurn(game, battler);
}

void FellMember(gameSystem& game, int battler, bool comes_back) {
  auto& app = game.gameLibWork;
  ++app.btl_ply_death;
  // A lock on the fallen member is released, wherever it stands in the list.
  std::ranges::replace(app.tag_lock_idx, battler, kNoBattler);
  BtlObjAnimationStopAll(game, Btl74IdxGet(game, battler), -1);
  BtlObjAnimationReqReset(game, Btl74IdxGet(game, battler));
  BtlPlyAnimationSet(game, battler, party_motion::kDeath, 0, 0);
  if (!IsDoll(game, battler) && !IsBtlEffectDrawOk(game))
    BtlPlyAnimationSet(game, battler, party_motion::kAuto, 0, 0);

  if (BtlChrChk(game, battler, 0)) app.AglPerUpCnt = 0;
  if (HihouKoukaChk(game, relic::kManaAfterFall) != 0) app.isDeathNextManaPlus = true;
  // The relic's value is the damage itself, so anything below 1 means that there is no burst.
  if (const int burst = HihouKoukaChk(game, relic::kDamageOnFall); burst >= 1) {
    app.btl_chr_flg2[battler] |= chr_flg2::kRelicDeathBurst;
    app.deathDamage = burst;
  }
  app.first_chr_cost_down_flg = false;
  app.isPlayerDeathFlg = true;
  // A member with a last action still needs its cards and its row, so the hand and the formation
  // stay as they are.
  if (app.nonDeathFlg[battler]) return;

  if (app.isNonSkillDamageSet || app.isUseDeathSkill) {
    BtlTrunEndTefudaAllDelete(game);
    app.isTefudaDraw = app.isUseDeathSkill = false;
  }
  // The rows rotate only when the front is left empty for good: a member that comes back keeps its
  // place, and with nobody left standing there is no one to step forward.
  if (app.btl_chr_pos[battler] == battle_row::kFront && !comes_back &&
      BtlLivingCountGet(game, living::kPartySide) > 0) {
    app.isDeathChange = app.isDeathChangeChart = true;
  }
}

void RollRecastOnKill(gameSystem& game, int card) {
  auto& app = game.gameLibWork;
  // With param1 at 30, rolls 0 to 29 grant the recast and 30 to 99 do not. When no enemy is left
  // the test ends early and draws no random number.
  if (BtlLivingCountGet(game, living::kEnemySide) == 0 || srnd(game) % 100 >= RowOf(card).param1)
    return;
  const int aimed =
      std::clamp<int>(app.btl_chr_skill_tag[ActingBattler(game)], kFirstEnemyArea, kAreaCount - 1);
  app.Attack_Target = BtlChangeDeathTarget(game, aimed, retarget::kRandom);
  app.doubleMagicFlg = true;
  app.doubleMagicIdx = card;
  app.doubleMagicTargetIdx = app.area_check = app.btl_chr_area[app.Attack_Target];
}

// Runs once for each enemy felled in a party battler's action, kin felled by a relic included, so
// its effects can add up within one card.
void RewardKillingCard(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int card = app.selectSkillIdx;
  if (HasEffect(card, effect::kMarksKill)) app.use_skill_kill_flg = true;
  if (HasEffect(card, effect::kRepeatsOnKill)) RollRecastOnKill(game, card);
  if (HasEffect(card, effect::kHealsOnKill)) app.emy_kill_heal_flg = true;
  if (HasEffect(card, effect::kManaOnKill)) {
    BtlManaAdd(game, ActingBattler(game), RowOf(card).param1, false);
    ShowMessage(game, GetSkillName(card), u"の効果で４マナを得た");
  }

  const int weakening = HihouKoukaChk(game, relic::kWeaknessOnKill);
  if (weakening <= 0) return;
  // Each weakened enemy waits kStatusStagger longer than the one before: kNumberLag, then
  // kNumberLag + kStatusStagger, and so on. Enemies that are skipped leave no gap.
  int wait = kNumberLag;
  for (int other : EnemyBattlers(game)) {
    if (!HasHp(game, other)) continue;
    BtlBadStatusSet(game, other, param_change::kStrengthDown, -weakening, 0, wait, 0);
    wait += kStatusStagger;
  }
}

void DelayEnemiesByRelic(gameSystem& game) {
  const int percent = HihouKoukaChk(game, relic::kDelayOnKill);
  if (percent < 1) return;
  for (int other : EnemyBattlers(game)) {
    // BtlDeathSet has already emptied the fallen enemy's hit points, so this passes over it too.
    if (game.gameLibWork.btl_chr_hp_write[other] == 0) continue;
    BtlKouchokuSet(game, other, percent);
    PlayEffectOn(game, fx::kDelay, other);
  }
}

// Undoes only the ties that name this enemy; a member bound to another one stays bound. The flag
// and the battler it refers to are reset together, so that neither is left without the other.
void ReleasePartyFrom(GameLib& app, int fallen) {
  for (int battler = 0; battler < app.btl_ply_max; ++battler) {
    int32_t& flags = app.btl_chr_flg3[battler];
    if ((flags & chr_flg3::kContract) && app.chr_keiyaku_tag[battler] == fallen) {
      flags &= ~chr_flg3::kContract;
      app.chr_keiyaku_tag[battler] = kNoBattler;
    }
    if ((flags & chr_flg3::kCaptured) && app.turn_init_dam_invoker[battler] == fallen) {
      flags &= ~chr_flg3::kCaptured;
      app.turn_init_dam_num[battler] = 0;
      app.turn_init_dam_invoker[battler] = kNoBattler;
    }
  }
  Clear(app.btl_emy_tefuda_delete_flg);
}

// Decides both the length of the dissolve and the effect played, which keeps the two in step.
bool FallsGrandly(gameSystem& game, int battler) {
  const int monster = game.gameLibWork.btl_emy_no[EnemyOf(game, battler)];
  return monster == kFirstTreasureBox || monster == kFinalBoss;
}

int CoinEffect(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  const int enemy = EnemyOf(game, battler);
  if (app.btl_chr_def[battler] == kImpenetrable) {
    static constexpr std::array kByMetal{fx::kCoinFlood, fx::kCoinHeap, fx::kManyCoins};
    // Picks by monster number, so three monsters in a row get three different effects: number 5
    // gives 6 % 3 = 0, the first entry, 6 gives the second and 7 the third.
    return kByMetal[(app.btl_emy_no[enemy] + 1) % kByMetal.size()];
  }
  const int size = app.monster_dat_tbl[enemy][monster_column::kSize];
  if (size == size_class::kWholeSide) return fx::kManyCoins;
  const int coins =
      size == size_class::kThreeRows || IsBossBattle(game) ? fx::kSomeCoins : fx::kFewCoins;
  // The condition counts as 0 or 1, so a giant elite gets the effect whose id comes right after
  // the chosen one. The ids have to stay next to each other for this.
  return coins + (app.normalBtlMode && (app.btl_chr_flg2[battler] & chr_flg2::kGiantElite));
}

void PlayFallEffects(gameSystem& game, int battler, bool yielded) {
  constexpr int kFallEffectWait = 10;
  auto& app = game.gameLibWork;
  if (FallsGrandly(game, battler)) {
    PlayEffectOn(game, fx::kGrandFall, battler, kFallEffectWait);
  } else {
    // The flag is still unset for the first fall and set for later ones, so only the first request
    // passes true here. It must therefore be set after the request.
    DoNotAwait(game, RequestEffectOn(game, fx::kEnemyFalls, battler, kFallEffectWait,
                                     !app.deathEfeReqFlg, app.btl_chr_area[battler]));
    if (yielded && !IsDungeonLastArea(game) && !IsTreasureBoxBattle(game))
      PlayEffectOn(game, CoinEffect(game, battler), battler, kFallEffectWait);
  }
  app.deathEfeReqFlg = true;
}

// Each of the kin goes through a whole ordinary fall, which comes back here. That ends because
// BtlDeathSet empties the hit points first, and HasHp then passes over those already felled.
void FellKinByRelic(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  if (HihouKoukaChk(game, relic::kKinFallTogether) == 0) return;
  for (int other : EnemyBattlers(game)) {
    if (!HasHp(game, other) ||
        app.btl_emy_no[EnemyOf(game, other)] != app.btl_emy_no[EnemyOf(game, battler)])
      continue;
    // Cleared before the call, since BtlDeathSet reads the revival flags to decide whether the
    // enemy keeps its place.
    app.btl_chr_flg[other] &= ~chr_flg::kComesBack;
    app.btl_chr_flg3[other] &= ~chr_flg3::kFullRevivalGranted;
    BtlDeathSet(game, other, knock_out::kOrdinary);
  }
}

void FellEnemy(gameSystem& game, int battler, int mode, bool comes_back) {
  auto& app = game.gameLibWork;
  if (mode != knock_out::kBare) {
    if (IsBtlPlayer(game, ActingBattler(game))) RewardKillingCard(game);
    DelayEnemiesByRelic(game);
  }
  ReleasePartyFrom(app, battler);
  // Has to come before the area data is deleted, because it looks up which enemy stands in the
  // aimed area.
  MoveAimOff(game, battler);
  app.btl_chr_flg[battler] |= chr_flg::kKnockedOut;
  app.btldeathTime[battler] = FallsGrandly(game, battler) ? kGrandDissolveFrames : kDissolveFrames;
  // Counts the enemies still standing, and a revival raises it again. The count of knock-outs
  // below is not taken back by a revival.
  --app.btl_emy_max;
  ++app.btl_emy_death_cnt;

  // Saved before the area may be given up below; BtlRevivalSet puts the enemy back here.
  app.btl_chr_death_area[battler] = app.btl_chr_area[battler];
  // Spoils are collected while the argument is worked out, so kNoReward skips them along with the
  // effects, and a doll never yields any. A grand fall still collects them, though it shows no
  // coins.
  if (mode != knock_out::kNoReward)
    PlayFallEffects(game, battler, !IsDoll(game, battler) && CollectSpoils(game, battler));
  if (!comes_back) {
    BtlEmyAreaDataDelete(game, battler);
    if (!IsRrevivalSkillUseBtl(game)) app.btl_chr_area[battler] = kNoArea;
  }
  FellKinByRelic(game, battler);
}

}  // namespace

// The battler must still be standing, because the counters move with each call and nothing here
// tests for an earlier fall.
void BtlDeathSet(gameSystem& game, int battler, int mode) {
  auto& app = game.gameLibWork;
  // Stays false for kBare, so such an enemy loses its area data even if it holds a revival.
  bool comes_back = false;
  if (mode != knock_out::kBare) {
    if (battler == ActingBattler(game)) InterruptAction(game, battler);
    comes_back = HasWayBack(app, battler);
    if (std::exchange(app.btl_chr_vector[battler], 0) != 0 && !IsEnemy(game, battler))
      ApplyModelScale(game, battler);
    // Removes the mark of an earlier fall. FellMember sets it anew further down, so this has to
    // come first.
    app.btl_chr_flg2[battler] &= ~chr_flg2::kRelicDeathBurst;
  }
  app.btl_chr_hp[battler] = app.btl_chr_hp_write[battler] = 0;
  BtlChangeParameterClear(game, battler, true);
  // A battler with a last action stays in the queue although it is counted as fallen below.
  // RejoinQueue allows for that when it is revived.
  if (!app.nonDeathFlg[battler]) BtlActQueTblIdxDelete(game, battler);
  if (mode == knock_out::kOrdinary) app.btl_chr_flg[battler] |= chr_flg::kFellThisAction;
  ++app.btl_chr_death;

  if (IsEnemy(game, battler)) {
    FellEnemy(game, battler, mode, comes_back);
  } else {
    FellMember(game, battler, comes_back);
  }
  // Rebuilt last, when the queue, the counters and any falls of kin are settled.
  if (!app.nonDeathFlg[battler]) BtlActOrderTblSet(game);
}

void ForgetDefaultTarget(gameSystem& game, int battler, int area_left) {
  auto& app = game.gameLibWork;
  // The default target is kept as an enemy number, not as a battler, hence the conversion. A
  // default on another enemy is left alone.
  if (app.com_set_selUse != EnemyOf(game, battler)) return;
  app.com_set_selUse = -1;
  app.com_set_area_check = area_left;
}

void MoveAimOff(gameSystem& game, int battler, int area_left) {
  auto& app = game.gameLibWork;
  ForgetDefaultTarget(game, battler, area_left);
  const int aimed = app.btl_cash_area_idx;
  // An aim at the party's side or at another enemy stays where it is.
  if (aimed < kFirstEnemyArea || aimed >= kAreaCount || BtlEmyAreaIdxGet(game, aimed) != battler)
    return;
  // A negative result means that there is no other target, and the aim is then left unchanged.
  const int next = BtlChangeDeathTarget(game, battler, retarget::kFirst);
  if (next >= 0)
    app.precedingSelectTarget = app.area_check = app.btl_cash_area_idx = app.btl_chr_area[next];
}

bool BtlChrChk(gameSystem& game, int battler, int character) {
  return IsBtlChara(game, battler, character);
}

// FellEnemy asks this before it gives up a fallen enemy's area.
bool IsRrevivalSkillUseBtl(gameSystem& game) {
  return IsListed(GDAT::revivalSkillUseEmyGroup, game.gameLibWork.scr_hensu[var::kMonsterGroup]);
}

bool IsReraysSkillUseBtl(gameSystem& game) {
  return IsListed(GDAT::reraysSkillUseEmyGroup, game.gameLibWork.scr_hensu[var::kMonsterGroup]);
}

int BtlEmyExpRateGet(int) { return 0; }
int BtlEmySpGet(int) { return 0; }
bool IsBtlEnemyTakarabako(int) { return false; }
void BtlEmyDropItemSet(int) {}
int SoubiChrIdxGet(int) { return -1; }

}  // namespace cathedrion
