#pragma once

#include <array>
#include <string>

namespace cathedrion {

struct gameSystem;

// A character's parameters.
int GetCharaMaxHP(gameSystem& game, int character);  // maximum hit points
int GetCharaMaxMP(gameSystem& game, int character);  // maximum skill points
int GetCharaATK(gameSystem& game, int character);    // weapon attack
int GetCharaDEF(gameSystem& game, int character);    // armour defence
int GetCharaSTR(gameSystem& game, int character);    // strength
int GetCharaVIT(gameSystem& game, int character);    // vitality
int GetCharaINT(gameSystem& game, int character);    // mind
int GetCharaSPD(gameSystem& game, int character);    // agility
// All eight, in that order.
std::array<int, 8> GetCharaStatus(gameSystem& game, int character);
// A character's name.
std::u16string GetCharaName(gameSystem& game, int character);
// The character in a formation place, which for a party member is its battler; -1 for none.
int GetCharaID(gameSystem& game, int place);
// Whether a character is one of the three fighters.
bool IsChrInParty(gameSystem& game, int character);

// Whether a character can equip an item.
bool CanSoubiItem(int character, int item);
// The item in a character's first or second accessory slot.
int GetCharaAcc(gameSystem& game, int character, int accessory);
// Puts an item there.
void SetCharaAcc(gameSystem& game, int character, int accessory, int item);
// Whether one of a character's seven equipment slots is empty.
bool IsSelectEquEmpty(gameSystem& game, int character, int slot);
// Whether the party holds an item.
bool IsHaveItem(gameSystem& game, int item);
// Whether it holds a ticket.
bool IsHaveKyoukaItem(gameSystem& game);
// The bonus of enhanced equipment.
int BtlSoubiKyoukaHoseiGet(gameSystem& game, int enhanced, int mode);
// The weapon or armour that an enemy drops: always -1, none.
int BtlWeaponGet(int item, int enemy_level, int rarity, int slot, int mode, int enhancement);
int BtlArmorGet(int item, int enemy_level, int rarity, int slot, int mode, int enhancement);
// Equipment has no parameter window to draw.
void soubi_para_draw(int character, int item, int mode, int hand_mode);

// The skill points that a card costs a battler.
int GetSkillShouhi(gameSystem& game, int battler, int card);
// Whether a skill is paid for with skill points.
bool IsMpShouhiSkill(int card);
// Whether this is an arena battle of a rank.
bool IsThisTougijyouRank(gameSystem& game, int rank);
// Whether a character has learned a card.
bool IsSkillMaster(gameSystem& game, int character, int card);
// The first parameter of a passive card that a character has learned, else 0.
int PassiveParamGet(gameSystem& game, int character, int card, bool at_set_up);
// The same for the character in a formation place.
int PassiveParamGet2(gameSystem& game, int place, int card, bool any_place);
// Its second parameter.
int PassiveParamGet3(gameSystem& game, int place, int card, bool any_place);
// The index of the first listed card with an effect kind, else -1.
int HaveSkillListFlgChk(gameSystem& game, int effect_kind);
// Whether the card in use cannot be reflected.
bool IsNotReflectSkill(gameSystem& game);
// Whether it cannot be nullified.
bool IsNotMukouSkill(gameSystem& game);
// The row of `skillTargetCheckAreaTbl` for a target type.
int SkillTargetCheckAreaTblIdxGet(int target_type);
// The number of tabs of the skill list.
int SkillTabMaxGet(gameSystem& game, int character);
// Gathers the kinds of skill for those tabs: there are none.
void UseSkillTypeSet(gameSystem& game, int character);
void UseSkillTypeSetAll(gameSystem& game, int character);
// Lists a character's spells of an element: there are none.
void magic_list_set(gameSystem& game, int character, int element, int mode);
// The number under which the monster book shows an entry of its list.
int zukan_no_get(int list_index);

// Characters have no skill levels, roles or combos: these answer 1 for a level, 0 for anything
// else, or do nothing.
int GetSkillLv(int character, int card);
int GetSkillLevel(int character, int card);
int getSkillLevelAdd(int character, int card);
int SkillMasterValueGet(int character, int card);
int ChrShoukaSkillValueGet(int character, int card);
int FarstRoleKoukaGet(int place, int role);
int SecondRoleKoukaGet(int place, int role);
int ThirdRoleKoukaGet(int place, int role);
void PassiveSkillMaster(int character, int card);
void PassiveSkillMasterAdd(int character, int card);
int bcom_set_max_get(int character);
int bcom_parts_set_max_get(int character, int combo);
int combo_cost_get(int character, int combo);
int get_skill_icon(int card);
void bcom_name_set(int character, int combo);
void bcname_data_get(int character, int combo);
void bskill_data_chk(int character, int combo);
// The row of a card's description, which is its id.
int skillSetumeiTblIdxGet(int place, int card);

}  // namespace cathedrion
