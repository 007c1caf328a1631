/*
 * Checks how a battle's outcome is settled: falls, row changes, revivals, the win check, rewards,
 * level-ups and the choices after a defeat. A typical test builds a battle with StartBattle,
 * writes the state it needs straight into the shared app and game objects, calls one flow function
 * and reads the same fields back. A fall normally goes through BtlDeathSet, which keeps the counts
 * of the fallen in step; tests that write hit points directly do so to leave those counts stale.
 * Because both fixtures work on shared state, loops put back whatever the previous pass changed
 * before they call the function again. The defeat tests first play a real battle to its loss and
 * then drive the screen frame by frame with key words.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/action_end.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/placement.h"
#include "battle/flow/outcome/game_over.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/outcome/level_up.h"
#include "battle/flow/outcome/outcome_state.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/outcome/rewards.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/effect_kinds.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/stage_state.h"
#include "data/card_tables.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "effects/image_effects.h"
#include "effects/transitions.h"
#include "labyrinth/rewards/reward_pick.h"
#include "shell/globals.h"
#include "shell/packed_values.h"
#include "shell/party/belongings.h"
#include "shell/party/parameters.h"
#include "support/battle_fixture.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"

namespace cathedrion {
namespace {

// Adds the two helpers the row tests share. Battlers are plain numbers here: party members count
// from 0, and enemies start at kFoe.
class OutcomeTest : public BattleTest {
 protected:
  // Gives the row of each member, indexed by member: 0 is the front, 1 the middle and 2 the back.
  // {2, 0, 1} therefore means that member 0 stands at the back and member 1 in front. Entries past
  // the party count are left out.
  std::vector<int> Rows() {
    return {app.btl_chr_pos.begin(), app.btl_chr_pos.begin() + PartyCount(game)};
  }
  // Makes the change as the player's own, with the recurrence argument off. By the table in the
  // double change test, that combination never asks for a second change.
  void Rotate(int rotation) { BtlChrChange(game, 0, rotation, false, false, true); }
};

// From {0, 1, 2} a change front to back sends member 0 to row 2 and moves the others one row
// forward, giving {2, 0, 1}. The opposite change undoes it exactly.
TEST_F(OutcomeTest, RowsRotateBothWays) {
  StartBattle({{}, {}, {}}, {{}});
  Rotate(row_rotation::kFrontToBack);
  EXPECT_EQ(Rows(), (std::vector{2, 0, 1}));
  EXPECT_EQ(app.scr_hensu[var::kFormationRow], battle_row::kBack);
  Rotate(row_rotation::kBackToFront);
  EXPECT_EQ(Rows(), (std::vector{0, 1, 2}));

  // A party of two leaves the middle row empty and stands in rows 0 and 2, so either change simply
  // swaps the two members.
  StartBattle({{}, {}}, {{}});
  Rotate(row_rotation::kBackToFront);
  EXPECT_EQ(Rows(), (std::vector{2, 0}));

  // A lone member goes to the back by either change, and comes forward again.
  StartBattle({{}}, {{}});
  Rotate(row_rotation::kBackToFront);
  EXPECT_EQ(Rows(), (std::vector{2}));
  Rotate(row_rotation::kBackToFront);
  EXPECT_EQ(Rows(), (std::vector{0}));
  Rotate(row_rotation::kFrontToBack);
  EXPECT_EQ(Rows(), (std::vector{2}));
}

// A change backward shows its effect on the member who came to the front, a change forward on the
// one who went to the back.
TEST_F(OutcomeTest, AChangeShowsItsStepOnTheMemberItBrings) {
  // The battler follows from the rows after the change. With three members, front to back gives
  // {2, 0, 1} and brings member 1 to the front, while back to front gives {1, 2, 0} and sends
  // member 1 to the back. With two members both changes give {2, 0}, so member 1 comes forward and
  // member 0 goes back.
  struct Case {
    int members, rotation, effect, battler;
  };
  for (const auto [members, rotation, effect, battler] :
       {Case{3, row_rotation::kFrontToBack, 803, 1},
        {3, row_rotation::kBackToFront, 804, 1},
        {2, row_rotation::kFrontToBack, 803, 1},
        {2, row_rotation::kBackToFront, 804, 0}}) {
    StartBattle(std::vector<Member>(static_cast<size_t>(members)), {{}});
    // Emptied after the battle is set up, so that an effect found below can only come from this
    // change.
    game.shared_data.efe_buff_data_efe_no.fill(-1);
    Rotate(rotation);
    const auto& shown = game.shared_data.efe_buff_data_efe_no;
    const auto slot = std::ranges::find(shown, effect);
    ASSERT_NE(slot, shown.end()) << members << " " << rotation;
    // The mode at the effect's slot holds the battler's number plus one, so member 0 is stored as
    // 1.
    EXPECT_EQ(game.efe_buff_data_mode[slot - shown.begin()], battler + 1)
        << members << " " << rotation;
    EXPECT_EQ(std::ranges::count(shown, effect == 803 ? 804 : 803), 0);
  }
}

// Once the rows come full circle the relic strikes the enemy for its whole value, even one whose
// negative defence takes 1 from a hit.
TEST_F(OutcomeTest, AFullRotationStrikesForTheRelicsWholeValue) {
  // The value has to exceed 1, or a strike for the whole value could not be told from a hit that a
  // negative defence had cut down to 1.
  const int damage = GiveRelicWith(relic::kDamageOnFullRotation);
  ASSERT_GT(damage, 1);
  // Collects the amounts requested against the enemy, in table order. Damage is stored as a
  // negative number, so a strike for the relic's value shows up as -damage.
  const auto queued = [&] {
    std::vector<int64_t> amounts;
    for (int row = 0; row < std::ssize(app.req_dam_tbl); ++row) {
      if (app.req_dam_tbl[row].target == kFoe) amounts.push_back(app.req_dam_tbl_num[row]);
    }
    return amounts;
  };
  for (const int defence : {0, -1}) {
    StartBattle({{}, {}, {}}, {{.hp = 200}});
    app.btl_chr_def[kFoe] = defence;
    // Three members need three changes to come full circle: {2, 0, 1}, then {1, 2, 0}, then {0, 1,
    // 2}. After two changes nothing may be queued yet.
    Rotate(row_rotation::kFrontToBack);
    Rotate(row_rotation::kFrontToBack);
    EXPECT_THAT(queued(), testing::IsEmpty()) << defence;
    Rotate(row_rotation::kFrontToBack);
    EXPECT_THAT(queued(), testing::ElementsAre(-damage)) << defence;
  }
}

TEST_F(OutcomeTest, TheDoubleChangeRelicAsksForASecondChangeOnlyOfThePlayersOwn) {
  StartBattle({{}, {}, {}}, {{.hp = 999}});
  RunToCommand();
  GiveRelicWith(relic::kDoubleChange);
  // The three rows show that a second change needs both conditions: recurrence alone or the
  // player's own change alone leaves the flag down.
  for (const auto& [recurrence, by_player, doubled] :
       {std::tuple{true, false, false}, {false, true, false}, {true, true, true}}) {
    // The flag is lowered before each change, so a value left from before cannot pass for an
    // answer.
    app.isChangeDouble = false;
    BtlChrChange(game, 0, row_rotation::kFrontToBack, false, recurrence, by_player);
    EXPECT_EQ(app.isChangeDouble, doubled) << recurrence << by_player;
  }
}

TEST_F(OutcomeTest, AFallenMemberRotatedToTheFrontChangesPlaces) {
  StartBattle({{}, {}, {}}, {{}});
  // Member 1 stands in the middle, and a fall there asks for no change. The fall of member 0
  // empties the front, and ChangeAfterFall then has to pass over the fallen member 1, which leaves
  // member 2 in front.
  BtlDeathSet(game, 1, knock_out::kOrdinary);
  EXPECT_FALSE(app.isDeathChange);
  BtlDeathSet(game, 0, knock_out::kOrdinary);
  ChangeAfterFall(game);
  EXPECT_EQ(Rows(), (std::vector{2, 1, 0}));

  // In a party of three the middle member comes forward, whether it stands or not.
  StartBattle({{}, {}, {}}, {{}});
  // The rotation alone would give {2, 0, 1} with the fallen member 1 in front. It then trades
  // places with member 2 in the middle, who has fallen as well, and the result is {2, 1, 0}.
  BtlDeathSet(game, 1, knock_out::kOrdinary);
  BtlDeathSet(game, 2, knock_out::kOrdinary);
  Rotate(row_rotation::kFrontToBack);
  EXPECT_EQ(Rows(), (std::vector{2, 1, 0}));

  // With nobody in the middle, the member behind comes forward.
  StartBattle({{}, {}}, {{}});
  // The rotation would give {2, 0} and put the fallen member 1 in front; trading places with
  // member 0 brings the rows back to {0, 2}.
  BtlDeathSet(game, 1, knock_out::kOrdinary);
  Rotate(row_rotation::kFrontToBack);
  EXPECT_EQ(Rows(), (std::vector{0, 2}));
}

TEST_F(OutcomeTest, ARevivalGivesAnAmountOrAPercent) {
  struct Case {
    int amount;
    bool is_percent;
    int hp;
  };
  StartBattle({{}, {.hp = 99}}, {{}});
  // With a maximum of 99, 30 percent is 29.7 and is cut to 29, an amount of 500 is capped at 99,
  // and 0 percent still leaves 1 hit point, so a revived member can never stand at zero.
  for (const auto [amount, is_percent, hp] : {Case{30, true, 29}, {500, false, 99}, {0, true, 1}}) {
    BtlDeathSet(game, 1, knock_out::kOrdinary);
    BtlRevivalSet(game, 1, amount, is_percent);
    EXPECT_EQ(app.btl_chr_hp[1], hp);
    // Places without a member count as down too, so the count is 4 with both members standing. It
    // must return to this value after every round of falling and reviving.
    EXPECT_EQ(app.btl_ply_death, 4);
  }
}

TEST_F(OutcomeTest, ARevivedEnemyStandsAgainAsItWasMade) {
  StartBattle({{}}, {{.traits = monster_trait::kActsTwice}});
  app.monster_dat_tbl[0][monster_column::kScale] = 150;
  const int model = app.monster_dat_tbl[0][monster_column::kModel] & 0xFF;
  // The scale column is a percent, so 150 makes the model 1.5 times its default size. A model that
  // is mirrored by default takes a negative factor on the horizontal axis only.
  const float percent = IsBtlDefaultHantenEmy(model) ? -1.5f : 1.5f;
  const std::array<float, 3> scale{BtlEmyDefaultSizeGet(game, 0, 0) * percent,
                                   BtlEmyDefaultSizeGet(game, 0, 1) * 1.5f, 1};
  ASSERT_NE(scale[0], 0);
  BtlDeathSet(game, kFoe, knock_out::kOrdinary);
  // From here on the test spoils what a revival has to restore: position, scale, element, race,
  // the second action and the turn of death. This comes after the fall, so that the fall itself
  // cannot overwrite the spoiled values.
  app.btl_chr_vector[kFoe] = 1;
  app.btl_chr_scale[kFoe] = {0.1f, 0.1f, 1};
  app.btl_emy_zoku[0] = app.btl_emy_syuzoku[0] = -7;
  app.btl_chr_flg2[kFoe] &= ~chr_flg2::kActsAgain;
  app.btl_chr_death_turn[0] = 3;
  // Clearing the animation requests makes sure that the Reset request found below was made by the
  // revival and not by the set-up or the fall.
  for (auto& request : app.btl_obj_ani_req) request = {};
  BtlRevivalSet(game, kFoe, 100, true);
  EXPECT_EQ(app.btl_chr_vector[kFoe], 0);
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_FLOAT_EQ(app.btl_chr_scale[kFoe][axis], scale[axis]) << axis;
  EXPECT_EQ(app.btl_emy_zoku[0], app.monster_dat_tbl[0][monster_column::kElement]);
  EXPECT_EQ(app.btl_emy_syuzoku[0], app.monster_dat_tbl[0][monster_column::kRace]);
  EXPECT_EQ(app.btl_chr_death_turn[0], 0);
  // The second action comes back because the monster was given the trait for it; the flag alone
  // was removed above.
  EXPECT_TRUE(app.btl_chr_flg2[kFoe] & chr_flg2::kActsAgain);
  const auto reset = std::ranges::find(app.btl_obj_ani_req, "Reset", &ObjAniReq::ani_name);
  ASSERT_NE(reset, app.btl_obj_ani_req.end());
  EXPECT_EQ(reset->wait, 5);
  EXPECT_EQ(reset->obj_idx, model_slot::kFirstEnemy);
}

// A member revived without an amount stands with the hit points stored for it, which the revival
// uses up, or else with 1; either way its fall motions end and the revival relic boosts it.
TEST_F(OutcomeTest, ARevivedMemberEndsItsFallAndIsBoosted) {
  const int boost = GiveRelicWith(relic::kBoostOnRevival);
  ASSERT_GT(boost, 0);
  // The member's maximum is 30, so a stored 40 is cut to 30, while a stored 0 counts as nothing
  // stored and gives 1.
  for (const int stored : {40, 0}) {
    StartBattle({{}, {.hp = 30}}, {{}});
    BtlDeathSet(game, 1, knock_out::kOrdinary);
    // The fall may have left stop requests of its own, so they are cleared to count just those the
    // revival makes.
    for (auto& stop : app.chr_ani_end_req) stop = {};
    app.keep_raise_hp = stored;
    app.btl_chr_add_agl[1] = app.btl_chr_add_str[1] = 0;
    BtlRevivalSet(game, 1, 0, false);
    EXPECT_EQ(app.btl_chr_hp_write[1], stored == 0 ? 1 : 30) << stored;
    EXPECT_EQ(app.keep_raise_hp, 0);
    EXPECT_EQ(app.btl_chr_add_agl[1], boost) << stored;
    EXPECT_EQ(app.btl_chr_add_str[1], boost) << stored;
    // Pairs of motion and wait taken from the slots in use. The revival may fill the slots in any
    // order, hence the unordered comparison.
    std::vector<std::pair<int, int>> stops;
    for (const auto& stop : app.chr_ani_end_req) {
      if (stop.motion != kFreeRequest) stops.emplace_back(stop.motion, stop.wait);
    }
    EXPECT_THAT(stops, testing::UnorderedElementsAre(std::pair{2, 1}, std::pair{3, 1}));
  }
}

TEST_F(OutcomeTest, AnEnemyComesBackOnlyWhereItFell) {
  StartBattle({{}}, {{}, {}});
  BtlDeathSet(game, kFoe, knock_out::kOrdinary);
  // Pushing the second enemy forward puts it in the place of the fallen one. The revival then does
  // nothing at all: no hit points are given and the count of enemies stays at 1.
  BtlEmyPostionMove(game, kFoe + 1, enemy_push::kForward);
  BtlRevivalSet(game, kFoe, 100, true);
  EXPECT_FALSE(HasHp(game, kFoe));
  EXPECT_EQ(app.btl_emy_max, 1);

  // Moving the second enemy back frees the place, and the same call now succeeds and puts the
  // revived enemy into the first area again.
  BtlEmyPostionMove(game, kFoe + 1, enemy_push::kBack);
  BtlRevivalSet(game, kFoe, 100, true);
  EXPECT_EQ(BtlEmyAreaIdxGet(game, kFirstEnemyArea), kFoe);
  EXPECT_EQ(app.btl_emy_max, 2);
}

TEST_F(OutcomeTest, ARevivedEnemyPlansAfresh) {
  StartBattle({{}}, {{}});
  // Leaves traces of a plan in progress: a place in the skill table, a skill marked as used and an
  // event counter. If one of them outlived the revival, the enemy would resume in the middle of
  // its old plan.
  app.btl_emy_skl_tbl_no[0] = 3;
  app.skill_fore_use_flg[0] = 1;
  app.btl_emy_ev_cnt[0][0] = 1;
  BtlDeathSet(game, kFoe, knock_out::kOrdinary);
  BtlRevivalSet(game, kFoe, 100, true);
  EXPECT_EQ(app.btl_emy_skl_tbl_no[0], 0);
  EXPECT_EQ(app.skill_fore_use_flg[0], 0);
  EXPECT_EQ(app.btl_emy_ev_cnt[0][0], 0);
}

// A petrified member that is restored never left the queue and was never counted as down.
TEST_F(OutcomeTest, APetrifiedMemberIsRestoredWhereItStands) {
  const int boost = GiveRelicWith(relic::kBoostOnRevival);
  StartBattle({{}, {}}, {{}});
  app.btl_chr_stat[1] |= ailment::kPetrified;
  // Both counts are taken before the revival. Lowering them for a member that was never counted as
  // down would make the battle believe in one fighter too many.
  const int dead = app.btl_chr_death;
  const int down = app.btl_ply_death;
  BtlRevivalSet(game, 1, 100, true);
  EXPECT_FALSE(app.btl_chr_stat[1] & ailment::kPetrified);
  EXPECT_EQ(app.btl_chr_death, dead);
  EXPECT_EQ(app.btl_ply_death, down);
  // The front part of the action queue, as long as the number of battlers not down, holds those
  // who can still act. Finding member 1 there exactly once shows that the revival did not enter it
  // a second time.
  const auto living = std::span(app.btl_act_que_tbl).first(app.btl_chr_max - app.btl_chr_death);
  EXPECT_EQ(std::ranges::count(living, 1), 1);
  EXPECT_EQ(app.btl_chr_add_str[1], boost);
}

TEST_F(OutcomeTest, AFallenCaptorLetsGo) {
  StartBattle({{}}, {{}, {}});
  // The capture is held by the flag together with the number of the captor. The fall of the other
  // enemy therefore leaves the member bound, and the fall of kFoe itself releases it.
  app.btl_chr_flg3[0] = chr_flg3::kCaptured;
  app.turn_init_dam_invoker[0] = kFoe;
  BtlDeathSet(game, kFoe + 1, knock_out::kOrdinary);
  EXPECT_EQ(GetBtlButStatValue(game, 0), 1);
  BtlDeathSet(game, kFoe, knock_out::kOrdinary);
  EXPECT_EQ(GetBtlButStatValue(game, 0), 0);
}

TEST_F(OutcomeTest, ARelicFellsEveryEnemyOfAKind) {
  GiveRelicWith(relic::kKinFallTogether);
  // The first and third enemies share a monster number. Felling the first takes the third along,
  // and only the second, of another kind, is left standing.
  StartBattle({{}}, {{.monster = 1, .gold = 10}, {.monster = 2}, {.monster = 1, .gold = 10}});
  BtlDeathSet(game, kFoe, knock_out::kOrdinary);
  EXPECT_EQ(app.btl_emy_max, 1);
  EXPECT_TRUE(HasHp(game, kFoe + 1));
}

TEST_F(OutcomeTest, StolenGoldComesBackAndATicketDoublesTheReward) {
  StartBattle({{}}, {{.experience = 120, .gold = 40}});
  app.steal_gold_num[0] = 10;
  item_add(game, item::kTickets, 1, false);
  BtlDeathSet(game, kFoe, knock_out::kOrdinary);
  BtlExpGoldGet(game);
  // The stolen 10 are added to the enemy's 40 before the ticket doubles the sum: (40 + 10) * 2 =
  // 100. Doubling first would give 90.
  EXPECT_EQ(sint_get(app.scr_hensu, var::kGold), 100);
  // Experience is kept as a base and a bonus, so the doubled 120 is checked on their sum.
  EXPECT_EQ(app.btl_get_exp + app.btl_get_exp_bonus, 240);
}

TEST_F(OutcomeTest, ShutTreasureDoesNotHoldOffAWin) {
  StartBattle({{}}, {{}, {.traits = monster_trait::kTreasure}});
  // The number of shut chests is set by hand here. The first check still fails because the
  // ordinary enemy stands; after its fall the chest is the only one left, and that is a win.
  app.takara_num = 1;
  EXPECT_FALSE(BtlWinChk(game));
  BtlDeathSet(game, kFoe, knock_out::kOrdinary);
  EXPECT_TRUE(BtlWinChk(game) && IsBtlEmyZenmetu(game));
}

// An enemy that fell without being counted changes the stored counts first and is no win while
// another enemy stands; unchanged counts confirm a win at once. A party member's normal attack
// takes its range from the flag.
TEST_F(OutcomeTest, AnUncountedFallIsStoredBeforeTheWinIsConfirmed) {
  StartBattle({{}}, {{}, {}});
  const int first = app.btl_ply_max;
  // Writing the hit points directly bypasses BtlDeathSet, so the stored counts still include this
  // enemy until the check notices the difference.
  app.btl_chr_hp[first] = app.btl_chr_hp_write[first] = 0;
  EXPECT_FALSE(IsBtlEmyZenmetu(game));
  EXPECT_EQ(app.btl_emy_max, 1);
  // Two battlers stand, the member and the second enemy; all other places count as dead, the empty
  // ones included.
  EXPECT_EQ(app.btl_chr_death, app.btl_chr_max - 2);
  EXPECT_TRUE(IsBtlEmyZenmetu(game)) << "asked again, the stored counts stand";
  // The counts differ from the stored ones again, but this time no enemy stands, so the first call
  // already answers with a win.
  app.btl_chr_hp[first + 1] = app.btl_chr_hp_write[first + 1] = 0;
  EXPECT_TRUE(IsBtlEmyZenmetu(game));
  EXPECT_EQ(app.btl_emy_max, 0);

  app.btl_com_dat = command_kind::kAttack;
  app.nor_atk_all_flg = true;
  // The last argument is the range the card brings along. It is replaced only for a party member
  // using the attack command; an enemy, or any other command, gets its 5 back unchanged.
  EXPECT_EQ(BtlAttackRangeChangeCheck(game, 0, 5), card_target::kSide);
  EXPECT_EQ(BtlAttackRangeChangeCheck(game, first, 5), 5);
  app.nor_atk_all_flg = false;
  EXPECT_EQ(BtlAttackRangeChangeCheck(game, 0, 5), card_target::kOne);
  app.btl_com_dat = command_kind::kAttack + 1;
  EXPECT_EQ(BtlAttackRangeChangeCheck(game, 0, 5), 5);
  EXPECT_FALSE(IsBtlRepeat(0));
}

// A pick left half done by the last chest, raised or exchanged, must not carry over to this one.
TEST_F(OutcomeTest, SettingOutTheChestsStartsAFreshRewardChoice) {
  StartBattle({{}}, {{}});
  // Sets every part of an unfinished pick to a value other than its fresh one, so that a field the
  // set-up forgot to clear would show.
  app.isHousyuuSelectUp = app.isHousyuuChg = true;
  app.getHousyuuIdx = 1;
  app.selectHousyuuIdx = 2;
  app.selectHousyuuValue = 1;
  app.housyuuWakuAnimeWait = app.housyuuChgAnime = 5;
  game.req_efe_idx2 = 0;
  BtlPhaHousyuuInit(game);
  EXPECT_EQ(app.btl_pha, BattleStep::kRewardPick);
  EXPECT_TRUE(app.isBtlHousyuuGetPha);
  EXPECT_FALSE(app.isHousyuuSelectUp);
  EXPECT_FALSE(app.isHousyuuChg);
  EXPECT_EQ(app.getHousyuuIdx + app.selectHousyuuIdx + app.selectHousyuuValue, 0);
  EXPECT_EQ(app.housyuuWakuAnimeWait + app.housyuuChgAnime, 0);
  EXPECT_EQ(app.housyuuDeathTime, 40);
  EXPECT_EQ(app.housyuuDeathTimeWait, 40);
}

// While the reward can still be exchanged, the chests teach that and nothing else, also once that
// lesson has been read: an unplayable card in the chest waits for a later battle to be explained.
TEST_F(OutcomeTest, AnOpenExchangeKeepsTheChestsFromTeachingAboutCards) {
  StartBattle({{}}, {{}});
  int card = 0;
  while (!HasEffect(card, effect::kUnplayable)) ++card;
  // The three offers lie next to each other in the save variables. All of them are set to the
  // unplayable card, so the result does not depend on which offer is looked at.
  const auto offers = std::span(app.scr_hensu).subspan(GetHousyuuHensuu(game, false, false), 3);
  std::ranges::fill(offers, static_cast<int16_t>(card));
  // Marks the chart about unplayable cards as not yet read; its bit lies one above the chart's
  // number. Without this the second pass could stay silent for the wrong reason.
  sint_bit_set(app.scr_hensu, var::kChartsShown, 2, chart::kUnplayableCards + 1, 0);
  for (const int exchanges_used : {0, 1}) {
    app.scr_hensu[var::kRewardChange] = static_cast<int16_t>(exchanges_used);
    app.menu_chart_mode = kNoChart;
    // The set-up moves the step on to the pick, so the step and the chart are put back before each
    // pass.
    app.btl_pha = BattleStep::kRewardSetUp;
    game.req_efe_idx2 = 0;
    ASSERT_EQ(IsHousyuuChgDraw(game), exchanges_used == 0);
    BtlPhaHousyuuInit(game);
    EXPECT_EQ(app.menu_chart_mode, exchanges_used == 0 ? kNoChart : chart::kUnplayableCards)
        << "exchanges used: " << exchanges_used;
  }
}

// The experience card's percent is read from the first column that names it, so a card that names
// it twice counts its first amount, from the deck and the graveyard alike.
TEST_F(OutcomeTest, TheBattleEndCardCountsTheAmountOfItsFirstColumn) {
  StartBattle({{}}, {{}});
  // Works on a copy of the card table, which the game reads through the card_rows pointer, so the
  // real table is never altered.
  auto rows = std::make_unique<std::array<GDAT::CardRow, card_id::kCount>>(GDAT::skill_data_tbl);
  auto& twice = (*rows)[0];
  twice.effect_a = twice.effect_b = effect::kExileAfterUse;
  twice.param1 = 20;
  twice.param2 = 7;
  card_rows = rows.get();
  SetDeck({0});
  // One copy of the card lies in the deck and one in the graveyard, each adding its first amount:
  // 20 + 20 = 40. Adding both columns would give 54.
  app.btl_ply_bochi_num = 1;
  app.btl_ply_bochi_card[0] = 0;
  const int percent = GetBtlEndCardKouka(game, effect::kExileAfterUse);
  // The pointer has to go back to the real table before the copy is destroyed at the end of the
  // test; otherwise later tests would read freed memory.
  card_rows = &GDAT::skill_data_tbl;
  EXPECT_EQ(percent, 40);
}

// A card counts its first amount when the effect is its first kind, else its second; other kinds
// add nothing.
TEST_F(OutcomeTest, TheBattleEndCardTakesTheAmountThatGoesWithItsKind) {
  StartBattle({{}}, {{}});
  auto rows = std::make_unique<std::array<GDAT::CardRow, card_id::kCount>>(GDAT::skill_data_tbl);
  auto& second = (*rows)[0];
  second.effect_a = 0;
  second.effect_b = effect::kExileAfterUse;
  second.param1 = 20;
  second.param2 = 15;
  (*rows)[1].effect_a = (*rows)[1].effect_b = 0;
  card_rows = rows.get();
  // Card 0 counts 15 from the deck and 15 from the graveyard, since the effect is its second kind.
  // Card 1 has no kind and adds nothing, which gives 30.
  SetDeck({1, 0});
  app.btl_ply_bochi_num = 1;
  app.btl_ply_bochi_card[0] = 0;
  const int percent = GetBtlEndCardKouka(game, effect::kExileAfterUse);
  // Asking for kind 0 must not match the empty columns. Card 0 has 0 as its first kind with an
  // amount of 20, and still counts for nothing.
  const int other = GetBtlEndCardKouka(game, 0);
  card_rows = &GDAT::skill_data_tbl;
  EXPECT_EQ(percent, 30);
  EXPECT_EQ(other, 0);
}

// Enemies come back by themselves only in the one listed group, and the enemy record queries
// that nothing asks give their fixed answers.
TEST_F(OutcomeTest, OnlyTheListedGroupLetsEnemiesComeBack) {
  StartBattle({{}}, {{}});
  // Groups 176 and 182 are told apart by two separate queries: each answers for its own group and
  // not for the other's. 175, right beside the listed number, shows that the match is exact.
  for (const auto& [group, listed] :
       {std::pair{176, true}, {182, false}, {0, false}, {175, false}}) {
    app.scr_hensu[var::kMonsterGroup] = group;
    EXPECT_EQ(IsReraysSkillUseBtl(game), listed) << group;
    EXPECT_EQ(IsRrevivalSkillUseBtl(game), group == 182) << group;
  }
  for (const int battler : {0, 1, 6, 11}) {
    EXPECT_EQ(BtlEmyExpRateGet(battler), 0);
    EXPECT_EQ(BtlEmySpGet(battler), 0);
    EXPECT_FALSE(IsBtlEnemyTakarabako(battler));
    BtlEmyDropItemSet(battler);
    EXPECT_EQ(SoubiChrIdxGet(battler), -1);
  }
}

// Every standing member is healed by its ailments, also by none at all, and the heal is shown.
TEST_F(OutcomeTest, TheAilmentRelicHealsEveryStandingMemberAtTheWin) {
  GiveRelicWith(relic::kHealAilmentsAfterWin);
  StartBattle({{}, {}, {}}, {{}});
  Inflict(1, param_change::kPoison, 3);
  // Counted before the win, because this is the amount the member is to be healed by.
  const int ailing = GetBtlChrButStatTotalCount(game, 1);
  ASSERT_GT(ailing, 0);
  BtlDeathSet(game, 2, knock_out::kOrdinary);
  BtlDeathSet(game, kFoe, knock_out::kOrdinary);
  // Empties the list of damage requests, so that what is read below was queued after both falls.
  app.dam_req_idx_max = 0;
  app.btl_moji_flg = app.btlCountTime = 0;
  EndAction(game);
  RunUntil([&] { return app.isBtlEndStatHeal; });

  std::vector<std::pair<int, int64_t>> heals;
  for (int row = 0; row < app.dam_req_idx_max; ++row) {
    // Damage is negative, so this keeps the heals and includes a heal of zero. Member 0 has no
    // ailment and still gets a request for 0, member 1 gets one for its count, and the fallen
    // member 2 gets none.
    if (app.req_dam_tbl_num[row] >= 0)
      heals.emplace_back(app.req_dam_tbl[row].target, app.req_dam_tbl_num[row]);
  }
  EXPECT_EQ(heals, (std::vector<std::pair<int, int64_t>>{{0, 0}, {1, ailing}}));
}

TEST_F(OutcomeTest, LevelUpsStopAtTheHighestLevel) {
  FormParty({{}});
  app.scr_hensu[var::kLevel] = 96;
  sint_set(app.scr_hensu, var::kNextExp, 50);
  // From level 96 only 97, 98 and 99 remain, so even a vast amount counts three level-ups.
  EXPECT_EQ(exp_dat_set(game, 0, 100000), 3);
}

TEST_F(OutcomeTest, ExperienceCountsLevelUpsUntilTheHighestLevel) {
  FormParty({{}});
  struct Case {
    int level, need, amount, level_ups, need_after;
  };
  // In the third row 250 pays 50 and then 100 twice, which makes three level-ups with 100 needed
  // next. At 97 the 50 reaches level 98, where nothing more is needed, so 99 follows at once. At
  // 98 even an amount of 0 gives that last step, and at 99 no level is gained and the need is
  // cleared.
  for (const auto& [level, need, amount, level_ups, need_after] : {Case{10, 50, 49, 0, 1},
                                                                   {10, 50, 50, 1, 100},
                                                                   {10, 50, 250, 3, 100},
                                                                   {97, 50, 50, 2, 0},
                                                                   {98, 0, 0, 1, 0},
                                                                   {99, 5, 10, 0, 0}}) {
    app.scr_hensu[var::kLevel] = level;
    sint_set(app.scr_hensu, var::kNextExp, need);
    // The counter starts at 1 rather than 0 to show that level-ups are added to it and do not
    // replace it.
    app.lvup_cnt[0][0] = 1;
    EXPECT_EQ(exp_dat_set(game, 0, amount), level_ups) << level << " " << amount;
    EXPECT_EQ(sint_get(app.scr_hensu, var::kNextExp), need_after) << level << " " << amount;
    EXPECT_EQ(app.lvup_cnt[0][0], 1 + level_ups);
  }
  app.scr_hensu[var::kFormation] = 5;
  EXPECT_EQ(exp_dat_set(game, 0, 1000), 0) << "only the first five characters level";
}

TEST_F(OutcomeTest, ALevelUpRefillsSkillPointsBelowTheHardestDifficulty) {
  StartBattle();
  const int character = app.scr_hensu[var::kFormation];
  for (const auto& [difficulty, refills] : {std::pair{0, true}, {1, true}, {2, false}}) {
    app.scr_flg[flag::kDifficulty] = difficulty;
    app.scr_hensu[var::kLevel + character] = 10;
    // Brings the character's values in line with level 10 first, so that old_max is the true
    // maximum before the level-up.
    lvup_dat_set(game, character, exp_step::kKeep);
    const int old_max = GetCharaMaxMP(game, character);
    app.btl_chr_sp[0] = app.btl_chr_sp_write[0] = 1;
    app.btl_chr_hp[0] = 1;
    ResultLvUp(game, 0);
    const int new_max = GetCharaMaxMP(game, character);
    EXPECT_EQ(app.scr_hensu[var::kLevel + character], 11);
    EXPECT_EQ(app.btl_chr_hp[0], GetCharaMaxHP(game, character));
    EXPECT_EQ(app.btl_chr_sp_max[0], new_max);
    // On the hardest difficulty the points rise only by the growth of the maximum, from 1 to 1 +
    // new_max - old_max. Hit points are refilled on all three difficulties.
    const int sp = refills ? new_max : 1 + new_max - old_max;
    EXPECT_EQ(app.btl_chr_sp[0], sp) << difficulty;
    // The points are held in the battle value, its written copy and the save variable. All three
    // must agree, or the amount would depend on which one is read next.
    EXPECT_EQ(app.btl_chr_sp_write[0], sp) << difficulty;
    EXPECT_EQ(app.scr_hensu[var::kMp + character], sp) << difficulty;
  }
}

TEST_F(OutcomeTest, LearnedSkillsAreCountedShownAndTrimmed) {
  auto& skills = app.btl_get_skill[0];
  skills[0] = 5;
  skills[1] = 6;
  // Puts a skill in the very last place of the second list with empty places before it, so that
  // this list has a skill and yet starts empty.
  app.btl_get_skill[1][kMaxLearnedSkills - 1] = 9;
  EXPECT_EQ(BtlGetSkillValue(game, 0), 2);
  EXPECT_EQ(BtlGetSkillValue(game, 2), 0);
  // Passing -1 asks for the first skill in the list, and passing a skill asks for the one after
  // it. 0 means that there is none.
  EXPECT_EQ(BtlGetSkillID(game, 0, -1), 5);
  EXPECT_EQ(BtlGetSkillID(game, 0, 5), 6);
  EXPECT_EQ(BtlGetSkillID(game, 2, -1), 0);
  EXPECT_EQ(BtlResultSkillGetChk(game, 0), 1);
  app.get_skill_tbl_idx[0] = 1;
  EXPECT_EQ(BtlResultSkillGetChk(game, 1), 2) << "a list that starts empty has nothing to show";
  app.get_skill_tbl_idx[0] = 2;
  EXPECT_EQ(BtlResultSkillGetChk(game, 1), 3);

  // Trimming blanks the first skill only when another follows it, and the rest is not moved up:
  // the list becomes 0, 6, and the lookup skips the blank. The second call leaves 6 alone because
  // nothing comes after it.
  get_skill_tbl_top_clear(game);
  EXPECT_EQ(skills[0], 0);
  EXPECT_EQ(BtlGetSkillID(game, 0, -1), 6);
  EXPECT_EQ(app.btl_get_skill[1][kMaxLearnedSkills - 1], 9) << "the last skill has no follower";
  get_skill_tbl_top_clear(game);
  EXPECT_EQ(skills[1], 6);

  get_skill_tbl_clear(game);
  EXPECT_EQ(BtlResultSkillGetChk(game, 0), 0);
  EXPECT_EQ(app.get_skill_tbl_idx[0], 0);
  EXPECT_EQ(GetSkillSyutokuName(0, 0, u"ファイア"), u"ファイアを習得！");
}

TEST_F(OutcomeTest, LevelUpsAreShownUntilEveryCounterIsDone) {
  // The answer is true while something is still being shown. -1 asks about any running counter,
  // and another number asks whether a counter stands at exactly that value, so 7 is found and 6 is
  // not.
  EXPECT_FALSE(BtlResultLvUpEndChk(game, -1));
  app.lvup_ani[3][2] = 1;
  EXPECT_TRUE(BtlResultLvUpEndChk(game, -1));
  app.lvup_ani[3][2] = 0;
  app.lvup_ani[0][1] = 7;
  EXPECT_TRUE(BtlResultLvUpEndChk(game, 7));
  EXPECT_FALSE(BtlResultLvUpEndChk(game, 6));
  app.lvup_ani[0][1] = 0;
  // A pending effect request keeps the display going even when all counters are back at zero.
  game.req_efe_idx = 1;
  EXPECT_TRUE(BtlResultLvUpEndChk(game, -1));
}

// Starts from a real defeat: the lone member falls, the battle runs on to its defeat step, and the
// screen is set up. The helpers then either skip the dialogue with Choose or play it with Open and
// Frame. Choices are numbered 0 for the revival, 1 for the retry and 2 for giving up.
class GameOverTest : public BattleTest {
 protected:
  GameOverTest() {
    StartBattle();
    BtlDeathSet(game, 0, knock_out::kOrdinary);
    EndAction(game);
    RunUntil(BattleStep::kDefeat);
    PhaBtlGameOverInit(game);
  }

  // Carries a choice out as if it had been confirmed and its transition had run.
  void Choose(int choice) {
    app.selAsk = choice;
    // An ended transition is the signal on which the control function acts, so neither the
    // question nor its key presses are needed.
    app.efe_draw_flg = transition::kEnded;
    BtlGameOverCtrl(game);
  }

  // One frame of the screen with these key words.
  void Frame(int64_t pressed = 0, int64_t released = 0, int64_t held = 0) {
    // Taps on the screen arrive as released keys and the cursor directions as held keys, so the
    // argument chosen decides what a key means.
    app.joyTrg = pressed;
    app.joyOldOffTrg = released;
    app.joyCnt = held;
    PhaBtlGameOverCtrl(game);
    // Clears the keys after the frame, so that a later Frame without arguments really carries no
    // input.
    app.joyTrg = app.joyOldOffTrg = app.joyCnt = 0;
  }
  // Waits until the choices take input.
  void Open() {
    // Five frames pass in waiting and the sixth opens the choices.
    for (int frame = 0; frame < 6; ++frame) Frame();
  }
};

TEST_F(GameOverTest, ARevivalHasToBePaidFor) {
  // With neither a ticket nor currency at hand, even a confirmed choice with its transition over
  // leaves the defeat screen up.
  Choose(0);
  EXPECT_EQ(app.gamPha, Phase::kGameOver);

  item_add(game, item::kTickets, 1, false);
  Choose(0);
  EXPECT_EQ(app.gamPha, Phase::kBattle);
  EXPECT_EQ(item_get(game, item::kTickets, false), 0);
  // The hit points are read only once the battle has carried on to the start of a turn.
  RunUntil(BattleStep::kTurnStart);
  EXPECT_EQ(app.btl_chr_hp[0], 50);
}

TEST_F(GameOverTest, ARetryRestoresTheSaveArrays) {
  // Written after the defeat and so not part of the saved arrays; the retry puts the earlier value
  // of 0 back over it.
  sint_set(app.scr_hensu, var::kGold, 77);
  Choose(1);
  EXPECT_EQ(app.gamPha, Phase::kBattleRetry);
  EXPECT_EQ(sint_get(app.scr_hensu, var::kGold), 0);
  EXPECT_EQ(app.scr_flg[flag::kBattleLost], 0);
}

TEST_F(GameOverTest, TheBattleCamerasBloomComesBackWhicheverBloomTheMapUsed) {
  app.sys_save[sys::kQuality] = quality::kHigh;
  Wk.qualityLevel = quality_level::kHigh;
  item_add(game, item::kTickets, 1, false);
  for (const int choice : {0, 2}) {
    // Both choices that leave the screen without a retry are tried with no bloom chosen by the
    // map. The ticket pays for the revival in the first pass.
    game.cameraBloomIdx = -1;
    ASSERT_FALSE(game.isCameraBloomEnabled[0]);
    Choose(choice);
    EXPECT_TRUE(game.isCameraBloomEnabled[0]) << choice;
    // Switches the bloom off again, since the next pass has to start with it disabled.
    MapBloomOff(game, false);
  }
}

// A shut chest does not count for the win; once opened it does, but only a chest's number opens.
TEST_F(OutcomeTest, AChestCountsForTheWinOnlyOnceItIsOpened) {
  // Agility tells a shut chest from an open one: 0 means shut. The other enemy is felled below by
  // its hit points alone, so the check itself has to recount.
  StartBattle({{}}, {{.agility = 0, .traits = monster_trait::kTreasure}, {}});
  const int chest = kFoe;
  app.btl_emy_no[0] = 999;
  app.btl_chr_hp[chest + 1] = app.btl_chr_hp_write[chest + 1] = 0;
  EXPECT_TRUE(IsBtlEmyZenmetu(game)) << "only the shut chest stands";
  EXPECT_EQ(app.btl_emy_max, 1);
  EXPECT_EQ(app.takara_num, 1);
  EXPECT_EQ(app.btl_chr_death, app.btl_chr_max - 2);
  app.btl_chr_agl[chest] = 5;
  // Opening the chest moves it from the shut chests to the enemies that must fall, so the shut
  // count drops to 0 and the battle is no longer won.
  EXPECT_FALSE(IsBtlEmyZenmetu(game)) << "an opened chest counts";
  EXPECT_EQ(app.takara_num, 0);
  EXPECT_EQ(app.btl_emy_max, 1);
  // Agility is still 5, but the enemy no longer has the number 999, so it is counted as shut again
  // and the win returns.
  app.btl_emy_no[0] = 5;
  EXPECT_TRUE(IsBtlEmyZenmetu(game)) << "without a chest number it stays shut";
  EXPECT_EQ(app.takara_num, 1);
}

// The choices wait five frames, then open on the revival with the question set to no.
TEST_F(GameOverTest, TheChoicesOpenOnTheSixthFrame) {
  EXPECT_EQ(app.gamPha, Phase::kGameOver);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(app.q_active, 0);
  Frame();
  EXPECT_EQ(app.q_active, 1);
  EXPECT_EQ(app.selAsk, 0);
  EXPECT_EQ(app.q_selAsk, 1);
}

// Up and down wrap over the three choices; a tap on another choice moves there and a second
// confirms it; the question drops the choice on cancel or no, and starts the transition on yes.
TEST_F(GameOverTest, TheCursorWrapsATapMovesOrConfirmsAndTheQuestionAnswers) {
  Open();
  Frame(0, 0, _KEY_DIR_UP);
  EXPECT_EQ(app.selAsk, 2);
  Frame(0, 0, _KEY_DIR_DOWN);
  EXPECT_EQ(app.selAsk, 0);
  Frame(0, 0, _KEY_DIR_DOWN);
  EXPECT_EQ(app.selAsk, 1);
  game.touch_mode = 0;
  Frame(0, _KEY_DIR_2);
  EXPECT_EQ(app.selAsk, 2);
  EXPECT_EQ(app.q_active2, 0);
  // The second tap lands on the choice already under the cursor and opens its question. q_active2
  // holds the choice plus one, 3 for choice 2, so that 0 can mean that no question is open.
  Frame(0, _KEY_DIR_2);
  EXPECT_EQ(app.q_active2, 3);
  EXPECT_EQ(app.q_selAsk, 1);
  // Cancelling closes the question and leaves the cursor on the same choice, so one press opens it
  // again.
  Frame(KeyBit(KEY_DIR_SOFT1));
  EXPECT_EQ(app.q_active2, 0);
  EXPECT_EQ(app.selAsk, 2);
  Frame(_KEY_DIR_SELECT);
  EXPECT_EQ(app.q_active2, 3);
  // While the question is open the same tap keys answer it: number 1 is no, and it does not move
  // the cursor among the choices behind.
  Frame(0, _KEY_DIR_1);
  EXPECT_EQ(app.q_active2, 0);
  Frame(_KEY_DIR_SELECT);
  // The question opens on no, which is 1, so one step up is needed to reach yes at 0.
  Frame(0, 0, _KEY_DIR_UP);
  EXPECT_EQ(app.q_selAsk, 0);
  Frame(_KEY_DIR_SELECT);
  EXPECT_NE(app.efe_draw_flg, 0);
  EXPECT_EQ(app.q_active2, 3);
}

// The premium currency counts what the battle has spent; the revival is booked against it.
TEST_F(GameOverTest, ARevivalNeedsOneHundredTwentyAfterTheBattlesSpending) {
  Open();
  kakin_dat_add(game, 120, false);
  // Spending is kept as a negative number and added to the balance: 120 - 1 = 119 is one short,
  // and no question opens. With 0 spent, exactly 120 is enough.
  app.btl_shouhi_agp_num = -1;
  app.selAsk = 0;
  Frame(_KEY_DIR_SELECT);
  EXPECT_EQ(app.q_active2, 0);
  app.btl_shouhi_agp_num = 0;
  Frame(_KEY_DIR_SELECT);
  EXPECT_EQ(app.q_active2, 1);
  app.q_active2 = 0;
  app.selAsk = 0;
  app.efe_draw_flg = transition::kEnded;
  BtlGameOverCtrl(game);
  EXPECT_EQ(app.gamPha, Phase::kBattle);
  // The price is booked as battle spending, so of the 120 nothing is left for another revival.
  EXPECT_EQ(app.btl_shouhi_agp_num, -120);
}

// Neither a ticket nor currency revives the party in the chest battle or under the flag.
TEST_F(GameOverTest, NoRevivalInTheChestBattleOrWithTheFlag) {
  EXPECT_FALSE(IsNoRestartBtl(game));
  // The flag and the group are tried one at a time, with the flag lowered in between, to show that
  // either is enough by itself.
  app.scr_flg[flag::kBattleWithoutRestart] = 1;
  EXPECT_TRUE(IsNoRestartBtl(game));
  app.scr_flg[flag::kBattleWithoutRestart] = 0;
  app.scr_hensu[var::kMonsterGroup] = 999;
  EXPECT_TRUE(IsNoRestartBtl(game));
  // The ticket rules out a lack of payment as the reason that no question opens.
  item_add(game, item::kTickets, 1, false);
  Open();
  app.selAsk = 0;
  Frame(_KEY_DIR_SELECT);
  EXPECT_EQ(app.q_active2, 0);
}

// Giving up a normal battle goes back to the title and its auto-save; a labyrinth battle goes
// through the battle end. The battle's gains are dropped either way.
TEST_F(GameOverTest, GivingUpLeavesForTheTitleOrTheBattleEndAndDropsTheGains) {
  for (bool normal : {true, false}) {
    app.normalBtlMode = normal;
    app.scr_hensu[var::kFunctionResult] = 0;
    app.btl_get_gold = 50;
    app.btl_get_exp = 40;
    app.btl_shouhi_agp_num = 0;
    // The first pass leaves the defeat phase and changes the restart flag, so both are put back
    // along with the gains.
    app.gamPha = Phase::kGameOver;
    app.isAutoSaveRestart = false;
    app.selAsk = 2;
    app.efe_draw_flg = transition::kEnded;
    BtlGameOverCtrl(game);
    EXPECT_EQ(app.gamPha, normal ? Phase::kTitleSetUp : Phase::kBattleEndInit) << normal;
    EXPECT_EQ(app.isAutoSaveRestart, normal) << normal;
    EXPECT_EQ(app.btl_get_gold, 0);
    EXPECT_EQ(app.btl_get_exp, 0);
    EXPECT_EQ(app.fade_cnt, 5);
    EXPECT_EQ(app.efe_draw_flg, 0);
  }
}

// A revival no longer allowed when its transition ends does nothing: the choice stays under
// confirmation, and the question is asked again.
TEST_F(GameOverTest, ARevivalNoLongerAllowedKeepsItsQuestion) {
  Open();
  item_add(game, item::kTickets, 1, false);
  app.selAsk = 0;
  Frame(_KEY_DIR_SELECT);
  ASSERT_EQ(app.q_active2, 1);
  // Takes the payment away between the question and the end of the transition. The price is
  // checked again at that point, so an earlier yes is not enough to revive the party.
  item_add(game, item::kTickets, -1, false);
  app.efe_draw_flg = transition::kEnded;
  Frame();
  EXPECT_EQ(app.gamPha, Phase::kGameOver);
  // The ended transition has to be cleared although nothing was carried out, or the next frame
  // would act on the same choice again.
  EXPECT_EQ(app.efe_draw_flg, 0);
  EXPECT_EQ(app.q_active2, 1);
}

}  // namespace

}  // namespace cathedrion
