/*
 * Drives the battle state machine frame by frame for tests. The constructor sets the variables of
 * the square, and StartBattle runs the game's own set-up functions and puts the values of the
 * wanted enemies in between. StepBattle advances one frame and then clears keys, timers and waits
 * that the presentation would otherwise settle. RunUntil repeats it up to a limit, and the methods
 * that play a card or end a turn are built on these two.
 */
#include "support/battle_fixture.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/party.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/phases.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/tutorial.h"
#include "data/card_tables.h"
#include "data/relic_tables.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "shell/packed_values.h"
#include "shell/phases/steps.h"
#include "ui/lists/list_records.h"

namespace cathedrion {
namespace {

constexpr int kOrdinaryMap = 5;
// Counted in frames: a minute at 60 frames a second.
constexpr int kLongestRun = 3600;

}  // namespace

BattleTest::BattleTest() {
  app.scr_hensu[var::kMap] = kOrdinaryMap;
  app.scr_hensu[var::kLabyrinthFloor] = 1;
  app.scr_flg[flag::kDifficulty] = 1;
  sint_set(app.scr_hensu, var::kChartsShown, -1);
  app.scr_hensu[var::kBattleKey] = key_guide::kTargeting + 1;
  std::fill_n(app.scr_hensu.begin() + var::kSheepCards, kSheepSlots, kNoCard);
  app.dungeonPha = LabyrinthStep::kBattle;
  game.ply_speed = 1;
  // Sized by the relic table, whose row indices GiveRelicWith adds as ids.
  game.hihouListData = ListData(std::ssize(GDAT::hihouDataTbl));
}

// Two members give the places 0, 1 and then -1 for the rest. Pass at most kPartySlots members,
// because the second loop writes stats for each member given, whether or not there is a place for
// it.
void BattleTest::FormParty(const std::vector<Member>& members) {
  auto& vars = app.scr_hensu;
  for (int place = 0; place < kPartySlots; ++place) {
    vars[var::kPartyOrder + place] = vars[var::kFormation + place] =
        place < std::ssize(members) ? place : -1;
  }
  for (int character = 0; character < std::ssize(members); ++character) {
    vars[var::kHpLow + character] = vars[var::kBaseMaxHpLow + character] = members[character].hp;
    vars[var::kBaseSpd + character] = members[character].agility;
    vars[var::kBaseStr + character] = members[character].strength;
    vars[var::kFormationRow + character] = character;
  }
}

void BattleTest::StartBattle() { StartBattle({Member{}}, {Foe{}}); }

void BattleTest::StartBattle(const std::vector<Member>& members, const std::vector<Foe>& foes) {
  FormParty(members);
  BtlRetryInit(game);
  BtlInit(game);
  PhaBtlInitPlyMake(game, false);
  BtlEmyDatainit(game);
  app.takara_num = 0;
  for (int enemy = 0; enemy < std::ssize(foes); ++enemy) {
    const Foe& foe = foes[enemy];
    const int battler = kFoe + enemy;
    // An enemy without an area goes one row further than the one before it, and one slot along
    // once the rows are used up. Were there three rows of three areas, enemies 0, 1 and 2 would
    // get the offsets 0, 3 and 6, and enemy 3 would get 9 % 9 + 3 / 3 = 1.
    const int area = foe.area != kNoArea ? foe.area
                                         : kFirstEnemyArea + enemy * kAreasPerRow % kAreasPerSide +
                                               enemy / battle_row::kCount;
    // The row is chosen by the enemy's place in the list, not by foe.monster, so two foes of the
    // same monster can have different values.
    MonsterRecord& record = app.monster_dat_tbl[enemy];
    record[monster_column::kSize] = foe.size;
    record[monster_column::kExperience] = foe.experience;
    record[monster_column::kGold] = foe.gold;
    record[monster_column::kBehaviour] = foe.behaviour;
    record[monster_column::kTraits] = foe.traits;
    BtlChrMake(game, {.is_enemy = true, .model = 0, .size = foe.size, .area = area}, false);
    app.btl_chr_hp[battler] = app.btl_chr_hp_write[battler] = app.btl_chr_hp_max[battler] = foe.hp;
    app.btl_chr_agl[battler] = app.btl_chr_agl_keep[battler] = foe.agility;
    app.btl_chr_atk[battler] = app.btl_chr_atk_keep[battler] = foe.strength;
    app.mon_set_area_tbl[enemy] = area;
    SettleEnemy(game, battler, foe.monster);
  }
  PhaBtlInitData2(game);
}

void BattleTest::SetDeck(const std::vector<int>& cards) {
  Deck(game).Clear();
  for (int card : cards) Deck(game).Append({.id = card});
}

// The loop runs over the slots, so cards beyond kHandSlots are left out.
void BattleTest::SetHand(const std::vector<int>& cards) {
  for (int slot = 0; slot < kHandSlots; ++slot)
    Hand(game).Put(slot, {.id = slot < std::ssize(cards) ? cards[slot] : kNoCard});
}

int BattleTest::GiveRelicWith(int relic_effect) {
  for (int id = 0; id < std::ssize(GDAT::hihouDataTbl); ++id) {
    const auto& row = GDAT::hihouDataTbl[id];
    // A relic matches with either of its two effects. Its count, the total and the list entry are
    // set before HihouKoukaChk is asked, so the result is the game's own answer with the relic
    // held.
    if (row.effects[0].id != relic_effect && row.effects[1].id != relic_effect) continue;
    app.scr_hensu[var::kRunRelicCounts + id] = 1;
    ++app.scr_hensu[var::kRunRelicTotal];
    game.hihouListData.Add(id, 1, 1);
    return HihouKoukaChk(game, relic_effect);
  }
  // ADD_FAILURE records the failure without returning, which a fatal ASSERT could not do in a
  // function that returns a value.
  ADD_FAILURE() << "no relic has effect " << relic_effect;
  return 0;
}

void BattleTest::Inflict(int battler, int kind, int amount) {
  // Poison is passed as a positive amount and other kinds as a negative change: 3 stays 3 for
  // poison and becomes -3 otherwise.
  BtlBadStatusSet(game, battler, kind, kind == param_change::kPoison ? amount : -amount, 100, 0, 0);
  // With these flags cleared, the ailment does not count as one that the battler gave itself.
  app.isSelfButStatSet = app.isSelfDokuSet = app.isSelfDaturyokuSet = app.isSelfDonsokuSet = false;
}

void BattleTest::StepBattle() {
  btl_main_ctrl(game);
  CardHihouDrawReqCtrl(game);
  // Cleared after the controllers have run, so that they still see a key set before the step.
  app.joyTrg = app.joyCnt = app.joyOldOffTrg = 0;
  // What the HUD and the effects would take many frames over. A message timer that runs out
  // clears the message flags.
  if (std::exchange(app.moji_time, 0) > 0) app.btl_moji_flg = 0;
  app.draw_dam_num_chk = app.efe_req_wait_chk = false;
  app.battle_efe_idx = -1;
  game.req_efe_idx = game.req_efe_idx2 = 0;
}

// The condition is asked before each step, so nothing is stepped if it already holds. It is asked
// once more by the assertion, so a condition with side effects must bear two calls without a step
// between them.
void BattleTest::RunUntil(const std::function<bool()>& done) {
  for (int frame = 0; frame < kLongestRun && !done(); ++frame) StepBattle();
  ASSERT_TRUE(done()) << "the battle stands in step " << static_cast<int>(app.btl_pha);
}

void BattleTest::RunUntil(BattleStep step) {
  RunUntil([&] { return app.btl_pha == step; });
}

// The command step alone is not enough: the actor may be an enemy or have its action fixed
// already, and a start-up wait, pending damage or a card being drawn can still hold the command
// back.
bool BattleTest::AtCommand() {
  const int actor = ActingBattler(game);
  return app.btl_pha == BattleStep::kCommand && !IsEnemy(game, actor) &&
         !(app.btl_chr_flg[actor] & chr_flg::kActionFixed) && app.command_ini_wait_time == 0 &&
         app.isInitKoukaWait == 0 && !app.isNonSkillDamageSet && !IsBtlDrawCardAnimetion(game);
}

void BattleTest::RunToCommand() {
  RunUntil([&] { return AtCommand(); });
}

bool BattleTest::UseFirstCard(int card, int area, const std::function<void()>& before_use,
                              const std::function<void(int frame)>& each_frame) {
  app.btl_cash_area_idx = area;
  // Both tables are taken anew, as the test may just have changed the hand.
  app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
  app.tefuda_card_no_tbl = GetTefudaCardNo(game);
  if (!IsBtlSkillUseOK(game, 0, card, UseCheck::kFull, 0, area, false)) return false;
  if (before_use) before_use();
  EXPECT_TRUE(QueueAutomaticUse(game, 0));
  // The battle may already stand at kCommand when the card is queued, so that step ends the wait
  // only after kAction has been seen and the kept card index is back at 0. The first each_frame
  // call gets 1 and comes before any step.
  int frame = 0;
  bool has_acted = false;
  RunUntil([&] {
    app.btl_moji_flg = 0;
    if (each_frame) each_frame(++frame);
    has_acted |= app.btl_pha == BattleStep::kAction;
    return has_acted && app.btl_keep_use_card_idx == 0 && app.btl_pha == BattleStep::kCommand;
  });
  return true;
}

void BattleTest::Tap(int64_t key) {
  app.joyOldOffTrg = key;
  StepBattle();
}

// Call this while a member waits for a command. RunToCommand alone would return at once there, so
// it is the step inside Tap that has to move the battle on.
void BattleTest::EndTurn() {
  Tap(_KEY_DIR_0);
  RunToCommand();
}

}  // namespace cathedrion
