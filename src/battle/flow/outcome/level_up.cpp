/*
 * Turns experience into level-ups and keeps the lists of skills learned in battle. exp_dat_set
 * only counts the level-ups earned and leaves the level alone; ResultLvUp then raises it one step
 * per call, so it has to run once for each. The skill functions share btl_get_skill, one list for
 * each party slot in which 0 marks an empty place.
 */
#include "battle/flow/outcome/level_up.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <string>

#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/clear.h"
#include "data/table_types.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

constexpr int kHighestLevel = 99;
constexpr int kLastLevellingCharacter = 4;

// Characters outside 0 to 4 gain neither levels nor experience.
bool Levels(int character) { return character >= 0 && character <= kLastLevellingCharacter; }

}  // namespace

void ResultLvUp(gameSystem& game, int battler) {
  constexpr int kHardDifficulty = 2;
  auto& app = game.gameLibWork;
  const int character = GetCharaID(game, battler);
  if (!Levels(character)) return;
  // Read before the level rises, since the gain is worked out from it below.
  const int old_max_sp = GetCharaMaxMP(game, character);
  ++app.scr_hensu[var::kLevel + character];
  lvup_dat_set(game, character, exp_step::kKeep);

  app.btl_chr_hp[battler] = app.btl_chr_hp_max[battler] = GetCharaMaxHP(game, character);
  const int max_sp = app.btl_chr_sp_max[battler] = GetCharaMaxMP(game, character);
  // Difficulties 0 and 1 refill the points. From 2 on only the growth is added: 10 points, with a
  // maximum going from 40 to 46, become 16.
  for (int32_t* sp : {&app.btl_chr_sp[battler], &app.btl_chr_sp_write[battler]}) {
    *sp = app.scr_flg[flag::kDifficulty] < kHardDifficulty ? max_sp : *sp + max_sp - old_max_sp;
  }
  app.scr_hensu[var::kMp + character] = app.btl_chr_sp[battler];
}

int exp_dat_set(gameSystem& game, int battler, int amount) {
  auto& app = game.gameLibWork;
  const int character = GetCharaID(game, battler);
  if (!Levels(character)) return 0;
  // Each character takes up two variables here, which sint_get and sint_set handle as one value.
  const int variable = var::kNextExp + 2 * character;
  const int level = app.scr_hensu[var::kLevel + character];
  // At level 5 with 30 still needed, a gain of 100 leaves -70. If the next two steps cost 50 and
  // 60, this goes to -20 and then 40: two level-ups, with 40 to go. Reaching exactly 0 also earns
  // the level.
  int need = sint_get(app.scr_hensu, variable) - amount;
  int level_ups = 0;
  while (need < 1 && !IsChrLvMax(level + level_ups)) need += GetNextExp(level + ++level_ups);
  // At the highest level the loop stops with the need still below 1, and 0 is stored.
  sint_set(app.scr_hensu, variable, std::max(need, 0));
  // Added to the count, so that several gains before the display are all shown.
  app.lvup_cnt[0][battler] += level_ups;
  return level_ups;
}

bool IsChrLvMax(int level) { return level >= kHighestLevel; }

bool BtlResultLvUpEndChk(gameSystem& game, int time) {
  const auto& app = game.gameLibWork;
  if (time != -1) return IsListed(app.lvup_ani[0], time);
  const decltype(app.lvup_cnt) none{};
  return game.req_efe_idx > 0 || app.lvup_cnt != none || app.lvup_ani != none;
}

void InitGetSkillTable(gameSystem& game) {
  Clear(game.get_skill_cnt, game.get_skill_max, game.get_skill_list);
}

void get_skill_tbl_clear(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int battler = 0; battler < kMaxFighters; ++battler)
    ClearEntry(battler, app.get_skill_tbl_idx, app.btl_get_skill);
}

void get_skill_tbl_top_clear(gameSystem& game) {
  for (auto& skills : std::span(game.gameLibWork.btl_get_skill).first(kMaxFighters)) {
    const auto first = std::ranges::find_if(skills, [](int skill) { return skill != 0; });
    // The distance is tested first, so that first[1] is not read past the end when the list is
    // empty or only its last place is filled. The list 5, 8, 0 becomes 0, 8, 0, and a second call
    // leaves the 8.
    if (skills.end() - first > 1 && first[1] != 0) *first = 0;
  }
}

int BtlGetSkillValue(gameSystem& game, int battler) {
  const auto& skills = game.gameLibWork.btl_get_skill[battler];
  // The list 5, 8, 0 gives 2, a full one its whole length, and one that begins with 0 counts as
  // empty.
  return std::ranges::find(skills, 0) - skills.begin();
}

int BtlGetSkillID(gameSystem& game, int battler, int previous) {
  for (int skill : game.gameLibWork.btl_get_skill[battler]) {
    if (skill != 0 && skill != previous) return skill;
  }
  return 0;
}

int BtlResultSkillGetChk(gameSystem& game, int mode) {
  const auto slots = std::views::iota(0, kMaxFighters);
  if (mode == 0)
    return std::ranges::any_of(slots,
                               [&](int battler) { return BtlGetSkillID(game, battler, -1) != 0; });
  return std::ranges::count_if(slots, [&](int battler) {
    // A member who learned nothing passes with 0 >= 0, so the count reaches kMaxFighters once
    // nobody has anything left to see.
    return game.gameLibWork.get_skill_tbl_idx[battler] >= BtlGetSkillValue(game, battler);
  });
}

std::u16string GetSkillSyutokuName(int /*battler*/, int /*number*/,
                                   std::u16string_view skill_name) {
  return std::u16string(skill_name) + u"を習得！";
}

int rp_dat_set(int, int, int) { return 0; }
void magic_master_chk(int, int, int) {}

}  // namespace cathedrion
