/*
 * Decides what an enemy will do next and stores it as its plan. A scripted move comes first;
 * otherwise the first fitting behaviour record gives a fixed skill or a row of chances, whose
 * command leads to an attack, an escape or a skill slot. The choice travels through `btlAction`
 * and `selectSkillIdx` and is copied into `btl_emy_act_keep` before the turn view restores them.
 * Planning also advances use counts, the skill rotation and the follow-up flag, so planning again
 * can give another result.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/flow/battle_kind.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/clear.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/enemy/behaviour_table.h"
#include "battle/flow/enemy/events.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/damage/calculation.h"
#include "data/behaviour_tables.h"
#include "data/card_tables.h"
#include "data/monster_tables.h"
#include "data/table_types.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// The commands of `btl_emy_act_tbl`. Those past the last are rotations over every slot.
namespace enemy_command {
constexpr int kAttack = 0;
constexpr int kEscape = 1;
constexpr int kRandomSkill = 2;
// Commands 3 to 7 name slots 0 to 4 directly.
constexpr int kFirstSlot = 3;
constexpr int kLastSlot = 7;
constexpr int kShortRotation = 9;
constexpr int kWindUp = 10;
}  // namespace enemy_command

constexpr int kWindUpSlot = 3;
constexpr int kFollowUpSlot = 4;

int CommandAt(int action_row, int pair_index) {
  return GDAT::btl_emy_act_tbl[action_row][pair_index].code;
}

// Each pair draws its own number, and the first pair stands in when none passes.
int RollChoice(gameSystem& game, std::span<const GDAT::ChanceChoice> pairs) {
  // The chances are not cumulative. With two pairs of 30 each, the second is reached in 70 of 100
  // cases and passes in 21; the first gets its own 30 and the 49 in which both fail.
  for (int at = 0; at < std::ssize(pairs); ++at) {
    if (pairs[at].chance > srnd(game) % 100) return at;
  }
  return 0;
}

int RollActionPair(gameSystem& game, int action_row) {
  return RollChoice(game, GDAT::btl_emy_act_tbl[action_row]);
}

int RollSkillSlot(gameSystem& game, int enemy) {
  // Ten equally weighted entries: slot 0 has 40 percent, slots 1 and 2 have 20 each, and slots 3
  // and 4 have 10 each.
  static constexpr std::array kSlotByRoll{1, 1, 2, 2, 3, 4, 0, 0, 0, 0};
  const int slot = kSlotByRoll[srnd(game) % kSlotByRoll.size()];
  // List numbers start at 1. The caller `BtlEmyUseSkillSet` turns away 0, which would give an
  // index of -1 here.
  const int list = game.gameLibWork.monster_dat_tbl[enemy][monster_column::kSkillList] - 1;
  return GDAT::monster_skill_tbl[list][slot] < NamedSkillCount() ? slot : 0;
}

int ChooseSkillSlot(gameSystem& game, int enemy, int action_row, int pair_index) {
  auto& app = game.gameLibWork;
  // A follow-up that is due goes before any command, and reading the flag clears it, so it is used
  // once. The row and pair are not looked at in this case.
  if (std::exchange(app.skill_fore_use_flg[enemy], 0) != 0) return kFollowUpSlot;

  const int command = CommandAt(action_row, pair_index);
  if (command <= enemy_command::kRandomSkill) return RollSkillSlot(game, enemy);
  if (command <= enemy_command::kLastSlot) return command - enemy_command::kFirstSlot;
  if (command == enemy_command::kWindUp) {
    // The wind-up uses slot 3 now and makes the next choice slot 4, whatever command that choice
    // would have drawn.
    app.skill_fore_use_flg[enemy] = 1;
    return kWindUpSlot;
  }
  // The short rotation leaves out the last slot. Both kinds of rotation move the same cursor.
  const int length =
      command == enemy_command::kShortRotation ? kEnemySkillSlots - 1 : kEnemySkillSlots;
  int8_t& cursor = app.btl_emy_skl_tbl_no[enemy];
  const int slot = cursor++;
  if (cursor >= length) cursor = 0;
  return slot;
}

std::optional<BehaviourRecord> ChooseRecord(gameSystem& game, int battler) {
  const int enemy = EnemyOf(game, battler);
  const auto records = BehaviourOf(game, enemy);
  for (int index = 0; index < std::ssize(records); ++index) {
    const BehaviourRecord& record = records[index];
    int8_t& uses = game.gameLibWork.btl_emy_ev_cnt[enemy][index];
    // A limit of 0 means no limit, and such uses are not counted.
    if (record.use_limit > 0 && uses >= record.use_limit) continue;
    // Scripted moves, with action 103, are passed over here because `ChooseEvent` has already
    // tried them.
    if (record.action > behaviour_action::kLastActionRow &&
        record.action != behaviour_action::kFixedSkill)
      continue;
    if (!PlanConditionHolds(game, battler, record) ||
        !BtlEmyAdditionalConditionCheck(game, record.extra_condition))
      continue;
    // The first record that fits wins, so their order is their priority. The use is counted when
    // the record is chosen, not when the action is carried out.
    if (record.use_limit > 0) ++uses;
    return record;
  }
  return std::nullopt;
}

int SkillUnlessSealed(gameSystem& game, int battler) {
  return game.gameLibWork.btl_chr_stat[battler] & ailment::kSealed ? battle_action::kEnemyAttack
                                                                   : battle_action::kSkill;
}

void RollAction(gameSystem& game, int battler, int action_row) {
  auto& app = game.gameLibWork;
  const int pair_index = RollActionPair(game, action_row);
  const int command = CommandAt(action_row, pair_index);
  // `BtlEmyActionSet` has already put the plain attack in `btlAction`, so nothing is left to do.
  if (command == enemy_command::kAttack) return;
  // When fleeing is barred or the enemy acts out of turn, the command falls through to the skill
  // branch, where `ChooseSkillSlot` treats it like a random skill.
  if (command == enemy_command::kEscape && !IsBtlEmyEscapeKinsi(game) && !app.isActOver) {
    app.btlAction = battle_action::kEscape;
    return;
  }
  app.btlAction = SkillUnlessSealed(game, battler);
  if (app.btlAction == battle_action::kSkill)
    BtlEmyUseSkillSet(game, EnemyOf(game, battler), action_row, pair_index);
}

// True when a scripted move fires, which is then the action in hand.
bool ChooseEvent(gameSystem& game, int enemy) {
  auto& app = game.gameLibWork;
  app.emyThinkChr = enemy;
  // Cleared before the search so that `SpendPlannedEvent` cannot charge the event of an earlier
  // plan.
  app.planned_event[enemy] = kNoEnemyEvent;
  if (BtlEmyEventChk(game, enemy) == kNoEnemyEvent) return false;
  app.planned_event[enemy] = app.emyThinkNo / kBehaviourRecordSize;
  app.btlAction = battle_action::kSkill;
  app.selectSkillIdx = BehaviourOf(game, enemy)[app.planned_event[enemy]].skill;
  return true;
}

}  // namespace

void BtlEmyKeepActionSet(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  const int enemy = EnemyOf(game, battler);
  // Has to live until the plan is filled in below, since its end restores `btlAction` and
  // `selectSkillIdx`.
  const NextTurnView next_turn(game, battler);
  // A scripted move already brings its skill, so both the ordinary choice and the target step are
  // skipped.
  if (!ChooseEvent(game, enemy)) {
    BtlEmyActionSet(game, battler);
    BtlEmyActonChk(game, battler, false);
  }

  const int skill = app.selectSkillIdx;
  auto& plan = app.btl_emy_act_keep[enemy];
  plan[enemy_plan::kAction] = app.btlAction;
  plan[enemy_plan::kSkill] = skill;
  if (IsBtlSkillMultiAttackType(skill))
    plan[enemy_plan::kHits] =
        SklKougekiKaisuuGet(game, skill, 0, battler, 0, false, false, -1, false);
  plan[enemy_plan::kDamage] = GetBtlEmyKeepDamage(game, battler);
  if (RowOf(skill).target == card_target::kSide) app.isAllAtkSet = true;
}

void ClearEnemyBehaviour(gameSystem& game, int enemy) {
  auto& app = game.gameLibWork;
  ClearEntry(enemy, app.btl_emy_skl_tbl_no, app.skill_fore_use_flg);
  ClearEnemyEvents(game, enemy);
}

void BtlEmyKeepActionResetAll(gameSystem& game) {
  for (int battler : EnemyBattlers(game)) {
    if (game.gameLibWork.btl_chr_hp_write[battler] > 0) BtlEmyKeepActionDamageReset(game, battler);
  }
}

void BtlEmyActionSet(gameSystem& game, int battler) {
  constexpr int kFleeChance = 60;
  auto& app = game.gameLibWork;
  const int enemy = EnemyOf(game, battler);
  // Set first as the fallback: each later return that picks nothing else, and an action value
  // outside the table, leaves the plain attack.
  app.btlAction = battle_action::kEnemyAttack;
  if (IsDoll(game, battler) || IsBtlBerserkerMode(game, battler)) return;
  // Comes after the doll and berserk test, so a follow-up owed by such an enemy stays due. The two
  // zeros are placeholders, as the pending flag decides the slot.
  if (app.skill_fore_use_flg[enemy] != 0) {
    app.btlAction = battle_action::kSkill;
    BtlEmyUseSkillSet(game, enemy, 0, 0);
    return;
  }
  if ((app.btl_chr_flg2[battler] & chr_flg2::kReadyToFlee) && srnd(game) % 100 < kFleeChance &&
      app.normalBtlMode) {
    app.btlAction = battle_action::kEscape;
    return;
  }

  const auto record = ChooseRecord(game, battler);
  if (!record) return;
  if (record->action == behaviour_action::kFixedSkill) {
    app.btlAction = SkillUnlessSealed(game, battler);
    app.selectSkillIdx = app.btl_chr_skill[battler] = record->skill;
  } else if (record->action >= 0 && record->action < std::ssize(GDAT::btl_emy_act_tbl)) {
    RollAction(game, battler, record->action);
  }
}

int DrawTargetKind(gameSystem& game, int target_row) {
  if (target_row < 0 || target_row >= std::ssize(GDAT::btl_emy_tag_thk_tbl)) return 0;
  const auto& pairs = GDAT::btl_emy_tag_thk_tbl[target_row];
  // `RollChoice` returns 0 even for an empty row, which would then be read out of bounds.
  if (pairs.empty()) return 0;
  return pairs[RollChoice(game, pairs)].code;
}

void BtlEmyTargetKindSet(gameSystem& game, int enemy) {
  const int target_row = TargetRowOf(game, enemy);
  if (target_row < 0) return;
  game.gameLibWork.btl_emy_tag_thk[enemy] = DrawTargetKind(game, target_row);
}

void BtlEmyTargetKindTurnChk(gameSystem& game, int battler) {
  constexpr int kRedrawTurns = 3;
  const int enemy = EnemyOf(game, battler);
  if (game.gameLibWork.btl_chr_turn[battler] % kRedrawTurns != 0) return;
  // Row 0 keeps the kind it has, and -1, for a behaviour row outside the table, fails the same
  // test.
  if (TargetRowOf(game, enemy) > 0) BtlEmyTargetKindSet(game, enemy);
}

int BtlEmyUseSkillSet(gameSystem& game, int enemy, int action_row, int pair_index) {
  auto& app = game.gameLibWork;
  if (app.monster_dat_tbl[enemy][monster_column::kSkillList] == 0) return 0;
  int length = 0;
  for (int skill : app.btl_emy_skill[enemy]) {
    // Gaps are closed up, so a slot counts the skills that remain: with a skill, a gap and a
    // second skill, slot 1 is the second skill, and slot 2 lies past the end and falls back to the
    // first.
    if (skill != kNoEnemySkill) app.have_item_list[length++] = skill;
  }
  // A list of gaps only has no entry to fall back on: the enemy keeps its choice, as one without
  // a list does, rather than take whatever the shared list held before.
  if (length == 0) return 0;
  app.have_item_list_max = length;

  const int slot = ChooseSkillSlot(game, enemy, action_row, pair_index);
  app.selectSkillIdx = app.btl_chr_skill[app.btl_ply_max + enemy] =
      app.have_item_list[slot < length ? slot : 0];
  // The result is 0 on every path; the chosen skill is passed on in `selectSkillIdx` and
  // `btl_chr_skill`.
  return 0;
}

bool BtlEmyAdditionalConditionCheck(gameSystem& game, int condition) {
  constexpr int kActorAiling = 1;
  constexpr int kPartyNotFrail = 2;
  const auto& app = game.gameLibWork;
  if (condition == kActorAiling) {
    // Looks at the battler whose turn it is, which need not be the enemy being planned for. One
    // lowered parameter is enough.
    const int actor = ActingBattler(game);
    return std::ranges::min(ParameterChanges(game, actor)) < 0 ||
           (app.btl_chr_stat[actor] & (ailment::kPoison | ailment::kParalysed | ailment::kFrozen));
  }
  if (condition == kPartyNotFrail) {
    return std::ranges::any_of(PartyBattlers(game),
                               [&](int member) { return app.btl_chr_hp_max[member] != 1; });
  }
  // Any other code, 0 included, adds no condition.
  return true;
}

bool IsBtlBerserkerMode(gameSystem& game, int battler) {
  return game.gameLibWork.btl_chr_flg2[battler] & chr_flg2::kBerserk;
}

bool IsBtlEmyEscapeKinsi(gameSystem& game) {
  return !game.gameLibWork.normalBtlMode || IsTreasureBoxBattle(game);
}

int BtlEmyRandomLvGet(gameSystem& game) {
  static constexpr std::array kCumulativeChances{70, 90, 97, 100};
  // Finds the first bound above the roll: 0 to 69 gives no extra level, 70 to 89 one, 90 to 96
  // two, and 97 to 99 three.
  return std::ranges::upper_bound(kCumulativeChances, srnd(game) % 100) -
         kCumulativeChances.begin();
}

bool IsBtlEmyKeepSet(gameSystem& game, int monster) {
  const auto& app = game.gameLibWork;
  // Only the first `mst_no_keep_tbl_idx` entries are in use; the rest of the array must not be
  // matched.
  return IsListed(std::span(app.mst_no_keep_tbl).first(app.mst_no_keep_tbl_idx), monster);
}

float BtlEmyAreaScoreGet(int monster) {
  switch (GDAT::monster_dat_tbl2[monster].size) {
    case size_class::kTwoRows: return 1.5f;
    case size_class::kWholeSide: return 9.0f;
    case size_class::kWide:
    case size_class::kThreeRows: return 2.0f;
    default: return 1.0f;
  }
}

bool otameshi_group_chk(gameSystem& game) {
  constexpr int kFirstTrialGroup = 100;
  constexpr int kLastTrialGroup = 110;
  const int group = game.gameLibWork.scr_hensu[var::kMonsterGroup];
  return (group >= kFirstTrialGroup && group <= kLastTrialGroup) || IsTreasureBoxBattle(game);
}

}  // namespace cathedrion
