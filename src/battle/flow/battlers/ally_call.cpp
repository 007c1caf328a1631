/*
 * Brings another enemy into the battle when an enemy uses a calling skill. BtlNakamaYobuCtrl first
 * describes the call and looks for a free area and slot; failing either, it reports that and
 * creates no battler. Otherwise it works out the values, builds the battler, then gives it a name,
 * looks and a place to come from before announcing it. Records pass through monster_dat_tbl_uni,
 * which holds the one assembled last, so a call that is neither a copy nor looked up in the table
 * depends on what was put there before.
 */
#include "battle/flow/battlers/ally_call.h"

#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/enemy_values.h"
#include "battle/flow/battlers/monster_file.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/party.h"
#include "battle/flow/battlers/placement.h"
#include "battle/flow/clear.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/phases.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/status_bits.h"
#include "battle/hud/messages.h"
#include "battle/skills/effect_kinds.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/model_slots.h"
#include "data/behaviour_tables.h"
#include "data/monster_tables.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/text.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Values of a calling skill's power. Any other calls the record that was last assembled.
constexpr int kCallsCopy = 0;
constexpr int kCallsByTable = 2;
constexpr int kCallFrames = 90;

// Copying and splitting are separate: the skill's power decides the first, its effect kind the
// second.
struct Call {
  int caller;     // battler
  bool is_copy;   // of the caller
  bool is_split;  // it comes out of the caller instead of walking in
  int monster = 0;
  MonsterRecord record{};
};

Call DescribeCall(gameSystem& game, int skill) {
  auto& app = game.gameLibWork;
  Call call{ActingBattler(game), RowOf(skill).power == kCallsCopy,
            RowOf(skill).effect_a == effect::kCallAlly};
  const int caller_enemy = EnemyOf(game, call.caller);
  if (call.is_copy) {
    call.monster = app.btl_emy_no[caller_enemy];
    call.record = app.monster_dat_tbl[caller_enemy];
    return call;
  }
  if (RowOf(skill).power == kCallsByTable) {
    const auto pair = std::ranges::find(GDAT::y_mon_idx_tbl, app.btl_emy_no[caller_enemy],
                                        &GDAT::AllyCall::caller);
    // A caller without an entry in the table leaves monster at 0, and record 0 is assembled.
    if (pair != GDAT::y_mon_idx_tbl.end()) call.monster = pair->called;
    BtlEmyNakamaYobuDataSet(game, call.monster);
  }
  call.record = app.monster_dat_tbl_uni;
  return call;
}

// The slot of a fallen enemy, else the first unused one; kNoBattler when all six stand.
int FreeEnemySlot(gameSystem& game) {
  for (int battler = game.gameLibWork.btl_ply_max; battler < kMaxBattlers; ++battler) {
    if (!HasHp(game, battler)) return battler;
  }
  return kNoBattler;
}

// A copy takes after its caller; it inherits one mark besides that of a giant.
int32_t InheritedMarks(gameSystem& game, const Call& call) {
  if (!call.is_copy) return 0;
  const int32_t marks = game.gameLibWork.btl_chr_flg2[call.caller];
  // The first match in this order wins: a caller that is swift and ready to flee hands on
  // swiftness alone, along with the giant's mark if it has one.
  for (int32_t mark : {chr_flg2::kSwiftElite, chr_flg2::kReadyToFlee, chr_flg2::kRelicDeathBurst}) {
    if (marks & mark) return mark | (marks & chr_flg2::kGiantElite);
  }
  return 0;
}

BattlerValues CalledValues(gameSystem& game, const Call& call, int size) {
  const auto& app = game.gameLibWork;
  const int32_t marks = call.is_copy ? app.btl_chr_flg2[call.caller] : 0;
  const bool giant = marks & chr_flg2::kGiantElite;
  const int might = giant ? 200 : 100;
  // Swiftness outweighs a giant's slowness, so a caller with both marks gives 250, not 70.
  const int speed = marks & chr_flg2::kSwiftElite ? 250 : giant ? 70 : 100;

  MonsterRecord record = call.record;
  EnemyRates rates = DifficultyRates(game, record);
  // Percentages multiply: a giant at a difficulty rate of 120 gets 300 * 120 / 100 = 360 percent
  // hit points.
  rates = {.hp = (giant ? 300 : 100) * rates.hp / 100,
           .sp = might * rates.sp / 100,
           .strength = might * rates.strength / 100,
           .defence = DefenceRate(record, might * rates.defence / 100),
           .agility = speed * rates.agility / 100};
  // The arena replaces the rates whole, so difficulty, giant and swift rates drop out and the
  // fields not named take the defaults of EnemyRates. The record is a local copy, so its new
  // agility does not reach the call.
  if (app.scr_flg[flag::kArenaActive]) {
    rates = {.hp = 150, .strength = ArenaRate(game)};
    record[monster_column::kAgility] = app.monster_dat_tbl_uni[monster_column::kAgility];
  }
  BattlerValues values = EnemyValues(record, rates);
  // A called ally's hit points are limited before its level scales them.
  values.max_hp = values.hp = std::min<int64_t>(values.max_hp, kMaxBattlerHp);
  values.size = giant && size == size_class::kSingle ? size_class::kTwoRows : size;
  return values;
}

// Frees what the slot's former enemy left. Separate shadow models are handled just when real
// shadows are off, and a shadow is detached before it is destroyed.
void DestroyOldModel(gameSystem& game, int enemy) {
  if (!IsModelLoaded(game, model_slot::kFirstEnemy + enemy)) return;
  ObjKeepDataDestroy(game, model_slot::kFirstEnemy + enemy);
  if (!IsRealShadowDraw(game)) {
    DetachShadow(game, model_slot::kFirstEnemyShadow + enemy);
    ObjKeepDataDestroy(game, model_slot::kFirstEnemyShadow + enemy);
  }
  game.res_unload_req_flg = true;
}

void MakeCalledBattler(gameSystem& game, const Call& call, int battler,
                       const BattlerValues& values) {
  constexpr int32_t kMarks = chr_flg2::kNature & ~chr_flg2::kDoll;
  auto& app = game.gameLibWork;
  const int enemy = EnemyOf(game, battler);
  // The living fill the front of the order queue, so the newcomer goes behind them. This must be
  // read before the counts change: with 7 slots and 1 dead it is 6, and refilling slot 5 writes 5
  // into entry 6; with none dead, the new slot 7 goes into entry 7.
  const int queue_end = app.btl_chr_max - app.btl_chr_death;
  const int slots_in_use = std::max<int>(app.btl_chr_max, battler + 1);
  // A slot below btl_chr_max belonged to a fallen enemy, who stops counting as dead when it is
  // refilled.
  if (battler < app.btl_chr_max) {
    --app.btl_chr_death;
    --app.btl_emy_all_max;
  }
  // Nature bits give way to the inherited ones; the doll's bit and those outside kNature stay as
  // the slot had them.
  app.btl_chr_flg2[battler] = (app.btl_chr_flg2[battler] & ~kMarks) | InheritedMarks(game, call);
  BtlEmyDataCopy(game, enemy, EnemyOf(game, call.caller), !call.is_copy);
  DestroyOldModel(game, enemy);
  // BtlChrMake takes no battler number: btl_chr_max is set to the wanted slot for the call and put
  // right afterwards from slots_in_use, which was worked out while the old value was still there.
  app.btl_chr_max = battler;
  BtlChrMake(game, values, false);
  app.btl_chr_max = slots_in_use;

  SettleEnemy(game, battler, call.monster);
  ClearEntry(battler, app.btl_chr_vector, app.btl_chr_turn);
  ClearEntry(enemy, app.steal_end_chk);
  ClearEnemyBehaviour(game, enemy);
  app.btl_chr_pos[battler] = RowOfEnemyArea(values.area);
  app.btl_act_que_time_cnt[battler] = TurnLength(game);
  app.btl_act_que_tbl[queue_end] = battler;
}

void DressCalledBattler(gameSystem& game, const Call& call, int battler) {
  auto& app = game.gameLibWork;
  const int enemy = EnemyOf(game, battler);
  if (call.is_copy) {
    app.btl_emy_name[enemy] = app.btl_emy_name[EnemyOf(game, call.caller)];
    app.btl_emy_thk[enemy] = app.btl_emy_thk[EnemyOf(game, call.caller)];
    app.btl_chr_scale[battler] = app.btl_chr_scale[call.caller];
    app.btl_chr_col[battler] = app.btl_chr_col[call.caller];
  } else {
    app.btl_emy_name[enemy] = MonsterName(game, call.monster);
    SetDefaultEnemyScale(game, enemy);
    app.btl_chr_col[battler] = {1, 1, 1};
  }
  app.btl_chr_scale_kp[battler] = app.btl_chr_scale[battler];
  ApplyModelColour(game, battler, 1);
  ApplyModelScale(game, battler);
}

// The model is put at its starting point and then sent home: from the caller when it splits off,
// else from 11 along x beside its own place.
void SlideModelIn(gameSystem& game, const Call& call, int battler) {
  constexpr engine::Vec3 kFromTheWings{11, 0, 0};
  const int slot = Btl74IdxGet(game, battler);
  if (!IsModelLoaded(game, slot)) return;
  const engine::Vec3 from = call.is_split ? EnemyStandingPoint(game, call.caller)
                                          : EnemyStandingPoint(game, battler) + kFromTheWings;
  M_postTranslate2(game, slot, from.x, from.y, from.z);
  SendEnemyModelHome(game, battler);
}

void ReportArrival(gameSystem& game, const Call& call, int battler) {
  auto& app = game.gameLibWork;
  BtlMessageReq2(game, BtlEmyNameGet(game, battler) + u"を引き寄せた", kMessageFrames, false);
  app.btlCountTime = kCallFrames;
  // A split sets kAllyJoined alone, a walking ally from the table sets both marks, and another
  // that walks in sets kAllyCalled alone.
  if (!call.is_split) app.btl_moji_flg |= battle_message::kAllyCalled;
  if (call.is_split || RowOf(app.selectSkillIdx).power == kCallsByTable) {
    app.startBtlCountTime = kCallFrames;
    app.other_flg |= action_bit::kAllyJoined;
  }
}

void ReportFailedCall(gameSystem& game, const Call& call) {
  constexpr std::u16string_view kNobodyCame = u"だが、来てくれなかった・・・";
  auto& app = game.gameLibWork;
  if (!call.is_split) {
    app.btl_moji_flg |= battle_message::kCallFailed;
    BtlMessageReq2(game, kNobodyCame, kMessageFrames, false);
    return;
  }
  // A split that fails says both, the first above the second.
  BtlMessageReq(game, kNobodyCame, u"", kMessageFrames, false);
  // A failed split ends the action here with no hit; a failed walk-in leaves btl_pha as it is.
  app.attack_hit_flg = false;
  app.btl_pha = BattleStep::kAfterAction;
  BtlMessageReq2(game, u"だがうまくいかなかった・・・", kMessageFrames, false);
}

}  // namespace

bool IsAllyCall(int skill) {
  return RowOf(skill).effect_a == effect::kCallAlly || RowOf(skill).effect_a == effect::kCallAllies;
}

void BtlNakamaYobuCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!IsAllyCall(app.selectSkillIdx) || !IsEnemy(game, ActingBattler(game))) return;
  const Call call = DescribeCall(game, app.selectSkillIdx);
  const int size =
      call.is_copy ? app.btl_chr_size[call.caller] : call.record[monster_column::kSize];
  const int area = BtlEmySetAreaGet(game, size, 1, app.btl_emy_max);
  const int battler = FreeEnemySlot(game);
  if (area == kNoArea || battler == kNoBattler) return ReportFailedCall(game, call);

  BattlerValues values = CalledValues(game, call, size);
  values.area = area;
  MakeCalledBattler(game, call, battler, values);
  DressCalledBattler(game, call, battler);
  SlideModelIn(game, call, battler);
  BtlChrCenterBoneTransformIdxSet(game, battler);
  // Reads the newcomer's name, so it has to follow DressCalledBattler.
  ReportArrival(game, call, battler);
  BtlEmyKeepActionSet(game, battler);
}

void BtlEmyNakamaYobuDataSet(gameSystem& game, int monster) {
  // A number outside the table is logged and replaced by 0, so a record is assembled in either
  // case.
  if (monster < 0 || monster >= std::ssize(GDAT::monster_dat_tbl2)) {
    engine::LogError(engine::Format("*** there is no monster {0} to call", monster));
    monster = 0;
  }
  game.gameLibWork.monster_dat_tbl_uni = AssembleMonsterRecord(monster, ReadMonsterFile(game));
}

void BtlEmyDataCopy(gameSystem& game, int enemy, int source_enemy, bool from_called) {
  auto& app = game.gameLibWork;
  app.monster_dat_tbl[enemy] =
      from_called ? app.monster_dat_tbl_uni : app.monster_dat_tbl[source_enemy];
}

}  // namespace cathedrion
