/*
 * Plays battles step by step to check fleeing, counterattacks, the aiming of items and the
 * camera's state after a battle. Tests either run on to the command step or set btl_pha to the
 * step they want, then read battler state, targets and the next step. The item tests put their own
 * tables in place of the game's before using an item.
 */
#include <algorithm>
#include <array>

#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/item_tables.h"
#include "battle/flow/battlers/items.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/scene.h"
#include "battle/flow/enemy/enemy_state.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/state_machine.h"
#include "data/card_tables.h"
#include "data/item_tables.h"
#include "engine/base/text.h"
#include "engine/graphics/camera.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

// What a battler does besides cards: running away, and striking back.
class ActionsTest : public BattleTest {
 protected:
  void Start(const std::vector<Foe>& foes) {
    StartBattle({{}}, foes);
    SetDeck(std::vector(10, 0));
    RunToCommand();
  }

  // Searches the whole table and not just its live part, so an entry left behind would be noticed.
  bool IsQueued(int battler) {
    const auto& queue = app.btl_act_que_tbl;
    return std::find(queue.begin(), queue.end(), battler) != queue.end();
  }

  // Lets the battle run until the enemy has had its turn, and notes what it said.
  void RunEnemyTurn() {
    Tap(_KEY_DIR_0);
    RunUntil([&] {
      // The stop condition also watches the log: the line is copied while it is there, since a
      // later message could take its place before the run ends.
      const std::u16string& line = app.btl_msg_log_tbl[0];
      if (line.find(u"は逃げ出した") != std::u16string::npos) fled_message = line;
      return app.btl_pha == BattleStep::kCommand && !IsEnemy(game, ActingBattler(game));
    });
  }

  // Stays empty if no fleeing message was seen, which fails the search for it.
  std::u16string fled_message;
};

TEST_F(ActionsTest, AnEnemyThatFleesLeavesTheFieldAndTheQueue) {
  Start({{.gold = 40}, {.gold = 40}});
  // The plan is indexed by enemy, not by battler, so row 0 belongs to kFoe.
  app.btl_emy_act_keep[0][enemy_plan::kAction] = battle_action::kEscape;
  const int gold = app.btl_get_gold;

  RunEnemyTurn();
  EXPECT_NE(fled_message.find(u"は逃げ出した"), std::u16string::npos)
      << engine::ToUtf8(fled_message);
  // Fleeing leaves the enemy without hit points or area, much like a fall, but its 40 gold is not
  // added and the battle goes on against the other enemy.
  EXPECT_EQ(app.btl_chr_hp[kFoe], 0);
  EXPECT_EQ(app.btl_chr_area[kFoe], kNoArea);
  EXPECT_FALSE(IsQueued(kFoe));
  EXPECT_EQ(app.btl_emy_max, 1);
  EXPECT_EQ(app.btl_get_gold, gold);
  EXPECT_TRUE(app.battle_flg);
  EXPECT_GT(app.btl_chr_hp[kFoe + 1], 0);
}

TEST_F(ActionsTest, TheLastEnemyToFleeEndsTheBattleWithoutItsReward) {
  Start({{.gold = 40}});
  app.btl_emy_act_keep[0][enemy_plan::kAction] = battle_action::kEscape;
  Tap(_KEY_DIR_0);
  // No command step follows once the last enemy is gone, so this waits for the end flag instead of
  // using RunEnemyTurn.
  RunUntil([&] { return app.battle_end_flg; });
  EXPECT_EQ(app.btl_emy_max, 0);
  EXPECT_EQ(app.btl_chr_area[kFoe], kNoArea);
  EXPECT_EQ(app.btl_get_gold, 0);
}

TEST_F(ActionsTest, ACounterAttackStrikesTheActorAndTheTurnGoesOn) {
  Start({{.strength = 12}});
  app.count_atk_chr[0] = kFoe;
  app.count_atk_skl[0] = 0;
  app.btl_pha = BattleStep::kCounterAttack;

  // The strike takes two steps. The first shows the damage and leaves the hit points at 50; the
  // second applies it, so a request of -7 would leave 43.
  StepBattle();
  EXPECT_TRUE(app.other_flg & action_bit::kDamageShown);
  // Kept before the second step, so the loss can be compared with what was asked for.
  const int64_t requested = app.btl_damage_point;
  ASSERT_LT(requested, 0);
  EXPECT_EQ(app.btl_chr_hp[0], 50);

  StepBattle();
  EXPECT_FALSE(app.other_flg & action_bit::kDamageShown);
  EXPECT_EQ(app.btl_chr_hp[0], 50 + requested);
  RunToCommand();
  EXPECT_EQ(ActingBattler(game), 0);
}

TEST_F(ActionsTest, ACounterAttackOnADecidedBattleGoesToTheAfterActionStep) {
  Start({{}});
  app.count_atk_chr[0] = kFoe;
  app.btl_pha = BattleStep::kCounterAttack;
  StepBattle();
  // Set between the two steps, so the strike has begun when the battle is decided and its second
  // step must leave for the after-action step.
  app.other_flg |= action_bit::kDecided;
  StepBattle();
  EXPECT_EQ(app.btl_pha, BattleStep::kAfterAction);
}

constexpr int kReviveDraught = 25;
constexpr int kFlask = 26;

// Two items with a battle use, which this game's own tables give to none: a draught that revives
// and a flask thrown at a whole side.
const BattleItemTables& ItemsUsedInBattle() {
  static const auto uses = [] {
    std::array<GDAT::BattleItemRow, kFlask + 1> rows;
    // Every row starts as the neutral one, so only the two items set below gain a battle use.
    rows.fill(GDAT::btlItemDataTbl.neutral);
    rows[kReviveDraught] = {.use = 0, .target = card_target::kOne};
    rows[kFlask] = {.use = 0, .target = card_target::kSide};
    return rows;
  }();
  static const auto items = [] {
    std::array<GDAT::ItemRow, kFlask + 1> rows{};
    rows[kReviveDraught].effect = battle_item_kind::kRevive;
    rows[kFlask].effect = battle_item_kind::kHitsArea;
    return rows;
  }();
  // Static, like the arrays behind it, because UseItem leaves the game holding a pointer to it
  // after the call.
  static const BattleItemTables tables{
      .uses = uses, .no_use = GDAT::btlItemDataTbl.neutral, .items = items};
  return tables;
}

// Uses an item as the list does: the one under its cursor.
void UseItem(gameSystem& game, int item) {
  auto& app = game.gameLibWork;
  game.battle_item_tables = &ItemsUsedInBattle();
  app.have_item_list[0] = static_cast<int16_t>(item);
  app.have_item_list_max = 1;
  app.itemIdx = 0;
  btl_use_item(game, item);
}

TEST_F(ActionsTest, ADraughtThatRevivesIsAimedAtTheFirstFallenMember) {
  StartBattle({{.agility = 20}, {}, {}}, {{}});
  SetDeck(std::vector(10, 0));
  RunToCommand();
  UseItem(game, kReviveDraught);
  EXPECT_EQ(app.btl_pha, BattleStep::kCommand) << "refused while everyone stands";

  // Member 2 falls before member 1, yet the draught is aimed at 1: the lowest number wins, not the
  // earliest fall.
  BtlDeathSet(game, 2, knock_out::kOrdinary);
  BtlDeathSet(game, 1, knock_out::kOrdinary);
  UseItem(game, kReviveDraught);
  EXPECT_EQ(app.btl_pha, BattleStep::kAllyTarget);
  EXPECT_EQ(app.btl_com_dat, command_kind::kItem);
  // The command step is put on the return stack, so target selection knows where it was opened
  // from.
  EXPECT_EQ(app.ret_btl_pha[app.ret_btl_pha_idx - 1], BattleStep::kCommand);
  EXPECT_EQ(app.selUse, 1);
  EXPECT_EQ(app.tag_set_idx_max, 1);
  EXPECT_EQ(app.btl_tag_set_tbl[0], 1);

  const int actor = ActingBattler(game);
  // Stands in for the player's choice of area; the next step stores it as the actor's target and
  // leaves target selection.
  app.area_check = static_cast<int8_t>(app.btl_chr_area[1]);
  StepBattle();
  EXPECT_EQ(app.btl_chr_skill_tag[actor], app.btl_chr_area[1]);
  EXPECT_NE(app.btl_pha, BattleStep::kAllyTarget);
}

TEST_F(ActionsTest, AFlaskIsAimedAtTheEnemiesSide) {
  // Placed away from the first area, so the cursor must find the enemy and cannot pass by starting
  // at the default.
  Start({{.area = kFirstEnemyArea + 3}});
  UseItem(game, kFlask);
  EXPECT_EQ(app.btl_pha, BattleStep::kEnemyTarget);
  EXPECT_EQ(app.btl_cash_area_idx, kFirstEnemyArea + 3);

  // The first use left the battle in target selection, so the command step is restored before the
  // next. With no enemy standing, the cursor falls back to the first enemy area.
  app.btl_pha = BattleStep::kCommand;
  BtlDeathSet(game, kFoe, knock_out::kOrdinary);
  UseItem(game, kFlask);
  EXPECT_EQ(app.btl_cash_area_idx, kFirstEnemyArea);
  EXPECT_EQ(app.selUse, 0);
}

TEST_F(ActionsTest, LitShadowsGiveTheCameraItsForwardPathBackAfterTheBattle) {
  StartBattle();
  ASSERT_TRUE(game.gcamtblComp[1]);
  for (const int style : {0, 1, 2}) {
    // Set again for each style, so a forward path afterwards can only come from the reset; styles
    // 0 and 1 must not produce it.
    game.gcamtblComp[1]->rendering_path = engine::RenderingPath::kDeferred;
    app.sys_save[sys::kShadowStyle] = style;
    BtlEndDataReset(game, 0);
    EXPECT_EQ(game.gcamtblComp[1]->rendering_path == engine::RenderingPath::kForward, style == 2)
        << style;
  }
}

}  // namespace
}  // namespace cathedrion
