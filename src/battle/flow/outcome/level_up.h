#pragma once

#include <string>
#include <string_view>

namespace cathedrion {

struct gameSystem;

// Raises a party battler's character by one level.
void ResultLvUp(gameSystem& game, int battler);
// Gives it experience, and returns the level-ups that this earns.
int exp_dat_set(gameSystem& game, int battler, int amount);
// Whether a level is the highest.
bool IsChrLvMax(int level);
// With -1, whether level-ups are still being shown; else whether one's animation is at `time`.
bool BtlResultLvUpEndChk(gameSystem& game, int time);

// Empties the game object's lists of skills to learn.
void InitGetSkillTable(gameSystem& game);
// Forgets the skills learned in this battle.
void get_skill_tbl_clear(gameSystem& game);
// Drops each member's first learned skill when another follows it.
void get_skill_tbl_top_clear(gameSystem& game);
// How many skills a party battler has learned.
int BtlGetSkillValue(gameSystem& game, int battler);
// The first of them that is not `previous`, else 0.
int BtlGetSkillID(gameSystem& game, int battler, int previous);
// With mode 0, whether anybody learned a skill; else how many members have seen all of theirs.
int BtlResultSkillGetChk(gameSystem& game, int mode);
// The line that announces a learned skill.
std::u16string GetSkillSyutokuName(int battler, int number, std::u16string_view skill_name);
// There are no ranks to gain and no magic to master.
int rp_dat_set(int battler, int rank, int amount);
void magic_master_chk(int battler, int role, int mode);

}  // namespace cathedrion
