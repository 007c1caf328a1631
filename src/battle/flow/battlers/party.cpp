/*
 * Sets up the battlers at the start of a battle. PhaBtlInitPlyMake turns the saved values of the
 * fighters, in formation order, into BattlerValues, passes each to BtlChrMake, widens the party
 * side to six slots and moves the phase on to making enemies. BtlChrMake also makes enemies, which
 * it scales first, and writes one battler across the `btl_chr_*` arrays at index `btl_chr_max`.
 * Members must be made first, since enemies are numbered from the final `btl_ply_max`.
 */
#include "battle/flow/battlers/party.h"

#include <algorithm>
#include <initializer_list>

#include "battle/flow/battle_kind.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/enemy_values.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/status/buffs.h"
#include "battle/stage/formation_rows.h"
#include "battle/stage/model_loading.h"
#include "battle/stage/model_slots.h"
#include "data/enemy_layouts.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/party/belongings.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

constexpr int kMaxParameter = 32'000;
constexpr int kMemberWidth = 70;
constexpr int kMemberHeight = 130;

int SumOfVariables(gameSystem& game, int character, std::initializer_list<int> runs) {
  int sum = 0;
  for (int run : runs) sum += game.gameLibWork.scr_hensu[run + character];
  return sum;
}

// Strength, defence and mind are capped at kStatCap here, while agility is only limited later by
// StoreParameters. Magic defence is mind again.
BattlerValues MemberValues(gameSystem& game, int character) {
  const auto& vars = game.gameLibWork.scr_hensu;
  const auto capped_sum = [&](std::initializer_list<int> runs) {
    return std::min(SumOfVariables(game, character, runs), kStatCap);
  };
  const int mind = capped_sum({var::kBaseInt, var::kAddedInt, var::kBonusInt});
  // The negative model marks a member, so BtlChrMake stores no picture number for it. The area is
  // row * 2 + slot: back row 2 with slot 1 is area 5.
  return {
      .max_hp = chr_para_get(game, character, party_parameter::kMaxHp),
      .hp = chr_para_get(game, character, party_parameter::kHp),
      .max_sp = chr_para_get(game, character, party_parameter::kMaxMp),
      .sp = vars[var::kMp + character],
      .strength = capped_sum({var::kBaseStr, var::kAddedStr, var::kBonusStr, var::kWeaponAttack}),
      .defence = capped_sum({var::kBaseVit, var::kAddedVit, var::kBonusVit, var::kArmourDefence}),
      .mind = mind,
      .magic_defence = mind,
      .agility = SumOfVariables(game, character, {var::kBaseSpd, var::kAddedSpd, var::kBonusSpd}),
      .model = -1 - character,
      .status = vars[var::kMemberStatus + character],
      .size = size_class::kTwoRows,
      .area = GetBtlChrPos(game, character) * kAreasPerRow + vars[var::kFormationSlot + character],
      .level = vars[var::kLevel + character],
  };
}

// The character in a fighting place, or -1 when the place is empty or holds one who cannot lead.
int FighterIn(gameSystem& game, int place) {
  const int character = GetCharaID(game, place);
  if (character == -1 || CanLead(character)) return character;
  engine::LogError(engine::Format("*** formation place {0} holds character {1}", place, character));
  return -1;
}

// Counts on `btl_ply_max` and `btl_chr_max` being 0 at the start, since the empty slots are
// reckoned from them.
void MakeMembers(gameSystem& game) {
  auto& app = game.gameLibWork;
  narabiErrChk(game);
  const float scale = IsTreasureBoxBattle(game) ? 2 : 4;
  for (int place = 0; place < kMaxFighters; ++place) {
    const int character = FighterIn(game, place);
    if (character == -1) continue;
    // Read before BtlChrMake raises it. An empty place leaves no gap: with place 1 empty, the
    // member in place 2 becomes battler 1.
    const int battler = app.btl_chr_max;
    BtlChrMake(game, MemberValues(game, character), false);
    app.btl_chr_scale[battler] = app.btl_chr_scale_kp[battler] = {scale, scale, 1};
    app.btl_ply_zoku[battler] = 0;
  }

  // Must run before the next line: with three members these counts become 6 - 3 = 3, and only then
  // is the side widened to 6, so that the first enemy is battler 6.
  app.btl_ply_kara_num = app.btl_ply_death = app.btl_chr_death = kPartySideSlots - app.btl_ply_max;
  app.btl_ply_max = app.btl_chr_max = kPartySideSlots;
  for (int slot = PartyCount(game); slot < kPartySideSlots; ++slot)
    app.btl_chr_area[slot] = app.btl_chr_death_area[slot] = kNoArea;
  std::copy_n(app.btl_chr_hp.begin(), kMaxFighters, app.btl_chr_hp_keep.begin());
}

int AveragePartyLevel(gameSystem& game) {
  int sum = 0;
  for (int place = 0; place < kMaxFighters; ++place) {
    const int character = GetCharaID(game, place);
    // A saved level counts one more here: saved levels 9, 10 and 11 add 10 + 11 + 12 = 33, which
    // over three members gives 11.
    if (character >= 0 && character < kMemberPlaces)
      sum += game.gameLibWork.scr_hensu[var::kLevel + character] + 1;
  }
  return SafeDiv(sum, player_num_get(game));
}

void StoreParameters(GameLib& app, int battler, const BattlerValues& values) {
  const auto limited = [](int value) { return std::clamp(value, 1, kMaxParameter); };
  app.btl_chr_hp_max[battler] = std::clamp<int64_t>(values.max_hp, 1, kMaxBattlerHp);
  app.btl_chr_atk[battler] = limited(values.strength);
  // A negative defence stays as it is, so that kImpenetrable survives; 0 becomes 1.
  app.btl_chr_def[battler] = values.defence < 0 ? values.defence : limited(values.defence);
  app.btl_chr_mnd[battler] = limited(values.mind);
  app.btl_chr_mdef[battler] = limited(values.magic_defence);
  app.btl_chr_agl[battler] = limited(values.agility);
  app.btl_chr_lv[battler] = values.level;
}

void SetBox(GameLib& app, int battler, const EnemyFigure& box) {
  app.btl_chr_pos_ofs_x[battler] = box.x;
  app.btl_chr_pos_ofs_y[battler] = box.y;
  app.btl_chr_width[battler] = box.width;
  app.btl_chr_height[battler] = box.height;
}

void SetEnemyBox(gameSystem& game, int battler) {
  const int model = game.gameLibWork.btl_chr_img_no[battler];
  const auto& layouts = BattleEnemyTable::Get().tbl;
  // Without a layout or a loaded model, the box keeps its former values. BtlChrMake therefore sets
  // the picture number and loads the model before it gets here.
  if (model >= 0 && model < std::ssize(layouts) &&
      IsModelLoaded(game, model_slot::kFirstEnemy + EnemyOf(game, battler))) {
    SetBox(game.gameLibWork, battler, layouts[model].chara);
  }
}

}  // namespace

void PhaBtlInitPlyMake(gameSystem& game, bool test) {
  if (!test) {
    MakeMembers(game);
    game.gameLibWork.gamPha = Phase::kBattleMakeEnemies;
  }
  game.gameLibWork.btl_chr_lv_ave = AveragePartyLevel(game);
}

void BtlChrMake(gameSystem& game, BattlerValues values, bool test) {
  auto& app = game.gameLibWork;
  if (values.is_enemy) ScaleEnemyValues(game, values);
  // A test run stops here: it overwrites the parameters of battler 0 and adds no battler.
  if (test) return StoreParameters(app, 0, values);

  const int battler = app.btl_chr_max;
  ++(values.is_enemy ? app.btl_emy_all_max : app.btl_ply_max);
  // 0x0203 is picture 3 in colour variant 2; any negative model gives -1.
  app.btl_chr_img_no[battler] = values.model < 0 ? -1 : values.model & 0xFF;
  app.btl_chr_col_no[battler] = values.model >> 8 & 0xFF;
  if (values.is_enemy && values.model >= 0 && !IsShortCutBattle(game))
    BtlEmyObjLoad(game, battler, values.area);

  BtlChangeParameterClear(game, battler, values.is_enemy);
  StoreParameters(app, battler, values);
  app.btl_chr_atk_keep[battler] = app.btl_chr_atk[battler];
  app.btl_chr_def_keep[battler] = app.btl_chr_def[battler];
  app.btl_chr_mnd_keep[battler] = app.btl_chr_mnd[battler];
  app.btl_chr_mdef_keep[battler] = app.btl_chr_mdef[battler];
  app.btl_chr_agl_keep[battler] = app.btl_chr_agl[battler];
  // At least 1, so a member whose HP is 0 enters the battle with 1.
  app.btl_chr_hp[battler] = app.btl_chr_hp_write[battler] =
      std::clamp<int64_t>(values.hp, 1, kMaxBattlerHp);
  app.btl_chr_sp_max[battler] = std::min(values.max_sp, kMaxParameter);
  app.btl_chr_sp[battler] = app.btl_chr_sp_write[battler] = std::min(values.sp, kMaxParameter);
  app.btl_chr_size[battler] = values.size;
  app.btl_chr_area[battler] = values.area;
  app.btl_chr_stat[battler] = static_cast<int16_t>(values.status);

  if (values.is_enemy) {
    SetEnemyBox(game, battler);
  } else {
    SetBox(app, battler, {0, 0, kMemberWidth, kMemberHeight});
    app.btl_chr_bp_write[battler] = MaxApGet(game);
  }
  // Raised last, as it is this battler's own index until all its fields are written.
  ++app.btl_chr_max;
}

}  // namespace cathedrion
