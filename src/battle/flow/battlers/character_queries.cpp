/*
 * Answers questions about characters, their equipment and their skills, in and out of battle. Most
 * answers come from the script variables, where a character's number is added to the base of a
 * block, or from the row of a card. A place in the formation is not a character: GetCharaID turns
 * the one into the other, and callers must pass the kind that a function expects. Mastery of a
 * skill is the basis of the passive bonuses, and battle_flg changes who may receive them.
 */
#include "battle/flow/battlers/character_queries.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/cards/card_model.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/formation.h"
#include "battle/skills/effect_kinds.h"
#include "data/card_tables.h"
#include "data/item_tables.h"
#include "data/monster_look_tables.h"
#include "data/table_types.h"
#include "economy/inventory.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/belongings.h"
#include "shell/party/new_game.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

constexpr int kEnhancementBonus = 15;

// Any accessory number other than 0 means the second one.
int AccessoryVariable(int character, int accessory) {
  return (accessory == 0 ? var::kAccessory : var::kAccessory2) + character;
}

// During a battle the place must belong to a party member, unless any_place lifts that test.
// Mastery of the card is required either way.
bool CountsAsPassive(gameSystem& game, int place, int card, bool any_place) {
  return (any_place || !game.gameLibWork.battle_flg || IsBtlPlayer(game, place)) &&
         IsSkillMaster(game, GetCharaID(game, place), card);
}

}  // namespace

int GetCharaMaxHP(gameSystem& game, int character) {
  return chr_para_get(game, character, party_parameter::kMaxHp);
}
int GetCharaMaxMP(gameSystem& game, int character) {
  return chr_para_get(game, character, party_parameter::kMaxMp);
}
int GetCharaATK(gameSystem& game, int character) { return get_equ_wep_atk(game, character, 0, -1); }
int GetCharaDEF(gameSystem& game, int character) { return get_equ_amr_def(game, character, 0, -1); }
int GetCharaSTR(gameSystem& game, int character) {
  return chr_para_get(game, character, party_parameter::kStr);
}
int GetCharaVIT(gameSystem& game, int character) {
  return chr_para_get(game, character, party_parameter::kVit);
}
int GetCharaINT(gameSystem& game, int character) {
  return chr_para_get(game, character, party_parameter::kInt);
}
int GetCharaSPD(gameSystem& game, int character) {
  return chr_para_get(game, character, party_parameter::kSpd);
}

// The order is fixed: maximum hit points at 0 and magic points at 1, then attack, defence,
// strength, vitality, intelligence and speed at 7.
std::array<int, 8> GetCharaStatus(gameSystem& game, int character) {
  return {GetCharaMaxHP(game, character), GetCharaMaxMP(game, character),
          GetCharaATK(game, character),   GetCharaDEF(game, character),
          GetCharaSTR(game, character),   GetCharaVIT(game, character),
          GetCharaINT(game, character),   GetCharaSPD(game, character)};
}

std::u16string GetCharaName(gameSystem& game, int character) {
  return get_chr_name(game, character);
}

// -1 is passed through, as it would otherwise read the variable just before the formation.
int GetCharaID(gameSystem& game, int place) {
  return place == -1 ? -1 : game.gameLibWork.scr_hensu[var::kFormation + place];
}

bool IsChrInParty(gameSystem& game, int character) {
  return hen_tairetu_idx_get(game, character, -1) != -1;
}

// No item of the table names a character that can wear it.
bool CanSoubiItem(int /*character*/, int /*item*/) { return false; }

int GetCharaAcc(gameSystem& game, int character, int accessory) {
  return game.gameLibWork.scr_hensu[AccessoryVariable(character, accessory)];
}

void SetCharaAcc(gameSystem& game, int character, int accessory, int item) {
  game.gameLibWork.scr_hensu[AccessoryVariable(character, accessory)] = item;
}

bool IsSelectEquEmpty(gameSystem& game, int character, int slot) {
  return game.gameLibWork.scr_hensu[GDAT::soubi_idx_tbl[slot] + character] == -1;
}

// Negative ids stand for no item and are turned away before the inventory is asked.
bool IsHaveItem(gameSystem& game, int item) { return item >= 0 && item_get(game, item, false) > 0; }

bool IsHaveKyoukaItem(gameSystem& game) { return IsHaveItem(game, item::kTickets); }

// Only the lowest bit of `enhanced` counts, and tickets count only in modes 0 and 1. With tickets
// in hand, an `enhanced` of 3 gives 15 * (1 + 1) = 30 in mode 0 but 15 in mode 2.
int BtlSoubiKyoukaHoseiGet(gameSystem& game, int enhanced, int mode) {
  const bool by_ticket = (mode == 0 || mode == 1) && IsHaveKyoukaItem(game);
  return kEnhancementBonus * ((enhanced & 1) + by_ticket);
}

int BtlWeaponGet(int, int, int, int, int, int) { return -1; }
int BtlArmorGet(int, int, int, int, int, int) { return -1; }
void soubi_para_draw(int, int, int, int) {}

// In battle, anyone who is not a party member pays nothing. Outside battle that test is skipped
// and `battler` is read as a place in the formation.
int GetSkillShouhi(gameSystem& game, int battler, int card) {
  constexpr int kRankOfDoubleCosts = 11;
  const auto& app = game.gameLibWork;
  if (app.battle_flg && !IsBtlPlayer(game, battler)) return 0;
  int cost = RowOf(card).cost;
  // Ordinary cards leave here, so neither the percentage nor the doubling below touches them. A
  // negative cost in the table is charged as 1.
  if (card < card_id::kFirstEnemySkill) return cost < 0 ? 1 : std::min(cost, kStatCap);

  // For these skills the table holds a percentage of the maximum: 20 with a maximum of 150 costs
  // 30. Multiplying first matters, as 20 / 100 in whole numbers would be 0.
  if (card <= kLastSpEnemySkill)
    cost = cost *
           (app.battle_flg ? app.btl_chr_sp_max[battler]
                           : GetCharaMaxMP(game, GetCharaID(game, battler))) /
           100;
  // Doubling follows the percentage, so that 30 becomes 60, and the cap is applied last.
  if (IsThisTougijyouRank(game, kRankOfDoubleCosts)) cost *= 2;
  return std::clamp(cost, 0, kStatCap);
}

bool IsMpShouhiSkill(int card) { return card < 0 || card >= card_id::kFirstEnemySkill; }

// Class and step form one number, so class 3 at step 2 is rank 11. No rank matches while the arena
// is inactive.
bool IsThisTougijyouRank(gameSystem& game, int rank) {
  constexpr int kStepsPerClass = 3;
  const auto& app = game.gameLibWork;
  return app.scr_flg[flag::kArenaActive] &&
         kStepsPerClass * app.scr_hensu[var::kArenaClass] + app.scr_hensu[var::kArenaStep] == rank;
}

// Each member owns a run of kMemberSkillsLength variables used as bits, and a card sits at bit
// card + 1, so card 0 is bit 1. A negative character is refused first, since it would land before
// the block.
bool IsSkillMaster(gameSystem& game, int character, int card) {
  return character >= 0 && sint_bit_get(game.gameLibWork.scr_hensu,
                                        var::kMemberSkills + kMemberSkillsLength * character,
                                        kMemberSkillsLength, card + 1);
}

// After BtlInit the party's slots are not yet counted, and the bound would turn members away.
// at_set_up lifts it for that stage.
int PassiveParamGet(gameSystem& game, int character, int card, bool at_set_up) {
  if (game.gameLibWork.battle_flg && !at_set_up && character >= PartyCount(game)) return 0;
  return IsSkillMaster(game, character, card) ? RowOf(card).param1 : 0;
}

int PassiveParamGet2(gameSystem& game, int place, int card, bool any_place) {
  return CountsAsPassive(game, place, card, any_place) ? RowOf(card).param1 : 0;
}

// Follows the same rule as PassiveParamGet2 but reads the card's second parameter.
int PassiveParamGet3(gameSystem& game, int place, int card, bool any_place) {
  return CountsAsPassive(game, place, card, any_place) ? RowOf(card).param2 : 0;
}

// Returns a position in the list, not a card id, and -1 when nothing matches.
int HaveSkillListFlgChk(gameSystem& game, int effect_kind) {
  const auto& app = game.gameLibWork;
  for (int index = 0; index < app.have_item_list_max; ++index) {
    if (HasEffect(app.have_item_list[index], effect_kind)) return index;
  }
  return -1;
}

bool IsNotReflectSkill(gameSystem& game) {
  return HasEffect(game.gameLibWork.selectSkillIdx, effect::kPierces);
}

bool IsNotMukouSkill(gameSystem& game) { return IsNotReflectSkill(game); }

// The table covers types 0 to 20, and several types share a pattern: 13, 14, 16 and 17 give 4,
// while 15 gives 13.
int SkillTargetCheckAreaTblIdxGet(int type) {
  static constexpr ShortTable<int, 21> kPatternByType{
      {0, 0, 0, 2, 3, 2, 2, 0, 0, 0, 2, 3, 12, 4, 4, 13, 4, 4, 0, 7, 8}};
  return kPatternByType[type];
}

int SkillTabMaxGet(gameSystem& game, int /*character*/) { return game.gameLibWork.useSkillTypeMax; }

void UseSkillTypeSet(gameSystem& game, int /*character*/) { game.gameLibWork.useSkillTypeMax = 0; }

void UseSkillTypeSetAll(gameSystem& game, int character) { UseSkillTypeSet(game, character); }

// Only the length is reset and the old entries stay behind it, so the list must be read up to
// have_item_list_max. HaveSkillListFlgChk then finds nothing.
void magic_list_set(gameSystem& game, int /*character*/, int /*element*/, int /*mode*/) {
  game.gameLibWork.have_item_list_max = 0;
}

// Headings take no number, so the monsters after the last one carry on the count too.
int zukan_no_get(int list_index) {
  // A heading at the index itself is counted too. With headings at 0 and 5, index 1 becomes 1 - 1
  // + 1 = 1 and index 6 becomes 6 - 2 + 1 = 5.
  const auto headings_before = std::ranges::count_if(
      GDAT::mon_zukan_atama_tbl2, [&](int heading) { return heading <= list_index; });
  return list_index - static_cast<int>(headings_before) + 1;
}

// Skill levels are 1 for any arguments, while the bonus and mastery queries that follow answer 0
// and so add nothing to a sum.
int GetSkillLv(int, int) { return 1; }
int GetSkillLevel(int, int) { return 1; }
int getSkillLevelAdd(int, int) { return 0; }
int SkillMasterValueGet(int, int) { return 0; }
int ChrShoukaSkillValueGet(int, int) { return 0; }
int FarstRoleKoukaGet(int, int) { return 0; }
int SecondRoleKoukaGet(int, int) { return 0; }
int ThirdRoleKoukaGet(int, int) { return 0; }
void PassiveSkillMaster(int, int) {}
void PassiveSkillMasterAdd(int, int) {}
int bcom_set_max_get(int) { return 0; }
int bcom_parts_set_max_get(int, int) { return 0; }
int combo_cost_get(int, int) { return 0; }
int get_skill_icon(int) { return 0; }
void bcom_name_set(int, int) {}
void bcname_data_get(int, int) {}
void bskill_data_chk(int, int) {}
// The card's id serves directly as the index of its description, whatever the place.
int skillSetumeiTblIdxGet(int /*place*/, int card) { return card; }

}  // namespace cathedrion
