#pragma once

namespace cathedrion {

struct gameSystem;

// Whether a card has an effect kind in either column.
bool IsSkillFlgSame(int card, int effect_kind);

// The card in use if it has an effect kind, else kNoCard.
int GetBtlSkillWithFlg(gameSystem& game, int battler, int effect_kind);

// Whether a card deals its power as damage.
bool IsDamageTypeSkill(int card);

// Whether it is a hindrance, or a support card that does not heal.
bool IsNonDamageTypeSkill(int card);

// Whether each of its hits picks a random target.
bool IsBtlRandomSkill(int card);

// Whether it counts as magic.
bool IsSkillTypeMagic(int card);

// Whether it is listed as never counting as magic.
bool IsIllegalButuriSkillType(int card);

// Whether it is listed as always counting as magic.
bool IsIllegalMagicSkillType(int card);

// Whether a card may be repeated.
bool IsBtlSkillRepeatOk(int card);

// Whether a card summons onto the party's side.
bool IsPlayerAreaShoukanSkill(int card);

// Whether the command in hand is a card.
bool IsBtlSkillSelect(gameSystem& game);

// Whether it is a normal attack or a card that is no magic.
bool IsBtlButuriKougeki(gameSystem& game);

// Whether the selected hand card would take effect on an enemy battler.
bool IsBtlEmySkillKoukaOk(gameSystem& game, int battler);

// Whether a slot of the party's side has no model.
bool BtlChrFreeAreaExists(gameSystem& game);

// The first entry of the page of the skill list on which an entry stands.
int SkillIdxStartGet(int index);

// Remembers the card on which the cursor of a party battler stands.
void BtlSkillCursorSave(gameSystem& game, int battler, int card);

// Lists the skills that can be used: none.
void EnaUseSkillSet(gameSystem& game);

// Whether a battler turns a whole skill back: none does.
bool IsReflect(int battler);

// A skill's power after its rank, which leaves it as it is.
int SkillPowerGet(int battler, int card, int power, bool by_rank);

// A skill's recoil by its rank: none.
int SkillHandouGet(int battler, int card, int mode, bool by_rank);

// The weapon with which a character uses a skill: the first.
int SkillWepIdxGet(int character, int card);

// Whether a battler is immune to magic: none is.
bool IsBtlMagicMukou(int battler);

// Whether it is immune to physical skills: none is.
bool IsBtlButuriMukou(int battler);

// Whether a card is a skill of the demon sword: none is.
bool IsMakenSkill(int card);

// Semi-automatic battle keeps no commands.
void SemAutoDataSet(int battler, int command, int value, int tab);

// No skill is cancelled as a whole.
void BtlSkillMukoukaChk();

}  // namespace cathedrion
