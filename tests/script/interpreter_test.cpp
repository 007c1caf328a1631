#include "script/interpreter/interpreter.h"

#include <random>

#include "economy/currencies.h"
#include "script/field/made_objects.h"
#include "script/field/triggers.h"
#include "script/interpreter/conditions.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/interpreter/script_store.h"
#include "script/interpreter/treasure.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using Bytes = std::vector<int>;

class InterpreterTest : public GameTest {
 protected:
  static constexpr int kRef = 0xFC;  // and a label's number
  static constexpr int kData = 1000;

  void Put(int position, const Bytes& bytes) {
    for (const int byte : bytes) app.scr_data[position++] = static_cast<int8_t>(byte);
  }

  // Label 0 is the entry, and label 1 a cell that holds 3.
  void Load(Bytes code) {
    code.insert(code.begin(), {0xFF, 0xFC, 0});
    code.insert(code.end(), {0, 0xFF, 0xFC, 1, 3, 0, 0, 0});
    Put(0, code);
    scr_init(game, static_cast<int>(code.size()));
  }

  int Cell() { return getScrShortData(game, app.scr_label[1]); }
};

TEST_F(InterpreterTest, InstructionsLeaveTheirResultInTheCell) {
  const std::vector<std::pair<Bytes, int>> cases = {
      {{16, kRef, 1, 5, 0}, 65534},
      {{17, kRef, 1, kRef, 1}, 9},
      {{18, kRef, 1, 0, 0}, 0},
      {{3, 0, 0, kRef, 1}, 1},
      {{31, 200, 15, kRef, 1, 1, 0}, 4},  // a stray return and an unknown opcode are passed over
      {{11, kRef, 1, 4, 0, kRef, 2, 21, kRef, 1, 7, 0, 0xFF, 0xFC, 2}, 3},
      {{12, kRef, 1, 4, 0, kRef, 2, 21, kRef, 1, 7, 0, 0xFF, 0xFC, 2}, 7},
      {{29, kRef, 2, 17, kRef, 1, 2, 0, 0, 0xFF, 0xFC, 2, 15, kRef, 1, 1, 0, 31}, 8},
      {{24, 0xFD, 0x01, 9, 0, 28, kRef, 1, 0xFD, 0x01}, 9},  // a number is never a reference
  };
  for (const auto& [code, result] : cases) {
    Load(code);
    scr_go_sub(game, 0);
    EXPECT_EQ(Cell(), result) << testing::PrintToString(code);
  }
}

TEST_F(InterpreterTest, AMessageNumberTooLargeForACellIsKeptAside) {
  Load({38, kRef, 1});
  app.makParCnt = 3;
  app.makParDat = {5, 6, 7};
  scr_go_sub(game, 0);
  EXPECT_EQ(app.scr_work32, 80607);
  EXPECT_EQ(Cell(), 3);
}

TEST_F(InterpreterTest, AScriptThatGoesAstrayStopsAndFreesThePlayer) {
  for (const Bytes& code : std::vector<Bytes>{
           {1, kRef, 0}, {29, kRef, 0}, {1, 5, 0}, {1, kRef, 200}, {21, 0, 0, 1, 0}}) {
    Load(code);
    app.scr_flg[flag::kEventRunning] = 1;
    scr_go_sub(game, 0);
    EXPECT_EQ(app.scr_idx, -1) << testing::PrintToString(code);
    EXPECT_EQ(app.scr_flg[flag::kEventRunning], 0);
  }
}

TEST_F(InterpreterTest, RandomBytesNeitherCrashNorHang) {
  std::mt19937 random(1);
  for (int script = 0; script < 300; ++script) {
    Bytes code(200);
    for (int& byte : code) byte = random() % 4 == 0 ? kRef + random() % 4 : random() % 47;
    Load(code);
    for (int frame = 0; frame < 20; ++frame) scr_go_sub(game, 0);
  }
}

TEST_F(InterpreterTest, TextIsSearchedAsRawBytes) {
  Put(kData, {0x82, 0xFC, 0xE0, '\\', 0xFF, 0xFC, 0, '!'});
  EXPECT_EQ(chk_scr_dat(game, kData, '\\'), kData + 3);
  EXPECT_EQ(chk_scr_dat(game, kData, '!'), -1);
}

TEST_F(InterpreterTest, AnEventListResumesAfterItsLastHit) {
  Put(kData, {255, 22, 241, 5, 1, 234, 200, 9, 255, 4, 254});
  app.scr_hensu[var::kEventActor] = kNoEventCharacter;
  app.scr_hensu[var::kTriggerListAddress] = kData;
  app.scr_flg[5] = 1;
  EXPECT_EQ(WalkList(game, BlockList::kEvents, 0), kData);
  EXPECT_EQ(app.scr_hensu[200], 9);
  EXPECT_EQ(WalkList(game, BlockList::kEvents, 0), kData + 8);
  EXPECT_EQ(WalkList(game, BlockList::kEvents, 0), -1);
}

TEST_F(InterpreterTest, OnePassingAnyTestCarriesItsBlockButNotItsActions) {
  Put(kData, {255, 0, 0, 0, 227, 200, 0, 226, 200, 0, 234, 201, 9, 254});
  EXPECT_EQ(WalkList(game, BlockList::kMessages, kData), kData);
  EXPECT_EQ(app.scr_hensu[201], 0);
}

TEST_F(InterpreterTest, AWarpExistsWhileItsBlockHolds) {
  Bytes list(20);
  list.insert(list.end(), {224, 0, 0, 0xD0, 2, 0, 3, 0, 52, 1, 4, 0, 5, 0, 1, 207, 44, 0, 0, 0});
  list.insert(list.end(), {241, 100, 0, 254});
  Put(kData, list);
  MakeObjectsOfList(game, kData);
  EXPECT_EQ(app.worp_flg[0], 1);
  EXPECT_EQ(app.worp_x[0], 150);
  EXPECT_EQ(app.worp_atr_size_x[0], 120);
  EXPECT_EQ(app.worp_para[0][0], 270);
  EXPECT_EQ(app.worp_para_cnt[0], 3);

  app.scr_flg[100] = 1;
  MakeObjectsOfList(game, kData);
  EXPECT_EQ(app.worp_flg[0], 0);
}

TEST_F(InterpreterTest, TheFirstUnseenAutomaticEventThatHoldsIsChosen) {
  Put(kData, {3, 0, 0, 0x10, 120, 0, 0xA5, 0xA5, 7, 0, 0xA5, 0xA5, 0xFF, 0xFC, 0});
  app.scr_hensu[var::kMap] = 2;
  make_eve_field_map_tbl(game, kData);
  EXPECT_EQ(chk_event(game, 2), 3);
  app.scr_flg[120] = 1;
  EXPECT_EQ(chk_event(game, 2), 7);
  flg_eve_sys_set(game, 7);
  EXPECT_EQ(chk_event(game, 2), kNoEvent);
}

TEST_F(InterpreterTest, ConditionWordsAnswerOneWhenTheyFail) {
  app.scr_flg[100] = 2;
  app.scr_hensu[200] = 1234;
  HenBitOn(game, 17);
  EXPECT_EQ(ScrIfChk(game, u"FON", 100, 0, 0), 1);
  EXPECT_EQ(ScrIfChk(game, u"FEQ", 100, 2, 0), 0);
  EXPECT_EQ(ScrIfChk(game, u"HSE", 200, 4, 0), 1);
  EXPECT_EQ(ScrIfChk(game, u"HNE", 200, 4, 0), 0);
  EXPECT_EQ(ScrIfChk(game, u"HBIT", 17, 0, 0), 0);
  EXPECT_EQ(ScrIfChk(game, u"HGE", 70000, 1, 0), 1);
  EXPECT_EQ(ScrIfChk(game, u"FNE", 100, 2, 0), 0) << "an unknown word holds";
  EXPECT_TRUE(chk_hensu(game, 200, 30, block_item::kDigitEqual));
}

TEST_F(InterpreterTest, ProtectedElementsAreWrittenOnlyOnceTheProtectionIsLifted) {
  scr_flg_set(game, 1000, 1);
  EXPECT_EQ(app.scr_flg[1000], 0);
  scr_hensu_set(game, kUnprotectVariable, 1);
  scr_flg_set(game, 1000, 1);
  scr_flg_set(game, 7000, 1);
  EXPECT_EQ(app.scr_flg[1000], 1);
}

TEST_F(InterpreterTest, ARandomSetEndsWhenNoOtherValueIsPossible) {
  flg_hen_rnd_set(game, 1, 300, 1, -2);
  EXPECT_EQ(app.scr_hensu[300], 0);
  flg_hen_rnd_set(game, 1, 300, 2, -2);
  EXPECT_EQ(app.scr_hensu[300], 1);
}

TEST_F(InterpreterTest, ABoxPaysUpToTheCapAndOneWithNoRowIsEmpty) {
  static constexpr std::array<int16_t, 20> kRows = {1, 0, 0, 4000, 500, 3};
  game.treasure_rows = kRows;
  hen_coin_set(game, 999'000);
  OpenTreasureBox(game, kData);
  EXPECT_EQ(hen_coin_get(game), kMaxCoins);

  app.makParDat[0] = 1;
  OpenTreasureBox(game, kData);
  EXPECT_EQ(app.code_put_work_str[0], u"");
}

}  // namespace
}  // namespace cathedrion
