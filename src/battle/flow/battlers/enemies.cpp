/*
 * Builds the enemy side of a battle from a monster group. The phase function takes the group,
 * assembles a record and level for each filled entry, names the members, and then makes and
 * settles a battler from each record. Entries may have gaps but enemies are numbered without them,
 * so records, levels and names go by enemy number while the standing area goes by entry. A battler
 * number is btl_ply_max plus the enemy number. Records come before names, because BtlEmySet may
 * replace a monster number in the group that the name lookup then uses.
 */
#include "battle/flow/battlers/enemies.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/battle_kind.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemy_values.h"
#include "battle/flow/battlers/monster_file.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/party.h"
#include "battle/flow/battlers/placement.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/clear.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/status/status_bits.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "data/monster_tables.h"
#include "data/name_texts.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "menus/collections/monsters.h"
#include "script/messages/names.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The anchor of an enemy that takes up the whole side, unless it is the lone member in entry 0.
constexpr int kCentreArea = 9;
// The steal mark that every enemy of the group starts with.
constexpr int kSpentStealMark = 3;

// The entries of the group that hold a monster, which is one for each enemy in order.
std::vector<int> FilledGroupEntries(const GameLib& app) {
  // The position in the result is the enemy number and the value is the entry. A group of {5, -1,
  // 7} with the rest empty gives {0, 2}, so enemy 1 stands at entry 2.
  std::vector<int> entries;
  for (int entry = 0; entry < kMaxEnemies; ++entry) {
    if (app.now_monster_group_tbl[entry] >= 0) entries.push_back(entry);
  }
  return entries;
}

// Adds to the running number instead of replacing it, and needs btl_emy_max_lv to be final. With
// an average level of 12, btl_ply_max of 3, a highest enemy level of 10 and four enemies it adds
// 12 + 3 - 10 - 4 = 1. The keep copy retains the sum even when the mode or the setting zeroes the
// working number.
void DecideShortCut(GameLib& app, int enemy_count) {
  app.btl_short_cut_num += app.btl_chr_lv_ave + app.btl_ply_max - app.btl_emy_max_lv - enemy_count;
  app.btl_short_cut_num_keep = app.btl_short_cut_num;
  if (!app.normalBtlMode || !(app.sys_save[sys::kShortBattles] & 1)) app.btl_short_cut_num = 0;
}

int AnchorArea(int entry, int size, int enemy_count) {
  const bool is_lone_first = entry == 0 && enemy_count == 1;
  return size == size_class::kWholeSide && !is_lone_first ? kCentreArea : kFirstEnemyArea + entry;
}

// In the arena one rate serves for all five values, and the early return skips both the difficulty
// and the elite changes. Elsewhere the elite flags must already be set in btl_chr_flg2 when this
// runs. Should both be set they compound: HP 100 becomes 300, then 450, and agility 100 becomes
// 70, then 175.
EnemyRates GroupMemberRates(gameSystem& game, int battler, const MonsterRecord& record) {
  const auto& app = game.gameLibWork;
  if (app.scr_flg[flag::kArenaActive] && !IsTreasureBoxBattle(game)) {
    const int rate = ArenaRate(game);
    return {rate, rate, rate, rate, rate};
  }
  EnemyRates rates = DifficultyRates(game, record);
  if (app.btl_chr_flg2[battler] & chr_flg2::kGiantElite) {
    rates.agility = rates.agility * 70 / 100;
    rates.hp = rates.hp * 300 / 100;
  }
  if (app.btl_chr_flg2[battler] & chr_flg2::kSwiftElite) {
    rates.agility = rates.agility * 250 / 100;
    rates.hp = rates.hp * 150 / 100;
  }
  return rates;
}

BattlerValues GroupMemberValues(gameSystem& game, int enemy, int entry, int enemy_count) {
  const auto& app = game.gameLibWork;
  const MonsterRecord& record = app.monster_dat_tbl[enemy];
  BattlerValues values =
      EnemyValues(record, GroupMemberRates(game, app.btl_ply_max + enemy, record));
  // EnemyValues leaves the area and the group size open. The area needs the size taken from the
  // record, and ApplyKarmas tests the group size.
  values.area = AnchorArea(entry, values.size, enemy_count);
  values.group_size = enemy_count;
  return values;
}

// The order matters: SettleEnemy reads the area and size of the battler that BtlChrMake has made,
// and the treasure step takes away an agility that must already be there.
void MakeGroupMember(gameSystem& game, int enemy, int entry, int enemy_count) {
  auto& app = game.gameLibWork;
  const int battler = app.btl_ply_max + enemy;
  app.mon_set_area_tbl[enemy] = kFirstEnemyArea + entry;
  SetDefaultEnemyScale(game, enemy);
  app.btl_chr_scale_kp[battler] = app.btl_chr_scale[battler];
  BtlChrMake(game, GroupMemberValues(game, enemy, entry, enemy_count), false);
  SettleEnemy(game, battler, app.now_monster_group_tbl[entry]);
  BtlEmyTargetKindSet(game, enemy);
  app.steal_end_chk[enemy][kSpentStealMark] = true;

  const int32_t traits = app.monster_dat_tbl[enemy][monster_column::kTraits];
  if (traits & monster_trait::kTreasure) {
    // Agility 0 marks a shut box, which BtlEmyNameGet and BtlEmyMimikkuOpen both test. The real
    // speed waits in takara_spd until the box is opened.
    app.takara_spd[enemy] = std::exchange(app.btl_chr_agl[battler], 0);
    ++app.takara_num;
    app.emy_taru_iwa_flg = true;
  } else if ((traits & monster_trait::kIdlesAsBox) && !IsShortCutBattle(game)) {
    BtlEmyAnimationSet(game, enemy, enemy_motion::kBox, 0, 0);
  }
}

}  // namespace

void PhaBtlInitEmyMake(gameSystem& game, bool test) {
  auto& app = game.gameLibWork;
  // A retry keeps the group already in the table, so the same monsters return. Otherwise the table
  // is emptied first, since BtlEmyGroupSet leaves it untouched for a bad group number and the
  // battle must not inherit old members.
  if (!app.btl_retry_flg) {
    BtlEmyDatainit(game);
    BtlEmyGroupSet(game, app.scr_hensu[var::kMonsterGroup]);
  }
  BtlEmySet(game);
  BtlEmyNameSet(game);
  const auto entries = FilledGroupEntries(app);
  const int count = entries.size();
  // The test path stops before the counters, the areas and the phase are touched.
  if (test) {
    for (int enemy = 0; enemy < count; ++enemy)
      BtlChrMake(game, GroupMemberValues(game, enemy, entries[enemy], count), true);
    return;
  }

  // The highest level is a running maximum and takara_num is counted up by MakeGroupMember, so
  // both must start from zero.
  Clear(app.btl_emy_max_lv, app.emy_heni_flg, app.big_emy_flg, app.takara_num);
  for (int enemy = 0; enemy < count; ++enemy)
    app.btl_emy_max_lv = std::max(app.btl_emy_max_lv, app.btl_emy_lv[enemy]);
  DecideShortCut(app, count);
  // SettleEnemy enters each enemy's area inside the loop, so old areas have to go before it.
  BtlEmyAreaDataDeleteAll(game);
  for (int enemy = 0; enemy < count; ++enemy) MakeGroupMember(game, enemy, entries[enemy], count);
  BtlChrCenterBoneTransformIdxSet(game, -1);
  app.gamPha = Phase::kBattleInitData2;
}

// Reads the enemy's record, area and size, so all three must be in place. Each call adds one to
// btl_emy_max; a second call for the same enemy would count it twice.
void SettleEnemy(gameSystem& game, int battler, int monster) {
  auto& app = game.gameLibWork;
  const int enemy = EnemyOf(game, battler);
  const MonsterRecord& record = app.monster_dat_tbl[enemy];
  app.btl_emy_no[enemy] = monster;
  mon_zukan_set(game, monster);
  BtlEmyAreaDataSet(game, app.btl_chr_area[battler], battler, app.btl_chr_size[battler]);
  // The column counts rows from 1, with 0 for no list: a value of 5 takes row 4. With 0 the
  // enemy's skill slots are left as they are.
  if (const int list = record[monster_column::kSkillList]; list != 0)
    BtlEmySkillSet(game, enemy, list - 1);
  app.btl_emy_thk[enemy] = record[monster_column::kBehaviour];
  app.btl_emy_zoku[enemy] = record[monster_column::kElement];
  app.btl_emy_syuzoku[enemy] = record[monster_column::kRace];
  BtlJyouchuuKoukaChk(game, battler);
  ++app.btl_emy_max;
}

void BtlEmyDatainit(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(app.mst_no_keep_tbl);
  app.now_monster_group_tbl.fill(-1);
  app.mon_set_area_tbl.fill(kNoArea);
}

void BtlEmyGroupSet(gameSystem& game, int group) {
  if (group < 0 || group >= std::ssize(GDAT::monster_group_tbl)) {
    engine::LogError(engine::Format("*** there is no monster group {0}", group));
    return;
  }
  // This copies the row, so BtlEmySet can correct an entry without changing the source table.
  game.gameLibWork.now_monster_group_tbl = GDAT::monster_group_tbl[group];
}

// The entry is held by reference: a number past the end of the table becomes 0 in the group
// itself, and the later name and settling steps see the same monster. The random level part goes
// into btl_emy_lv and leaves the record's level alone.
void BtlEmySet(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto file = ReadMonsterFile(game);
  int enemy = 0;
  for (int entry : FilledGroupEntries(app)) {
    int16_t& monster = app.now_monster_group_tbl[entry];
    if (monster >= std::ssize(GDAT::monster_dat_tbl2)) monster = 0;
    app.monster_dat_tbl[enemy] = AssembleMonsterRecord(monster, file);
    app.btl_emy_lv[enemy] =
        app.monster_dat_tbl[enemy][monster_column::kLevel] + BtlEmyRandomLvGet(game);
    ++enemy;
  }
}

std::u16string MonsterName(gameSystem& game, int monster) {
  return get_pname_chg(game, std::u16string(GDAT::monster_name_tbl[monster]));
}

void BtlEmyNameSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  int enemy = 0;
  for (int entry : FilledGroupEntries(app))
    app.btl_emy_name[enemy++] = MonsterName(game, app.now_monster_group_tbl[entry]);
}

// A treasure monster with agility 0 is still shut and goes by the name of its box, counted from
// kFirstTreasureBox. Once opening restores a speed above 0, its own name is returned.
std::u16string BtlEmyNameGet(gameSystem& game, int battler, int /*mode*/) {
  const auto& app = game.gameLibWork;
  if (!IsEnemy(game, battler)) return {};
  const int enemy = EnemyOf(game, battler);
  const int monster = app.btl_emy_no[enemy];
  if (IsNonHeniEmy(monster) && app.btl_chr_agl[battler] == 0)
    return std::u16string(GDAT::hako_name_tbl[monster - kFirstTreasureBox]);
  return app.btl_emy_name[enemy];
}

// The name table holds two entries for each skill, so 1400 entries would mean 700 skills.
int NamedSkillCount() { return ISTR::skill_name_tbl.size() / 2; }

// Skills keep their slots, and an unusable one is replaced where it stands. If just slots 0 and 2
// are real, the count is 2 and the other slots hold the fallback; the count is therefore not the
// index of the last real slot.
void BtlEmySkillSet(gameSystem& game, int enemy, int skill_list) {
  auto& app = game.gameLibWork;
  app.btl_emy_have_skill_max[enemy] = 0;
  if (skill_list < 0 || skill_list >= std::ssize(GDAT::monster_skill_tbl)) {
    engine::LogError(engine::Format("*** there is no monster skill list {0}", skill_list));
    return;
  }
  for (int slot = 0; slot < kEnemySkillSlots; ++slot) {
    const int skill = GDAT::monster_skill_tbl[skill_list][slot];
    const bool is_real = skill >= card_id::kFirstEnemySkill && skill < NamedSkillCount();
    app.btl_emy_skill[enemy][slot] = is_real ? skill : kFallbackEnemySkill;
    app.btl_emy_have_skill_max[enemy] += is_real;
  }
}

void BtlJyouchuuKoukaChk(gameSystem& game, int battler, int /*mode*/) {
  auto& app = game.gameLibWork;
  if (IsEnemy(game, battler) && HasMonsterTrait(game, battler, monster_trait::kActsTwice))
    app.btl_chr_flg2[battler] |= chr_flg2::kActsAgain;
}

// The battler must be an enemy, since its enemy number indexes the records. BtlJyouchuuKoukaChk
// checks that side first for this reason.
bool HasMonsterTrait(const gameSystem& game, int battler, int32_t trait) {
  return game.gameLibWork.monster_dat_tbl[EnemyOf(game, battler)][monster_column::kTraits] & trait;
}

bool IsBtlEmyMimikku(int /*battler*/) { return false; }

// Undoes what MakeGroupMember did to a treasure monster: a speed of 35 put aside there comes back
// here. The opened mark and the agility test keep a second call from lowering takara_num again.
void BtlEmyMimikkuOpen(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  const int enemy = EnemyOf(game, battler);
  if (app.kibako_open_chr_flg[enemy] || app.btl_chr_agl[battler] != 0) return;
  BtlEmyAnimationSet(game, enemy, enemy_motion::kBox, 0, 0);
  --app.takara_num;
  app.kibako_open_chr_flg[enemy] = true;
  app.btl_chr_agl[battler] = app.takara_spd[enemy];
}

}  // namespace cathedrion
