/*
 * Carries a prepared card from its announcement to its effect on the targets. BtlSkillUseDataSet
 * stores the actor's card and area; BtlSkillActionDataSet then sets up once, waits out the
 * opening, finds targets, settles a gamble and requests effects. It leaves btl_pha at kAction,
 * where BtlActionSkill waits for the watched effect and serves the target table, or at
 * kAfterAction when the card fails. The steps share gameLibWork: selectSkillIdx is the card in
 * use, btl_tag_set_tbl its targets, battle_efe_idx the watched effect slot and tobaku_hit_flg the
 * last gamble.
 */
#include "battle/skills/action/sequence.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/ally_call.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/presentation.h"
#include "battle/skills/action/multi_hit.h"
#include "battle/skills/action/predicates.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/on_hit/on_hit.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "data/monster_look_tables.h"
#include "data/table_types.h"
#include "economy/achievements.h"
#include "economy/gacha/stickers.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "effects/requests.h"
#include "engine/base/math.h"
#include "menus/items/descriptions.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kEvenOdds = 500;  // per mille
// Added for each further target, so three different targets start at 0, 10 and 20.
constexpr int kTargetStagger = 10;
// Head start of the jackpot effect: the card's own effects are delayed by this much.
constexpr int kJackpotFrames = 40;
constexpr int kHurriedMessageFrames = 30;
constexpr int kFirstSkillEffect = 5100;  // + card

// Parameters that mark a skill as magic.
constexpr int kMagicParam1 = 59;
constexpr int kMagicParam2 = -9;

// Swaps in the card named by param3 when one battler is left alive on the enemy side. The actor's
// target area becomes its own area, so this has to run before area_check is read. btl_chr_skill
// keeps the card that was prepared.
void UseOtherSkillWhenAlone(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto& row = RowInUse(game);
  if (row.effect_b != effect::kSelfWhenAlone || BtlLivingCountGet(game, living::kEnemySide) != 1 ||
      !IsCard(row.param3)) {
    return;
  }
  const int actor = ActingBattler(game);
  app.selectSkillIdx = row.param3;
  app.btl_chr_skill_tag[actor] = app.btl_chr_area[actor];
}

void StartOpeningMotion(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  const int motion = GDAT::skl_hatudou_motion_type[app.selectSkillIdx];
  if (IsEnemy(game, actor)) {
    const int enemy = EnemyOf(game, actor);
    if (motion == card_motion::kMagic) BtlEmyAnimationSet(game, enemy, enemy_motion::kMagic, 0, 0);
    if (motion == card_motion::kAttack) {
      BtlEmyAnimationSet(game, enemy, GDAT::btlEmyBSkillMotion[app.btl_chr_img_no[actor]], 0, 0);
    }
  } else if (motion == card_motion::kMagic || !IsBtlEffectDrawOk(game)) {
    BtlPlyAnimationSet(game, actor, party_motion::kMagic, 0, 0);
  } else if (motion == card_motion::kAttack) {
    BtlPlyAnimationSet(game, actor, party_motion::kAttack, 0, 0);
  }
}

void AnnounceSkill(gameSystem& game) {
  auto& app = game.gameLibWork;
  const std::u16string name = GetSkillName(app.selectSkillIdx);
  // An idling battler gets a full sentence with its name instead of a skill name, and
  // isSkillNameReq stays untouched.
  if (RowInUse(game).effect_b == effect::kIdle) {
    ShowMessage(game, BtlChrNameGet(game, ActingBattler(game)) + u"は" + get_pname_chg(game, name),
                {}, IsBtlEffectDrawOk(game) ? kMessageFrames : kHurriedMessageFrames);
  } else {
    ShowMessage(game, name);
    app.isSkillNameReq = true;
  }
  // BtlSkillActionInit has already replaced btl_com_dat with the result of BtlSkillModeGet, so
  // kCard means a magic card here, not just any card.
  if (app.btl_com_dat == command_kind::kCard) app.btl_skl_msg_flg = true;
}

// False while the opening still takes time.
bool StepOpeningWait(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool shown = IsBtlEffectDrawOk(game);
  if (!IsHatudouEffectWait(game, app.btl_chr_skill[ActingBattler(game)])) {
    if (shown) app.btlCountTime = 0;
    return true;
  }
  if (app.btlCountTime == 0) return true;
  // The step is cut to a whole number and doubled while effects are hidden: from 5 at a speed of
  // 1.5, one call leaves 4 when shown and 2 when hidden. The stored time stops at 0, and the call
  // that reaches or passes 0 already ends the wait.
  const auto left =
      static_cast<int16_t>(app.btlCountTime - static_cast<int>(game.ply_speed * (shown ? 1 : 2)));
  app.btlCountTime = std::max<int16_t>(left, 0);
  return left <= 0;
}

void FindTargets(gameSystem& game) {
  auto& app = game.gameLibWork;
  BtlTargetReset(game);
  BtlTargetSetRange(game, app.area_check,
                    skillTargetGet(game, app.selectSkillIdx, ActingBattler(game)), true);
  const std::vector<int> targets = TargetsOfAction(game);
  // Attack_Target becomes the first entry that can take the card, while entries that cannot stay
  // in the table. With kNoBattler the caller fails the card, unless its effect_a is
  // kNeedsNoTarget.
  const auto first =
      std::ranges::find_if(targets, [&](int target) { return !IsBtlSkillNotTarget(game, target); });
  app.Attack_Target = first == targets.end() ? kNoBattler : *first;
}

void GambleForCard(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto& row = RowInUse(game);
  const bool tosses = row.effect_b == effect::kGamble && row.param3 != card_mark::kVariantB;
  if (!tosses && row.effect_a != effect::kSureGamble) return;
  RollGamble(game, app.btl_chr_flg3[ActingBattler(game)] & chr_flg3::kGamblesSucceed);
  // A loss resets the streak and reports nothing: from zero, win, win, loss, win reports 1, 2 and
  // 1.
  app.tobaku_hit_mission_cnt = app.tobaku_hit_flg ? app.tobaku_hit_mission_cnt + 1 : 0;
  if (app.tobaku_hit_flg) {
    PanelMissionCounterSet(game, mission::kGambleStreak, app.tobaku_hit_mission_cnt);
  }
}

void RequestSkillEffect(gameSystem& game, int effect_no, int target, int delay, int layer) {
  auto& app = game.gameLibWork;
  // Read from what BtlEffectWaitSet stored. Just a target without a wait gets the sound, so the
  // staggered copies of one effect do not repeat it.
  const int wait = app.btl_req_wait_time[target];
  // The anchor has to be set before the request, because RequestEffectBetween reads efe_pos.
  efe_pos_set(game, target, 0);
  const int slot = RequestEffectBetween(game, effect_no, ActingBattler(game), target, delay + wait,
                                        layer, wait == 0);
  // A request without a slot leaves the previous one in place, so IsBtlEffectDrawEnd keeps
  // watching an effect that did start.
  if (slot != -1) app.battle_efe_idx = slot;
}

void RequestSkillEffects(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int card = app.selectSkillIdx;
  const auto& row = RowOf(card);
  const bool jackpot = row.effect_a == effect::kGambleHits && app.tobaku_hit_flg;
  if (jackpot) app.coinEfeWait = kJackpotFrames;
  // Card 12, for example, plays effect 5112 unless it won a jackpot.
  const int effect_no = jackpot ? fx::kJackpotHits : kFirstSkillEffect + card;
  // A kGambleSide card was rolled while its targets were being found, so the flag already belongs
  // to this card. A loss drops the area layer.
  const int layer = row.effect_a == effect::kGambleSide && !app.tobaku_hit_flg ? 0 : app.area_check;
  if (HasAnyEffect(card, {effect::kStrikeOnUnplayableDraw, effect::kStrikeAndEndTurn}) &&
      app.tag_set_idx_max > 0) {
    // Overwriting the first entry before the loops below puts the actor in the place of the first
    // target. The change stays in the table for BtlActionSkill.
    app.btl_tag_set_tbl[0] = ActingBattler(game);
  }
  if (row.effect_a != effect::kNeedsNoTarget) BtlEffectWaitSet(game);

  app.battle_efe_idx = -1;
  for (const int target : TargetsOfAction(game)) {
    RequestSkillEffect(game, effect_no, target, app.coinEfeWait, layer);
    // The coin effect is requested for one target, without the delay that the card's own effect
    // got. coinEfeFlg keeps later targets from repeating it.
    if (app.coinEfeWait <= 0 || app.coinEfeFlg) continue;
    RequestSkillEffect(game, fx::kJackpot, target, 0, layer);
    app.coinEfeFlg = true;
  }
}

void ShowSkill(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto& row = RowInUse(game);
  if (row.effect_b == effect::kGamble || row.effect_a == effect::kSureGamble) {
    draw_2d_req(game, app.tobaku_hit_flg ? fx::kGambleWon : fx::kGambleLost,
                game.screen_ofx + kScreenWidth / 2, game.screen_ofy + kScreenHeight / 2, 2000, 0,
                true, 0, 0, 0, 0);
    app.coinEfeWait = 0;
  }
  if (!IsNonEffectSkill(app.selectSkillIdx)) RequestSkillEffects(game);
  app.efe_ofs_pos[0] = 0;
}

// True when the entry named a battler that had not been served yet.
bool ApplyToEntry(gameSystem& game, int entry) {
  auto& app = game.gameLibWork;
  const int target = app.btl_tag_set_tbl[entry];
  // The marks are kept per battler, not per entry, so a later entry naming a battler already
  // marked is skipped.
  if (target == kNoBattler || app.btlSkillKoukaChk[target]) return false;
  app.Attack_Target = target;
  BtlSkillKoukaSet(game, target);
  // The effect may have rewritten the table.
  if (const int served = app.btl_tag_set_tbl[entry]; served != kNoBattler) {
    app.btlSkillKoukaChk[served] = true;
  }
  return true;
}

}  // namespace

void BtlSkillActionDataSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  BtlSkillActionInit(game);
  if (!StepOpeningWait(game)) return;

  app.btl_pha = BattleStep::kAction;
  // A card that hits once per mana would have no hits to deal, so it fails. BtlSkillHatudouMissEnd
  // replaces the kAction set just above, and the action step is skipped.
  if (HasEffect(app.selectSkillIdx, effect::kHitsPerMana) && app.keep_mana == 0) {
    BtlSkillHatudouMissEnd(game);
    ShowMessage(game, GetSkillName(app.selectSkillIdx), u"の発動に失敗した");
    return;
  }
  // Placed after the mana check and before the target search: a card that fails for lack of mana
  // is not counted, one that finds no target still can be.
  BtlSkillUseCountAdd(game);
  FindTargets(game);
  if (app.Attack_Target == kNoBattler && RowInUse(game).effect_a != effect::kNeedsNoTarget) {
    BtlSkillHatudouMissEnd(game);
    ShowSecondMessage(game, u"対象が見つかりませんでした・・・");
    return;
  }

  app.isRandSkillAtari = false;
  // The outcome has to be known before ShowSkill, which chooses effects by tobaku_hit_flg.
  GambleForCard(game);
  if (IsBtlEffectDrawOk(game)) ShowSkill(game);
  BtlMultiAttackSkillCtrl(game);
  BtlNakamaYobuCtrl(game);
  if (!IsEnemy(game, ActingBattler(game))) app.other_flg |= action_bit::kSkillAnnounced;
  app.skill_act_flg = true;
}

void BtlSkillActionInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The set-up step is called once per frame while the opening lasts. Without this guard each call
  // would restart the motion and the message.
  if (app.BtlSkillActionDataSetFlg) return;
  const int actor = ActingBattler(game);
  app.BtlSkillActionDataSetFlg = true;
  app.selBtl = battle_command::kFirstHandSlot;
  app.btlAction = battle_action::kSkill;
  app.selectSkillIdx = app.btl_chr_skill[actor];
  // Must stand between choosing the card and deriving anything from it: the command kind, the
  // motion, the area and the name below all belong to the card that is finally used.
  UseOtherSkillWhenAlone(game);
  app.btl_com_dat = BtlSkillModeGet(app.selectSkillIdx);
  app.main_koudou_data[0][kept_command::kCommand] = battle_command::kFirstHandSlot;
  if (app.isBtlCardUse && IsAttackCard(app.selectSkillIdx)) app.isNonAtkBtlCardUse = false;

  BtlEffectRequestInit(game, actor);
  StartOpeningMotion(game);
  app.area_check = app.btl_chr_skill_tag[actor];
  app.btlCountTime = 0;
  app.btl_moji_flg |= battle_message::kSkillName;
  AnnounceSkill(game);
}

void BtlActionSkill(gameSystem& game) {
  auto& app = game.gameLibWork;
  if ((app.btl_moji_flg & (battle_message::kCallFailed | battle_message::kAllyCalled)) ||
      !IsBtlEffectDrawEnd(game)) {
    return;
  }
  // Forgets the finished effect, so that the check after the loops sees just what is requested
  // from here on.
  app.battle_efe_idx = -1;
  app.btlSkillKoukaChk.fill(false);

  bool applied = false;
  if (IsTargetCheckFromBehind(game)) {
    for (int entry = app.tag_set_idx_max - 1; entry >= 0; --entry) {
      applied |= ApplyToEntry(game, entry);
    }
  } else {
    // The bitwise form matters: a short-circuiting "or" would stop serving entries after the first
    // success. The bound is read again on each turn, so entries appended by an effect are served
    // in the same pass.
    for (int entry = 0; entry < app.tag_set_idx_max; ++entry) applied |= ApplyToEntry(game, entry);
  }
  if (!applied && IsBtlEffectDrawEnd(game)) app.btl_pha = BattleStep::kAfterAction;
  // Targets that fell before the card reached them are passed over without ending the action;
  // left at this step, the same pass would come round in every frame and the battle would hang.
  if (applied && app.btl_pha == BattleStep::kAction && app.btlAction != battle_action::kDrain) {
    app.btl_pha = BattleStep::kAfterAction;
  }

  // A drain keeps its own step but counts as ended here, so a card with kCountsUse is counted for
  // it as well.
  const bool ended =
      app.btl_pha == BattleStep::kAfterAction || app.btlAction == battle_action::kDrain;
  if (ended && HasEffect(app.selectSkillIdx, effect::kCountsUse)) {
    app.oneChkKoukaFlg = true;
    ++app.skl_count[ActingBattler(game)];
  }
}

void RollGamble(gameSystem& game, bool certain) {
  auto& app = game.gameLibWork;
  // Either flag promises one sure win and is used up by this roll, even if the caller had already
  // asked for certainty.
  if (app.tobaku_hicchuu || app.tobaku_h_hicchuu) {
    app.tobaku_hicchuu = false;
    app.tobaku_h_hicchuu = false;
    certain = true;
  }
  app.tobaku_hit_flg = certain;
  if (certain) return;
  // In per mille. With tobaku_up_num 5, a relic value of 10 and a sticker value of 20 the chance
  // is 500 + 150 + 20 = 670, so draws from 0 to 669 win.
  const int chance = kEvenOdds +
                     10 * (app.tobaku_up_num + HihouKoukaChk(game, relic::kBetterGambles, true)) +
                     GetStickerData(game, sticker::kGambleOdds);
  app.tobaku_hit_flg = srnd(game) % 1000 < chance;
  // With this relic a loss stores a sure win, which the next call takes up at its top.
  if (!app.tobaku_hit_flg && HihouKoukaChk(game, relic::kSureGambleAfterLoss, true) != 0) {
    app.tobaku_h_hicchuu = true;
  }
}

int RequestEffectBetween(gameSystem& game, int effect_no, int from, int to, int wait, int layer,
                         bool with_sound) {
  auto& app = game.gameLibWork;
  const engine::Vec3 origin = tag_pos_vec_get(game, from, 0);
  const engine::Vec3 goal = tag_pos_vec_get(game, to, 0);
  const auto [x, y, z] = app.efe_pos;
  return effect_request_sub(game, effect_no, x, y, z, to + 1, wait, 1.0f, 0, origin, goal, layer,
                            with_sound);
}

// The first matching test decides, so their order is part of the rule: a row of kind kPhysical
// whose effect_b is kMagic still counts as magic. A card that matches no test is magic, unless
// IsIllegalButuriSkillType names it.
int BtlSkillModeGet(int card) {
  constexpr int kMagic = command_kind::kCard;
  constexpr int kPhysical = command_kind::kSecondCardForm;
  const auto& row = RowOrBlank(card);
  if (row.effect_b == effect::kMagic || row.param2 == kMagicParam2 || row.param1 == kMagicParam1) {
    return kMagic;
  }
  if (row.kind == card_kind::kMagicHits || row.kind == card_kind::kRandomMagicHits) return kMagic;
  if (IsBtlSkillMultiAttackType(card) || row.kind == card_kind::kPhysical) return kPhysical;
  if (row.magic == 0 && (IsSupportTypeSkill(card) || IsNonDamageTypeSkill(card))) return kPhysical;
  if (row.effect_b == effect::kNotMagic || row.effect_b == effect::kPhysical) return kPhysical;
  return IsIllegalButuriSkillType(card) ? kPhysical : kMagic;
}

bool IsHatudouEffectWait(gameSystem& game, int card) {
  return (IsSkillTypeMagic(card) || IsEnemy(game, ActingBattler(game))) &&
         !IsBtlEffectWaitNonSkill(card);
}

bool IsBtlEffectWaitNonSkill(int card) { return IsListed(GDAT::nonWaitSkillTbl, card); }

bool IsNonEffectSkill(int card) { return IsListed(GDAT::nonEffectSkillTbl, card); }

// Must run before the effects are requested. A battler listed twice keeps its first wait and takes
// no extra step: targets 3, 3, 4 get 0 for battler 3 and 10 for battler 4. While effects are
// hidden the stored waits stay as they were.
void BtlEffectWaitSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!IsBtlEffectDrawOk(game)) return;
  app.btl_req_wait_time_chk.fill(false);
  int wait = 0;
  for (const int target : TargetsOfAction(game)) {
    if (std::exchange(app.btl_req_wait_time_chk[target], true)) continue;
    app.btl_req_wait_time[target] = wait;
    wait += kTargetStagger;
  }
}

void BtlEffectWaitClear(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.btl_req_wait_time.fill(0);
}

// Slot -1 means that nothing is being watched; an effect number of -1 in the slot means that the
// effect there is over.
bool IsBtlEffectDrawEnd(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.battle_efe_idx == -1 ||
         game.shared_data.efe_buff_data_efe_no[app.battle_efe_idx] == -1;
}

bool IsBtlSkillNotTarget(gameSystem& game, int target) {
  auto& app = game.gameLibWork;
  const int kind = RowInUse(game).effect_a;
  // Reviving cards must be able to reach the fallen, so they refuse dolls instead of battlers
  // without HP.
  return kind == effect::kRevive || kind == effect::kReviveOrRestore ? IsDoll(game, target)
                                                                     : app.btl_chr_hp[target] < 1;
}

bool IsTargetCheckFromBehind(gameSystem& game) {
  auto& app = game.gameLibWork;
  return skillTargetGet(game, app.selectSkillIdx, ActingBattler(game)) != card_target::kOne &&
         HasEffect(app.selectSkillIdx, effect::kPush);
}

void BtlSkillUseCountAdd(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Actions by battlers other than members and repeated actions do not count.
  if (IsBtlSkillSelect(game) && IsMember(game, ActingBattler(game)) && !app.repeat_flg) {
    Update_Counter(game, var::kCardsUsed, 1);
  }
}

// Fills in what BtlSkillActionInit later reads back: the actor's card and its area. The kCard set
// here is provisional, since the start of the action derives the command kind again from the card.
void BtlSkillUseDataSet(gameSystem& game, int entry, int area) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  const int card = app.have_item_list[entry];
  app.btl_com_dat = command_kind::kCard;
  app.k_skl_idx = card;
  app.selectSkillIdx = card;
  app.btl_chr_flg[actor] |= chr_flg::kActionFixed;
  app.btl_chr_skill[actor] = card;
  app.btl_chr_skill_tag[actor] = area;
}

bool IsSkillHatudouMiss() { return false; }

// Sets skill_act_flg just as a successful start does, and tells the two apart by
// isSkillActionMiss. Moving to kAfterAction keeps BtlActionSkill from serving targets.
void BtlSkillHatudouMissEnd(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.attack_hit_flg = false;
  app.btl_pha = BattleStep::kAfterAction;
  app.skill_act_flg = true;
  app.isSkillActionMiss = true;
}

void BtlSkillExpAdd(int, int) {}

void UseSkillCountAdd(int, int, int) {}

}  // namespace cathedrion
