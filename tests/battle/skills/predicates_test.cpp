/*
 * Checks the yes-or-no questions asked about cards, command modes and party slots, plus a few
 * small setters beside them. The tests write the inputs straight into the battle state, ask, and
 * compare the answer, so no turn is played. The card tested against an enemy is found through the
 * hand and its cursor, while the column queries take a card id or use the selected card.
 */
#include <cstdint>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/predicates.h"
#include "battle/skills/effect_kinds.h"
#include "skill_fixture.h"

namespace cathedrion {
namespace {

using PredicatesTest = SkillTest;

// Each kind of the first effect column is tested against the state of the enemy aimed at.
TEST_F(PredicatesTest, AnEnemyTakesTheHandCardByItsFirstEffect) {
  struct Case {
    int kind;
    int32_t status;
    int acting_hp;
    int enemy_hp;
    bool stolen;
    bool result;
  };
  // The status masks differ by effect: 0x10 or 0x20 lets kDeepenDowns through but 0x40 does not,
  // and kSpreadPoison needs 0x200, so 0xf0 fails. kSlayWeaker accepts equal hit points, 50 against
  // 50, and refuses 49 against 50. Gold can be stolen only once from an enemy. A card without an
  // effect passes whatever the state.
  const Case cases[] = {
      {effect::kDeepenDowns, 0, 50, 50, false, false},
      {effect::kDeepenDowns, 0x10, 50, 50, false, true},
      {effect::kDeepenDowns, 0x20, 50, 50, false, true},
      {effect::kDeepenDowns, 0x40, 50, 50, false, false},
      {effect::kSlayWeaker, 0, 50, 50, false, true},
      {effect::kSlayWeaker, 0, 49, 50, false, false},
      {effect::kStealGold, 0, 50, 50, false, true},
      {effect::kStealGold, 0, 50, 50, true, false},
      {effect::kAbsorbDowns, 0x80, 50, 50, false, true},
      {effect::kAbsorbDowns, 0x200, 50, 50, false, false},
      {effect::kSpreadPoison, 0x200, 50, 50, false, true},
      {effect::kSpreadPoison, 0xf0, 50, 50, false, false},
      {effect::kNone, 0, 1, 50, true, true},
  };
  const int enemy = kFoe + 1;
  for (const Case& c : cases) {
    Define(kTestCard, {.a = c.kind});
    // The predicate gets no card id; it reads the hand slot that tefudaIdx points at, so both have
    // to be set.
    app.btl_ply_tefuda_card[2] = kTestCard;
    app.tefudaIdx = 2;
    app.btl_chr_stat[enemy] = c.status;
    app.btl_chr_hp_write[ActingBattler(game)] = c.acting_hp;
    app.btl_chr_hp_write[enemy] = c.enemy_hp;
    // The theft flags are indexed by enemy, not by battler, hence the conversion.
    app.emy_steal_gold_flg[EnemyOf(game, enemy)] = c.stolen;
    EXPECT_EQ(IsBtlEmySkillKoukaOk(game, enemy), c.result) << "kind " << c.kind;
  }
  // The second column does not count.
  Define(kTestCard, {.b = effect::kSpreadPoison});
  // Without 0x200 this effect would be refused in the first column. Here that column holds kNone,
  // so the answer is yes.
  app.btl_chr_stat[enemy] = 0;
  EXPECT_TRUE(IsBtlEmySkillKoukaOk(game, enemy));
}

TEST_F(PredicatesTest, EffectColumnsAndCommandModes) {
  Define(kTestCard, {.b = effect::kStealGold});
  // The first column was left at kNone and the second holds kStealGold, so a match in either
  // column is enough.
  EXPECT_TRUE(IsSkillFlgSame(kTestCard, effect::kNone));
  EXPECT_TRUE(IsSkillFlgSame(kTestCard, effect::kStealGold));
  EXPECT_FALSE(IsSkillFlgSame(kPlainCard, effect::kStealGold));
  app.selectSkillIdx = kTestCard;
  EXPECT_EQ(GetBtlSkillWithFlg(game, 5, effect::kStealGold), kTestCard);
  // -1 means that no card with the effect was found.
  EXPECT_EQ(GetBtlSkillWithFlg(game, 0, effect::kSlayWeaker), -1);

  Define(kTestCard, {.b = 22});
  EXPECT_FALSE(IsBtlSkillRepeatOk(kTestCard));

  for (int id = 0; id < 872; ++id)
    EXPECT_EQ(IsPlayerAreaShoukanSkill(id), id == 360 || id == 367) << id;
  EXPECT_FALSE(IsIllegalMagicSkillType(0));
  EXPECT_FALSE(IsIllegalButuriSkillType(0));

  // Mode 9 counts both as a physical attack and as a skill choice, so the two answers do not
  // exclude each other.
  for (int mode = 0; mode <= 10; ++mode) {
    app.btl_com_dat = mode;
    EXPECT_EQ(IsBtlButuriKougeki(game), mode == 1 || mode == 9) << mode;
    EXPECT_EQ(IsBtlSkillSelect(game), mode == 2 || mode == 9) << mode;
  }
}

TEST_F(PredicatesTest, TheCursorSkillIsSavedForTheMemberInThePlace) {
  // The cursor is stored by character, not by place: place 1 holds character 3, so the skill lands
  // at 977 + 3 = 980.
  app.scr_hensu[1211 + 1] = 3;
  BtlSkillCursorSave(game, 1, 123);
  EXPECT_EQ(app.scr_hensu[977 + 3], 123);
  app.have_item_list_max = 5;
  EnaUseSkillSet(game);
  EXPECT_EQ(app.have_item_list_max, 0);
}

TEST_F(PredicatesTest, AFreeAreaIsAPartySlotWithoutAModel) {
  for (int slot = 0; slot < app.btl_ply_max; ++slot) game.isCobj3dLoad[slot] = true;
  EXPECT_FALSE(BtlChrFreeAreaExists(game));
  game.isCobj3dLoad[app.btl_ply_max - 1] = false;
  EXPECT_TRUE(BtlChrFreeAreaExists(game));
  game.isCobj3dLoad[app.btl_ply_max - 1] = true;
  // The slot just past the party is empty here, and it must not count as free.
  game.isCobj3dLoad[app.btl_ply_max] = false;
  EXPECT_FALSE(BtlChrFreeAreaExists(game));
}

}  // namespace
}  // namespace cathedrion
