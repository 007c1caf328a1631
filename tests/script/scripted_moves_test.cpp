#include "script/field/scripted_moves.h"

#include <vector>

#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "script/markup/move_steps.h"
#include "shell/game_system.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class ScriptedMoveTest : public GameTest {
 protected:
  static constexpr int kScript = 1000;

  ScriptedMoveTest() { game.cel_move_cnt = 6; }

  void Put(const std::vector<int>& bytes) {
    int at = kScript;
    for (const int byte : bytes) app.scr_data[at++] = static_cast<int8_t>(byte);
  }

  // Does what the field frame does with a step: walks it at once, and asks for the next.
  void WalkStep() {
    const int who = app.chr_mov_num;
    const Pos2Int way = facing::Vector(app.chr_mov_cod);
    app.gchr_x[who] = app.gchr_object_x[who] += static_cast<int16_t>(way.x * app.chr_mov_dis);
    app.gchr_y[who] = app.gchr_object_y[who] += static_cast<int16_t>(way.y * app.chr_mov_dis);
    app.chr_mov_flg = move_script::kReady;
  }
};

TEST_F(ScriptedMoveTest, AMoveScriptEndsOnceItsCharacterStandsStill) {
  const int player = app.plyIdx;
  app.gchr_x[player] = app.gchr_object_x[player] = 120;
  Put({facing::kRight, facing::kRight, 0x80});

  int calls = 0;
  for (; calls < 10 && !chr_mov_ctrl(game, kScript); ++calls) {
    ASSERT_EQ(app.chr_mov_flg, move_script::kWalking);
    EXPECT_TRUE(app.gchr_flg[player] & chr_bit::kScripted);
    EXPECT_EQ(app.chr_mov_spd, 10);
    WalkStep();
  }
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(app.gchr_x[player], 240);
  EXPECT_EQ(app.player_walk_end_flg, 7);
  EXPECT_FALSE(app.gchr_flg[player] & chr_bit::kScripted);
  EXPECT_EQ(app.chr_mov_flg, move_script::kIdle);
}

TEST_F(ScriptedMoveTest, TheEndWaitsForTheCharacterToArrive) {
  Put({0x80});
  app.gchr_x[app.plyIdx] = 100;
  app.gchr_object_x[app.plyIdx] = 160;
  app.map_rewrite_flg = 0;
  EXPECT_FALSE(chr_mov_ctrl(game, kScript));
  EXPECT_EQ(app.map_rewrite_flg, 1);
  app.gchr_x[app.plyIdx] = 160;
  EXPECT_TRUE(chr_mov_ctrl(game, kScript));
}

TEST_F(ScriptedMoveTest, ControlPassesToAnotherCharacterWithinTheFrame) {
  Put({0x81, 5, 0x82, facing::kDown, 0x80});
  EXPECT_FALSE(chr_mov_ctrl(game, kScript));
  EXPECT_EQ(app.chr_mov_num, 5);
  EXPECT_EQ(app.chr_mov_cod, facing::kDown);
  EXPECT_EQ(app.chr_mov_flg, move_script::kWalking);
  EXPECT_EQ(app.chr_mov_ply, 0);
  EXPECT_EQ(app.gchr_flg[5] & (chr_bit::kScripted | chr_bit::kPoseHeld),
            chr_bit::kScripted | chr_bit::kPoseHeld);
  EXPECT_FALSE(app.gchr_flg[app.plyIdx] & chr_bit::kScripted);
}

TEST_F(ScriptedMoveTest, DirectionLettersMoveOrTurnAStep) {
  struct Case {
    std::u16string_view text;
    int x, y, muki, flags;
  };
  const std::vector<Case> cases = {
      {u"U3)", 0, -180, 127, 0},       {u"UR2)", 120, -120, 127, 0},
      {u"L,", 0, 0, facing::kLeft, 0}, {u"D+,", 0, 0, 0x13, chr_bit2::kTurnBackwards},
      {u"U2.5)", 0, -150, 127, 0},     {u"X4)", 0, 0, 127, 0},
  };
  for (const auto& [text, x, y, muki, flags] : cases) {
    app.wk_move_pos_x[0] = app.wk_move_pos_y[0] = 0;
    app.wk_move_muki[0] = 127;
    app.wk_move_flg2_clr[0] = 0;
    app.str_num_idx = 1;
    markup::SetCommandMoveMuki(game, text, u",)", 0, text[0]);
    const auto name = testing::PrintToString(std::string(text.begin(), text.end()));
    EXPECT_EQ(app.wk_move_pos_x[0], x) << name;
    EXPECT_EQ(app.wk_move_pos_y[0], y) << name;
    EXPECT_EQ(app.wk_move_muki[0], muki) << name;
    EXPECT_EQ(app.wk_move_flg2_clr[0], flags) << name;
    EXPECT_EQ(app.str_num_idx, std::ssize(text)) << name;
  }
}

TEST_F(ScriptedMoveTest, ParameterListsFillTheirStep) {
  const auto read = [&](std::u16string_view list, char16_t cod, int values) {
    app.str_num_idx = 0;
    markup::scr_eve_move_para_set(game, list, u",)", cod, 1, 0, values);
    EXPECT_EQ(app.str_num_idx, std::ssize(list)) << "past the character after the list";
    EXPECT_EQ(app.str_end_cod, u',');
  };
  // The flag of a 'U' or 'D' list follows the values read; after two values it lies past the row.
  struct FlagCase {
    std::u16string_view list;
    char16_t cod;
    std::array<int16_t, 2> row;
    const char* name;
  };
  for (const FlagCase& each :
       {FlagCase{u"(12),", u'U', {12, 1}, "U(12)"}, FlagCase{u"(4),", u'D', {4, 0}, "D(4)"},
        FlagCase{u"(7,8),", u'U', {7, 5}, "U(7,8)"}, FlagCase{u"(7,8),", u'D', {7, 5}, "D(7,8)"}}) {
    app.wk_move_fset_para[1] = {-1, 5};
    read(each.list, each.cod, 1);
    EXPECT_EQ(app.wk_move_fset_para[1], each.row) << each.name;
  }
  read(u"(7,2),", u'H', 2);
  EXPECT_EQ(app.wk_move_hset_para[1], (std::array<int16_t, 2>{7, 2}));
  read(u"(9),", u'H', 2);
  EXPECT_EQ(app.wk_move_hset_para[1], (std::array<int16_t, 2>{9, 2})) << "a missing value stays";
  app.wk_move_fset_para[1] = {-1, 5};
  read(u"(8),", u'F', 2);
  EXPECT_EQ(app.wk_move_fset_para[1], (std::array<int16_t, 2>{8, 5})) << "a missing value stays";
  read(u"(17,1,2,197121),", u'E', 5);
  EXPECT_EQ(app.wk_move_efe_para[1], (std::array<int8_t, 7>{17, 1, 2, 1, 0, 2, 3}));
  read(u"(11,8,568,320),", u'E', 5);
  EXPECT_EQ(app.wk_move_efe_para[1], (std::array<int8_t, 7>{11, 8, 0x38, 0x40, 0, 2, 1}));
}

TEST_F(ScriptedMoveTest, ThePartyWorkListsTheOtherPlaces) {
  using Places = std::array<int16_t, 6>;
  auto& variables = app.scr_hensu;
  const Places members = {7, 3, 9, 1, 2, 4};
  std::ranges::copy(members, variables.begin() + var::kPartyWorkMembers);
  const auto work = [&] {
    Places places{};
    std::copy_n(variables.begin() + var::kPartyWorkPlace, 6, places.begin());
    return places;
  };
  set_party_work(game, 9);
  EXPECT_EQ(work(), (Places{2, 0, 1, 3, 4, 5}));
  set_party_work(game, 42);
  EXPECT_EQ(work(), (Places{99, 99, 99, 99, 99, 99}));
  variables[var::kPartyOrder] = 0;
  set_party_work(game, 0);
  EXPECT_EQ(work(), (Places{0, 1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace cathedrion
