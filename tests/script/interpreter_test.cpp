/*
 * Runs small hand-written byte scripts, block lists and command texts through the script
 * interpreter and checks the state they leave. The bytecode tests load a script, set the
 * parameters or flags it reads, call scr_go_sub and then look at a cell, a flag or a variable. The
 * list tests write raw blocks at kData and call the walkers directly. Both kinds meet in the
 * shared app state, so inputs are set before the call, and several results are first given a
 * different value so that a default cannot pass for an answer.
 */
#include "script/interpreter/interpreter.h"

#include <array>
#include <random>

#include "data/item_tables.h"
#include "data/shell_script_tables.h"
#include "economy/currencies.h"
#include "effects/transitions.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/player/player_state.h"
#include "script/field/made_objects.h"
#include "script/field/triggers.h"
#include "script/field/vehicle_marks.h"
#include "script/interpreter/conditions.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/interpreter/script_store.h"
#include "script/interpreter/treasure.h"
#include "script/messages/message_reset.h"
#include "script/messages/message_text.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using Bytes = std::vector<int>;

class InterpreterTest : public GameTest {
 protected:
  // Where an instruction expects a value, this byte and a label number stand for the cell at that
  // label. After 0xFF the same byte defines the label instead.
  static constexpr int kRef = 0xFC;  // and a label's number
  static constexpr int kData = 1000;

  // Writes bytes from the given position on and leaves the rest of the store as it was, so data
  // from an earlier Put in the same test survives behind a shorter one.
  void Put(int position, const Bytes& bytes) {
    // The store holds signed bytes, so 0xFC is kept as -4. Readers have to widen it back to 0 to
    // 255, which several tests below check.
    for (const int byte : bytes) app.scr_data[position++] = static_cast<int8_t>(byte);
  }

  // Label 0 is the entry, and label 1 a cell that holds 3.
  void Load(Bytes code) {
    // The marker takes three bytes, so the first byte of the test's own code lies at position 3.
    code.insert(code.begin(), {0xFF, 0xFC, 0});
    // The leading 0 stops the run before it reaches the cell, whose bytes would otherwise be taken
    // as instructions. The cell is sixteen bits, low byte first, so 3, 0 reads as 3.
    code.insert(code.end(), {0, 0xFF, 0xFC, 1, 3, 0, 0, 0});
    Put(0, code);
    // Labels are found by scanning the store, so this has to follow Put. The size tells the scan
    // where the script ends.
    scr_init(game, static_cast<int>(code.size()));
  }

  // Looks the address up through the label table, because the cell moves with the length of the
  // code. The answer is unsigned: 3 - 5 comes back as 65534.
  int Cell() { return getScrShortData(game, app.scr_label[1]); }
};

TEST_F(InterpreterTest, InstructionsLeaveTheirResultInTheCell) {
  // The cell starts at 3, so 16 with 5 gives -2, read as 65534, 17 with itself gives 9, and 18 by
  // zero gives 0. Opcodes 11 and 12 compare the cell with 4: the first skips the store of 7 by
  // going to label 2, the second runs it. In the case with 29 the subroutine adds 1 before the
  // multiplication, so (3 + 1) * 2 is 8; the other order would give 7.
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

// 80607 is more than 65535, the most that a sixteen-bit cell can give back. The number therefore
// goes to scr_work32, and the cell still has the 3 it was loaded with.
TEST_F(InterpreterTest, AMessageNumberTooLargeForACellIsKeptAside) {
  Load({38, kRef, 1});
  app.makParCnt = 3;
  app.makParDat = {5, 6, 7};
  scr_go_sub(game, 0);
  EXPECT_EQ(app.scr_work32, 80607);
  EXPECT_EQ(Cell(), 3);
}

TEST_F(InterpreterTest, AScriptThatGoesAstrayStopsAndFreesThePlayer) {
  // The first script goes back to its own start without end and the second calls itself without
  // end. The others name a plain number or an undefined label as their target, or store to
  // something that is not a cell.
  for (const Bytes& code : std::vector<Bytes>{
           {1, kRef, 0}, {29, kRef, 0}, {1, 5, 0}, {1, kRef, 200}, {21, 0, 0, 1, 0}}) {
    Load(code);
    // Set before the run, since the flag has to be seen going from 1 to 0. If it stayed up, no
    // other event could start.
    app.scr_flg[flag::kEventRunning] = 1;
    scr_go_sub(game, 0);
    EXPECT_EQ(app.scr_idx, -1) << testing::PrintToString(code);
    EXPECT_EQ(app.scr_flg[flag::kEventRunning], 0);
  }
}

TEST_F(InterpreterTest, RandomBytesNeitherCrashNorHang) {
  // A fixed seed makes the same 300 scripts on each run, so a failure can be repeated.
  std::mt19937 random(1);
  for (int script = 0; script < 300; ++script) {
    Bytes code(200);
    // About one byte in four is 0xFC to 0xFF, the bytes that begin references and markers; the
    // rest are 0 to 46. Evenly spread bytes would seldom form a reference with a low label number.
    for (int& byte : code) byte = random() % 4 == 0 ? kRef + random() % 4 : random() % 47;
    Load(code);
    // There is nothing to compare here: the test passes if the calls return. The state is not
    // reset between scripts, so later ones also run on whatever the earlier ones left in flags and
    // variables.
    for (int frame = 0; frame < 20; ++frame) scr_go_sub(game, 0);
  }
}

TEST_F(InterpreterTest, TextIsSearchedAsRawBytes) {
  // The 0xFC at offset 1 is not followed as a reference, and the 0xE0 in front of the backslash
  // does not hide it. The exclamation mark lies behind a label marker, which the search does not
  // pass.
  Put(kData, {0x82, 0xFC, 0xE0, '\\', 0xFF, 0xFC, 0, '!'});
  EXPECT_EQ(chk_scr_dat(game, kData, '\\'), kData + 3);
  EXPECT_EQ(chk_scr_dat(game, kData, '!'), -1);
}

TEST_F(InterpreterTest, AMessageWithoutTextLeavesTheSelectMessageOfALongPage) {
  for (int line = 0; line < 5; ++line) app.scr_msg[line] = app.a_msg[line] = u"行";
  scr_msg_clr(game);
  EXPECT_EQ(game.sel_scr_msg[4], u"行");
  // The second call works on what the first left of the message lines. The fifth select line has
  // to survive it.
  scr_msg_clr(game);
  EXPECT_EQ(game.sel_scr_msg[4], u"行") << "no plain line of the long page is left behind";
}

TEST_F(InterpreterTest, AnEventListResumesAfterItsLastHit) {
  // Two event blocks with two-byte heads: the first, at offset 0, asks for flag 5 to be 1 and puts
  // 9 into variable 200; the second, at offset 8, has no items and so holds. 254 closes the list.
  Put(kData, {255, 22, 241, 5, 1, 234, 200, 9, 255, 4, 254});
  app.scr_hensu[var::kEventActor] = kNoEventCharacter;
  app.scr_hensu[var::kTriggerListAddress] = kData;
  app.scr_flg[5] = 1;
  // For event lists the address argument is 0 and the place comes from kTriggerListAddress. The
  // walk moves that variable on, which is why three equal calls give the first block, the second
  // and then -1.
  EXPECT_EQ(WalkList(game, BlockList::kEvents, 0), kData);
  EXPECT_EQ(app.scr_hensu[200], 9);
  EXPECT_EQ(WalkList(game, BlockList::kEvents, 0), kData + 8);
  EXPECT_EQ(WalkList(game, BlockList::kEvents, 0), -1);
}

TEST_F(InterpreterTest, AMakeListRecordsEveryBlockAndEveryWarpThatHolds) {
  // Builds a block with a twenty-byte head in which just the tag and the shape byte at offset 3
  // matter here, followed by its items.
  const auto block = [](int first, Bytes items, int shape = 0) {
    Bytes bytes(20);
    bytes[0] = first;
    bytes[3] = shape;
    bytes.insert(bytes.end(), items.begin(), items.end());
    return bytes;
  };
  Bytes list;
  // Each block is 23 bytes long, which puts the first warp at kData + 23. Flag 100 is 0, so the
  // blocks asking for 0 hold and those asking for 1 fail.
  for (const Bytes& part :
       {block(255, {241, 100, 0}), block(224, {241, 100, 0}, 0xD4), block(224, {241, 100, 0}, 0x14),
        block(255, {241, 100, 1}), block(224, {241, 100, 1}, 0xD0), Bytes{254}}) {
    list.insert(list.end(), part.begin(), part.end());
  }
  Put(kData, list);
  // Starting from 9 shows that the walk resets all four counts before it records anything.
  app.makFlgCnt = app.makWorpCnt = app.makObjCnt = app.makMstCnt = 9;
  EXPECT_EQ(scr_action_chk(game, kData, 20, 1), 0);
  // A block that fails still takes an entry, holding 0, so positions in the record keep matching
  // positions in the list. The object maker can then tell which object has to go.
  EXPECT_EQ(std::vector<int>(app.makFlgIdx.begin(), app.makFlgIdx.begin() + app.makFlgCnt),
            (Bytes{kData, 0}));
  // The block with shape 0x14 holds but is not recorded as a warp, while those with 0xD4 and 0xD0
  // are. The failing one again leaves 0.
  EXPECT_EQ(std::vector<int>(app.makWorpIdx.begin(), app.makWorpIdx.begin() + app.makWorpCnt),
            (Bytes{kData + 23, 0}));
  EXPECT_EQ(std::pair(app.makObjCnt, app.makMstCnt), std::pair(0, 0));

  Bytes many;
  for (int i = 0; i < 240; ++i) many.insert(many.end(), {255, 0, 0, 0});
  many.push_back(254);
  Put(kData, many);
  EXPECT_EQ(scr_action_chk(game, kData, 4, 1), 0);
  EXPECT_EQ(app.makFlgCnt, 229) << "blocks past the record's size are not recorded";
}

TEST_F(InterpreterTest, ABlockListWalkStopsOnABadItemAndObeysTheActorAndTreasureRules) {
  // A message list whose block holds an item byte below 222 answers no address.
  Put(kData, {255, 0, 0, 0, 241, 100, 0, 12, 255, 0, 0, 0, 254});
  // The second block, at offset 8, has no tests and would hold, but the bad byte ends the whole
  // walk and not just its own block.
  EXPECT_EQ(scr_action_chk(game, kData, 4, 0), 0);

  // Started by another character, an event list takes only a block that names the actor.
  constexpr int kActor = 40;
  // The first block sets variable 201 and names nobody; the second, at offset 5, names the actor
  // through item 238 and sets variable 202.
  Put(kData, {255, 22, 234, 201, 5, 255, 23, 238, 39, kActor, 234, 202, 6, 254});
  app.scr_hensu[var::kTriggerListAddress] = kData;
  app.scr_hensu[var::kEventActor] = kActor;
  EXPECT_EQ(scr_action_chk(game, 0, 2, 2), kData + 5);
  EXPECT_EQ((std::pair<int, int>(app.scr_hensu[201], app.scr_hensu[202])), std::pair(5, 6))
      << "the actions of a block that is not taken run while its tests pass";
  // The walk has moved on to offset 13, the 254 behind the block it took, so the next walk would
  // start at the end of the list.
  EXPECT_EQ(app.scr_hensu[var::kTriggerListAddress], kData + 13);

  // A treasure box block while the item answer is set still tests but acts not.
  Put(kData, {255, 13, 234, 203, 7, 241, 100, 0, 254});
  app.scr_flg[100] = 0;
  // The same block is walked twice, with this flag set and then clear. Both walks return its
  // address, but only the second stores 7 and asks for the characters to be made again through
  // chrMakChk.
  app.scr_flg[flag::kItemResult] = 1;
  app.chrMakChk = false;
  EXPECT_EQ(scr_action_chk(game, kData, 2, 0), kData);
  EXPECT_EQ(app.scr_hensu[203], 0);
  EXPECT_FALSE(app.chrMakChk);
  app.scr_flg[flag::kItemResult] = 0;
  EXPECT_EQ(scr_action_chk(game, kData, 2, 0), kData);
  EXPECT_EQ(app.scr_hensu[203], 7);
  EXPECT_TRUE(app.chrMakChk);
}

TEST_F(InterpreterTest, OnePassingAnyTestCarriesItsBlockButNotItsActions) {
  // Variable 200 is 0 and both 227 and 226 compare it with 0, so one passes and the other does
  // not. One is enough for the address to be returned, yet variable 201 is not set to 9.
  Put(kData, {255, 0, 0, 0, 227, 200, 0, 226, 200, 0, 234, 201, 9, 254});
  EXPECT_EQ(WalkList(game, BlockList::kMessages, kData), kData);
  EXPECT_EQ(app.scr_hensu[201], 0);
}

// Every byte of a character record reads 0 to 255 but the picture set's, which is signed.
TEST_F(InterpreterTest, ACharacterRecordIsReadAsBytes) {
  // Coordinates are two bytes, low first, so 4, 1 is 4 + 256 = 260. The byte 0x2F is split in
  // halves: 2 is the character type and 15 the move type. The picture 200 is read as signed, 200 -
  // 256 = -56.
  Put(kData, {255, 200, 130, 0x2F, 4, 1, 6, 0, 250, 2, 3, 0, 201, 0, 202, 203, 255, 254, 230, 240});
  const CharacterRecipe recipe = CharacterRecipeAt(game, kData);
  EXPECT_EQ(recipe.image_num, -56);
  const std::array read = {recipe.x,         recipe.y,        recipe.muki,       recipe.char_type,
                           recipe.move_type, recipe.char_hp,  recipe.char_str,   recipe.char_def1,
                           recipe.char_def2, recipe.char_spd, recipe.char_think, recipe.char_dam,
                           recipe.char_eve,  recipe.char_alp, recipe.char_ang};
  EXPECT_EQ(read, (std::array{260, 6, 130, 2, 15, 250, 2, 3, 201, 202, 203, 255, 254, 230, 240}));
}

TEST_F(InterpreterTest, AWarpExistsWhileItsBlockHolds) {
  // The list opens with twenty bytes for the player, so the warp's record starts behind them.
  Bytes list(20);
  list.insert(list.end(), {224, 0, 0, 0xD0, 2, 0, 3, 0, 52, 1, 4, 0, 5, 0, 1, 207, 44, 0, 0, 0});
  list.insert(list.end(), {241, 100, 0, 254});
  Put(kData, list);
  MakeObjectsOfList(game, kData);
  EXPECT_EQ(app.worp_flg[0], 1);
  // Positions are given in cells of 60 pixels. 150 lies half a cell beyond 2 * 60, and the target
  // 270 half a cell beyond 4 * 60; the width of 120 is two cells.
  EXPECT_EQ(app.worp_x[0], 150);
  EXPECT_EQ(app.worp_atr_size_x[0], 120);
  EXPECT_EQ(app.worp_para[0][0], 270);
  EXPECT_EQ(app.worp_para_cnt[0], 3);

  // The warp's item asks for flag 100 to be 0. Walking the same list again after the change is
  // what takes the warp away.
  app.scr_flg[100] = 1;
  MakeObjectsOfList(game, kData);
  EXPECT_EQ(app.worp_flg[0], 0);
}

TEST_F(InterpreterTest, TheFirstUnseenAutomaticEventThatHoldsIsChosen) {
  // Event 3 depends on flag 120 being 0, and event 7 has no condition. The pair 0xA5, 0xA5 closes
  // an entry, and the label marker ends the table.
  Put(kData, {3, 0, 0, 0x10, 120, 0, 0xA5, 0xA5, 7, 0, 0xA5, 0xA5, 0xFF, 0xFC, 0});
  app.scr_hensu[var::kMap] = 2;
  make_eve_field_map_tbl(game, kData);
  EXPECT_EQ(chk_event(game, 2), 3);
  app.scr_flg[120] = 1;
  EXPECT_EQ(chk_event(game, 2), 7);
  // Marks event 7 as seen. With event 3 still barred by flag 120, none is left to choose.
  flg_eve_sys_set(game, 7);
  EXPECT_EQ(chk_event(game, 2), kNoEvent);
}

TEST_F(InterpreterTest, ConditionWordsAnswerOneWhenTheyFail) {
  app.scr_flg[100] = 2;
  app.scr_hensu[200] = 1234;
  HenBitOn(game, 17);
  // The flag holds 2, so it is not simply on. As 1 means failure, callers must not read the answer
  // as a truth value.
  EXPECT_EQ(ScrIfChk(game, u"FON", 100, 0, 0), 1);
  EXPECT_EQ(ScrIfChk(game, u"FEQ", 100, 2, 0), 0);
  // The whole value 1234 is compared with 4, not its last digit, so equality fails here and
  // inequality holds on the next line.
  EXPECT_EQ(ScrIfChk(game, u"HSE", 200, 4, 0), 1);
  EXPECT_EQ(ScrIfChk(game, u"HNE", 200, 4, 0), 0);
  EXPECT_EQ(ScrIfChk(game, u"HBIT", 17, 0, 0), 0);
  // A variable number as large as 70000 makes the condition fail instead of being read.
  EXPECT_EQ(ScrIfChk(game, u"HGE", 70000, 1, 0), 1);
  EXPECT_EQ(ScrIfChk(game, u"FNE", 100, 2, 0), 0) << "an unknown word holds";
  // 1234 and 30 have the tens digit 3 in common and differ in other places, and the comparison
  // still holds.
  EXPECT_TRUE(chk_hensu(game, 200, 30, block_item::kDigitEqual));
}

TEST_F(InterpreterTest, ProtectedElementsAreWrittenOnlyOnceTheProtectionIsLifted) {
  scr_flg_set(game, 1000, 1);
  EXPECT_EQ(app.scr_flg[1000], 0);
  // Lifting the protection is itself a guarded write to a variable. The same call that was ignored
  // two lines earlier then takes effect.
  scr_hensu_set(game, kUnprotectVariable, 1);
  scr_flg_set(game, 1000, 1);
  scr_flg_set(game, 7000, 1);
  EXPECT_EQ(app.scr_flg[1000], 1);
}

TEST_F(InterpreterTest, ARandomSetEndsWhenNoOtherValueIsPossible) {
  // With one possible value the draw can only give the 0 already there, so waiting for a different
  // one would never end. With two values the result has to differ from 0, which makes 1 certain
  // despite the randomness.
  flg_hen_rnd_set(game, 1, 300, 1, -2);
  EXPECT_EQ(app.scr_hensu[300], 0);
  flg_hen_rnd_set(game, 1, 300, 2, -2);
  EXPECT_EQ(app.scr_hensu[300], 1);
}

TEST_F(InterpreterTest, ABoxPaysUpToTheCapAndOneWithNoRowIsEmpty) {
  // One row: content 4000, amount 500 and multiplier 3. That is 1500 coins on top of 999000, which
  // the purse cuts to kMaxCoins.
  static constexpr std::array<int16_t, 20> kRows = {1, 0, 0, 4000, 500, 3};
  game.treasure_rows = kRows;
  hen_coin_set(game, 999'000);
  OpenTreasureBox(game, kData);
  EXPECT_EQ(hen_coin_get(game), kMaxCoins);

  // The first parameter is the number of the row to open. A row takes 19 values, so this table of
  // 20 has no complete row 1.
  app.makParDat[0] = 1;
  OpenTreasureBox(game, kData);
  EXPECT_EQ(app.code_put_work_str[0], u"");
}

TEST_F(InterpreterTest, TheLastMarkerOfALabelWinsAndTheStoreEndHidesOne) {
  // Label 5 is defined at offsets 4 and 8, and its address is the byte after the later marker, 8 +
  // 3 = 11. The marker of label 6 fills offsets 12 to 14, the last three of the fifteen.
  Put(0, {0xFF, 0xFC, 0, 0, 0xFF, 0xFC, 5, 0, 0xFF, 0xFC, 5, 0, 0xFF, 0xFC, 6});
  scr_init(game, 15);
  EXPECT_EQ(app.scr_idx, 3);
  EXPECT_EQ(app.scr_label[5], 11);
  EXPECT_EQ(app.scr_label[6], 0) << "a marker in the last three bytes is not scanned";
  EXPECT_EQ(get_scr_code(game, 0, Fetch::kOpcode), 255);
  Put(kData, {0xFC, 5, 0x34, 0x12});
  // 70000 is 0x11170, of which the low sixteen bits are stored, low byte first: 0x70 at 11 and
  // 0x11 at 12. Reading through label 5 then gives 0x1170.
  set_scr_work(game, 11, 70000);
  EXPECT_EQ(get_byte_code(game, 11), 0x70);
  EXPECT_EQ(get_byte_code(game, 12), 0x11);
  EXPECT_EQ(get_scr_code(game, kData, Fetch::kValue), 0x1170);
  EXPECT_EQ(get_scr_code(game, kData + 2, Fetch::kValue), 4660);
  // 0x34, 0x12 is the plain number 4660. It names no label, so as an address it is refused with
  // -1.
  EXPECT_EQ(get_scr_code(game, kData + 2, Fetch::kAddress), -1);
}

TEST_F(InterpreterTest, TheLaterStageOfAMapScriptWins) {
  app.scr_hensu[var::kMap] = 2;
  EXPECT_EQ(GetScrChgIdx(game), -1);
  app.scr_hensu[3] = 25;
  EXPECT_EQ(GetScrChgIdx(game), 0);
  // Variable 3 is still 25, so the earlier stage holds as well, and the higher index is the one
  // returned.
  app.scr_hensu[5] = 7;
  EXPECT_EQ(GetScrChgIdx(game), 2);
  app.scr_hensu[var::kMap] = 4;
  // The variables keep their values; only the map has changed, so stages belong to one map.
  EXPECT_EQ(GetScrChgIdx(game), -1);
  EXPECT_EQ(GetScrFileNum(-1), 0);
  EXPECT_EQ(GetScrFileNum(500), 0);

  app.scr_msg_cnt_add = 7;
  app.sys_save[sys::kMessageSpeed] = message_speed::kAtOnce;
  txt_spd_chg(game);
  // At this speed setting the step count is left alone, so the 7 set above stays.
  EXPECT_EQ(app.scr_msg_cnt_add, 7);
}

TEST_F(InterpreterTest, ACommandTextIsReadOnePairAtATime) {
  const std::string text = ",G=3,P=1)\\";
  std::vector<int8_t> bytes(text.begin(), text.end());
  EXPECT_EQ(cmd_dat_get(game, bytes, 0, 0), 0);
  EXPECT_EQ(app.get_cmd, u"G");
  EXPECT_EQ(app.get_dat, 3);
  // Position 4 is the comma, which is left for the next call to start on. After the last pair the
  // closing bracket at 8 is consumed and the position is 9. The return value, 0 or 1, says whether
  // that was the last pair.
  EXPECT_EQ(app.str_num_idx, 4);
  EXPECT_EQ(cmd_dat_get(game, bytes, app.str_num_idx, 0), 1);
  EXPECT_EQ(app.get_cmd, u"P");
  EXPECT_EQ(app.get_dat, 1);
  EXPECT_EQ(app.str_num_idx, 9);
}

TEST_F(InterpreterTest, FlagAndVariableInstructionsFollowTheirRules) {
  constexpr int kUnrecorded = flag::kEventsSeen + 112;
  app.eve_chr_num = 10;
  app.gchr_muki[10] = facing::kRight;
  app.makParDat[0] = 5;
  Load({23,
        1,
        0,
        9,
        0,  // the event's character turns
        23,
        kUnrecorded & 0xFF,
        kUnrecorded >> 8,
        1,
        0,
        24,
        7,
        1,
        7,
        0,  // var 263 with an unknown request
        24,
        0x6F,
        0x17,
        3,
        0,  // var 5999, plainly
        0});
  // Something other than 0, so that the 0 expected below shows that the unknown request wrote its
  // answer.
  app.scr_hensu[var::kComputedValue] = 4;
  scr_go_sub(game, 0);
  EXPECT_EQ(app.scr_flg[flag::kMessageState], 9);
  EXPECT_EQ(app.gchr_muki[10], facing::kDown);
  EXPECT_EQ(app.scr_flg[kUnrecorded], 0);
  EXPECT_TRUE(app.chrMakChk);
  EXPECT_EQ(app.scr_hensu[var::kComputedValue], 0);
  // The instruction stores 3 directly, whereas scr_hensu_set keeps the same variable at 0, as the
  // test of guarded writes shows.
  EXPECT_EQ(app.scr_hensu[var::kExtraStepRequest], 3);

  // The bytes 7, 1 are variable 263 again, now with request 14, which gives 30005 while the first
  // parameter is 5.
  Load({24, 7, 1, 14, 0, 23, kUnrecorded & 0xFF, kUnrecorded >> 8, 0, 0, 0});
  app.scr_flg[kUnrecorded] = 1;
  scr_go_sub(game, 0);
  EXPECT_EQ(app.scr_hensu[var::kComputedValue], 30005);
  EXPECT_EQ(app.scr_flg[kUnrecorded], 0) << "clearing an unrecorded event's flag is allowed";
}

TEST_F(InterpreterTest, AWarpToASpecialExitKeepsTheMap) {
  app.gchr_hp[app.plyIdx] = 1;
  app.worpMap = 12;
  Load({33, 99, 0, 0});
  app.makParCnt = 1;
  // A lone parameter of 194 is not taken as a map number: worpMap keeps the 12 set above.
  app.makParDat[0] = 194;
  scr_go_sub(game, 0);
  EXPECT_EQ(app.worpFlg, 3);
  EXPECT_EQ(app.scr_hensu[var::kEventEndCode], event_end::kSpecialExit);
  EXPECT_EQ(app.worpMap, 12);
}

// A leader with no strength left still goes where the warp says, only without the closing cover.
TEST_F(InterpreterTest, AWarpTakesItsTargetWhateverTheLeadersStrength) {
  for (const int hp : {0, 1}) {
    app.gchr_hp[app.plyIdx] = static_cast<int16_t>(hp);
    // Put back on each pass, because the first pass leaves a finished warp that the second could
    // mistake for its own.
    app.efe_wait_pha = warp_transition::kIdle;
    app.worpFlg = warp_kind::kNone;
    app.scr_hensu[var::kEventEndCode] = event_end::kNone;
    Load({33, 0, 0, 0});
    app.makParCnt = 4;
    // The four parameters are x, y, facing and map, in that order.
    app.makParDat = {300, 240, facing::kLeft, 13};
    scr_go_sub(game, 0);
    EXPECT_EQ(app.efe_wait_pha, hp == 0 ? warp_transition::kIdle : warp_transition::kClosing);
    EXPECT_EQ(app.worpFlg, warp_kind::kEscape) << hp;
    EXPECT_EQ(app.worpPosX, 300) << hp;
    EXPECT_EQ(app.worpPosY, 240) << hp;
    EXPECT_EQ(app.worpMuki, facing::kLeft) << hp;
    EXPECT_EQ(app.worpMap, 13) << hp;
    EXPECT_EQ(app.scr_hensu[var::kEventEndCode], event_end::kWarp) << hp;
  }
}

// A table entry of -1 names no element, and neither does an entry beyond the table: a vehicle
// there reads 0 and stores nothing.
TEST_F(InterpreterTest, AVehicleWithoutAnElementReadsNothingAndStoresNothing) {
  constexpr std::array<int16_t, 3> kTable = {138, -1, 58};
  for (const auto& [entry, element] :
       {std::pair{0, 138}, {1, kNoElement}, {2, 58}, {3, kNoElement}, {-1, kNoElement}}) {
    EXPECT_EQ(NamedElement(kTable, entry), element) << entry;
  }

  app.scr_hensu[var::kMap] = 0;
  // Copies of both whole tables, so that a stray write to any element shows up below and not just
  // one to an expected place.
  const auto flags = app.scr_flg;
  const auto variables = app.scr_hensu;
  for (const int mode : {-1, 4}) {
    world_flg_ride_map_set(game, mode, 1);
    EXPECT_EQ(world_flg_ride_map_get(game, mode), 0) << mode;
  }
  for (const auto& [mode, pos_mode] : {std::pair{2, 5}, {3, vehicle_mark::kX}, {-1, 0}}) {
    world_ride_pos_set(game, mode, pos_mode, 7);
    EXPECT_EQ(world_ride_pos_get(game, mode, pos_mode), 0) << mode << " " << pos_mode;
  }
  EXPECT_EQ(app.scr_flg, flags);
  EXPECT_EQ(app.scr_hensu, variables);

  // A vehicle that has an element, on the same map, shows that the zeros above come from the
  // missing elements and not from writes being refused altogether.
  world_flg_ride_map_set(game, ride::kShip, 1);
  EXPECT_EQ(world_flg_ride_map_get(game, ride::kShip), 1);
  EXPECT_EQ(app.scr_flg[world_ride_map_flg_idx_tbl[ride::kShip]], 1);
}

TEST_F(InterpreterTest, GuardedWritesActOnTheWorldAndThePartyWork) {
  app.scr_hensu[var::kMap] = 0;
  // On map 0 the write is turned into an action: the flag stays 0, while the ride becomes the
  // airship at offset 96. On map 5 the same call just stores 2.
  scr_flg_set(game, flag::kAirshipLaunch, 2);
  EXPECT_EQ(app.scr_flg[flag::kAirshipLaunch], 0);
  EXPECT_EQ(app.scr_flg[flag::kRide], ride::kAirship);
  EXPECT_EQ(app.air_ship_ofy, 96);
  app.scr_hensu[var::kMap] = 5;
  scr_flg_set(game, flag::kAirshipLaunch, 2);
  EXPECT_EQ(app.scr_flg[flag::kAirshipLaunch], 2);

  app.not_flip_cnt = 5;
  scr_hensu_set(game, var::kExtraStepRequest, 3);
  EXPECT_EQ(app.not_flip_cnt, 5);
  EXPECT_EQ(app.scr_hensu[var::kExtraStepRequest], 0);
  app.scr_hensu[var::kPartyWorkSelector] = 4;
  // The value goes to kPartyWorkPlace instead, and the selector keeps its 4.
  scr_hensu_set(game, var::kPartyWorkSelector, 99);
  EXPECT_EQ(app.scr_hensu[var::kPartyWorkSelector], 4);
  EXPECT_EQ(app.scr_hensu[var::kPartyWorkPlace], 99);
  app.scr_hensu[var::kHomeBaseOpen] = 0;
  // A write with a side effect: the progress value is stored and the home base is opened too.
  scr_hensu_set(game, var::kStoryProgress + 2, 1);
  EXPECT_EQ(app.scr_hensu[var::kStoryProgress + 2], 1);
  EXPECT_EQ(app.scr_hensu[var::kHomeBaseOpen], 1);

  // Limits belong to the variable: 22 is cut to 100, while 24 may hold 150.
  EXPECT_EQ(hensu_min_max_chk(22, 150), 100);
  EXPECT_EQ(hensu_min_max_chk(24, 150), 150);
  EXPECT_EQ(chk_flg(game, 100, 0, 239), 0);
  EXPECT_EQ(chk_flg(game, 100, 0, block_item::kVariableUnequal), 0);
  app.scr_hensu[200] = 1234;
  EXPECT_TRUE(chk_hensu(game, 200, 0, block_item::kDigitEqual));
}

TEST_F(InterpreterTest, AQuestionAboutAnEventStartsNothing) {
  constexpr int kVillager = 10;
  Put(kData, {255, event_kind::kTalk, 254});
  app.scr_hensu[var::kEventListAddress] = kData;
  app.scr_hensu[var::kEventActor] = kNoEventCharacter;
  app.gchr_object_x[app.plyIdx] = 120;
  app.eve_chr_num = -1;
  // The last argument 1 only asks. The answer is true and nothing starts, but the target and the
  // player's position are still recorded, so asking is not free of effects.
  EXPECT_TRUE(Scr_event_go_chk_sub(game, kVillager, 1));
  EXPECT_EQ(app.scr_flg[flag::kEventRunning], 0);
  EXPECT_EQ(app.scr_hensu[var::kEventKind], event_kind::kNone);
  EXPECT_EQ(app.eve_chr_num, -1);
  EXPECT_EQ(app.scr_hensu[var::kEventTarget], kVillager);
  EXPECT_EQ(app.scr_hensu[var::kSavedPlayerX], 120);

  EXPECT_TRUE(Scr_event_go_chk_sub(game, kVillager, 0));
  EXPECT_EQ(app.scr_flg[flag::kEventRunning], 1);
  EXPECT_EQ(app.scr_hensu[var::kEventKind], event_kind::kTalk);
  EXPECT_EQ(app.scr_hensu[var::kEventRequest], event_request::kCharacter);
  EXPECT_FALSE(Scr_event_go_chk_sub(game, kVillager, 0)) << "one event at a time";

  // Running flag and kind are both cleared so that a new event may start. The list address is 0
  // this time, so the treasure event comes from the character's picture, and its first parameter
  // from gchr_para1.
  app.scr_flg[flag::kEventRunning] = 0;
  app.scr_hensu[var::kEventKind] = 0;
  app.gchr_image_num[kVillager] = 53;
  app.gchr_para1[kVillager] = 4;
  app.scr_hensu[var::kEventListAddress] = 0;
  EXPECT_TRUE(Scr_event_go_chk_sub(game, kVillager, 0));
  EXPECT_EQ(app.scr_hensu[var::kEventKind], event_kind::kTreasure);
  EXPECT_EQ(app.makParDat[0], 4);
}

TEST_F(InterpreterTest, ACharacterWhoseBlockFailsIsRemoved) {
  constexpr int kGuard = 100;
  // The player's block, then a lift that is there while flag kGuard is 0.
  Bytes list(20);
  // With the tag 255 and no items, the player's block always holds.
  list[0] = 255;
  list.insert(list.end(), {255, 5, 3, 0x05, 4, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0});
  list.insert(list.end(), {241, kGuard, 0, 254});
  Put(kData, list);
  app.plyIdx = 0;
  MakeObjectsOfList(game, kData);
  ASSERT_TRUE(app.gchr_flg[1] & chr_bit::kExists);
  EXPECT_EQ(app.gchr_x[1], 240);
  EXPECT_EQ(app.gchr_y[1], 360);
  // Comes after the making so that the floor list starts empty and its one entry, character 1 in
  // place 3, is known. The count of 2 leaves 1 after the removal, short of the 0 at which the
  // whole list is reset.
  kotei_flo_init(game);
  app.kotei_flo_num[3] = 1;
  app.kotei_flo_cnt = 2;

  app.scr_flg[kGuard] = 1;
  MakeObjectsOfList(game, kData);
  EXPECT_EQ(app.gchr_flg[1], 0);
  EXPECT_EQ(app.kotei_flo_num[3], -1);
  EXPECT_EQ(app.kotei_flo_cnt, 1);
  EXPECT_TRUE(app.gchr_flg[0] & chr_bit::kExists);
}

TEST_F(InterpreterTest, ItemRecordsByteScansAndTheStoresEdgesAreRead) {
  // A record is a group, a number and a spare byte; three groups are rewards, not items.
  const std::vector<std::pair<Bytes, int>> items = {
      {{0, 7, 0}, GDAT::item_base_tbl[0] + 7},
      {{4, 200, 0}, GDAT::item_base_tbl[4] + 200},
      {{5, 3, 0}, 10000},
      {{6, 9, 0}, 11000},
      {{10, 1, 0}, 12000},
      {{1, 255, 9}, GDAT::item_base_tbl[1] + 255},
  };
  for (const auto& [record, item] : items) {
    Put(kData, record);
    EXPECT_EQ(getItemNumScrData(game, kData), item) << record[0] << " " << record[1];
  }
  // A scan ends at the end of a block list, unless that is the byte sought.
  const std::vector<std::tuple<Bytes, int, int>> scans = {
      {{1, 2, 3}, 2, kData + 2},          {{1, 254, 2}, 2, -1},
      {{1, 254, 2}, 254, kData + 2},      {{7}, 7, kData + 1},
      {{0x80, 0xFF, 9}, 0xFF, kData + 2},
  };
  for (const auto& [bytes, code, at] : scans) {
    Put(kData, bytes);
    EXPECT_EQ(getIdxScrCode(game, kData, code), at) << code;
  }
  // The last marker or value starts two bytes before the store's end.
  constexpr int kLast = 279997;
  Put(kLast, {0xFF, 0xFC});
  EXPECT_TRUE(isScrLabelData(game, kLast));
  EXPECT_EQ(getScrShortData(game, kLast), 0xFCFF);
  for (const int outside : {-1, kLast + 1}) {
    EXPECT_FALSE(isScrLabelData(game, outside)) << outside;
    EXPECT_EQ(getScrShortData(game, outside), 0) << outside;
  }

  // The marker of label 7 is at 3, so its address is 6, where two 0xFF bytes lie. The four fetch
  // kinds give different views of one reference: 65535 as a value, its first byte 255 as an
  // opcode, 6 as an address, and the raw bytes 0x07FC as a number.
  Put(0, {0xFF, 0xFC, 0, 0xFF, 0xFC, 7, 0xFF, 0xFF, 0, 0});
  scr_init(game, 10);
  Put(kData, {0xFC, 7});
  EXPECT_EQ(get_scr_code(game, kData, Fetch::kValue), 65535);
  EXPECT_EQ(get_scr_code(game, kData, Fetch::kOpcode), 255);
  EXPECT_EQ(get_scr_code(game, kData, Fetch::kAddress), 6);
  EXPECT_EQ(get_scr_code(game, kData, Fetch::kNumber), 0x07FC);
  Put(kData, {0xFC, 9});
  EXPECT_EQ(get_scr_code(game, kData, Fetch::kAddress), 0) << "no marker defines label 9";
  Put(kData, {0xFD, 0});
  EXPECT_EQ(get_scr_code(game, kData, Fetch::kAddress), -1) << "label 256 is past the table";
  // scr_init had left the index at the entry, so a failed address fetch is enough to stop the
  // script.
  EXPECT_EQ(app.scr_idx, -1);
}

TEST_F(InterpreterTest, ACommandTextMayLeaveOutItsKeysInTheSecondMode) {
  const std::string text = ",5,G=2)\\";
  std::vector<int8_t> bytes(text.begin(), text.end());
  EXPECT_EQ(cmd_dat_get(game, bytes, 0, 1), 0);
  EXPECT_EQ(app.get_cmd, u"");
  EXPECT_EQ(app.get_dat, 5);
  EXPECT_EQ(app.str_num_idx, 2);
  // Both forms may be mixed: a bare 5 gives an empty key, and the pair after it is still split at
  // its equals sign.
  EXPECT_EQ(cmd_dat_get(game, bytes, app.str_num_idx, 1), 1);
  EXPECT_EQ(app.get_cmd, u"G");
  EXPECT_EQ(app.get_dat, 2);
  EXPECT_EQ(app.str_num_idx, 7);
  // The bare value ends at its own bracket. The equals sign in the second pair of brackets must
  // not make "7)(X" a key.
  const std::string last = "(7)(X=1)";
  std::vector<int8_t> more(last.begin(), last.end());
  EXPECT_EQ(cmd_dat_get(game, more, 0, 1), 0);
  EXPECT_EQ(app.get_cmd, u"");
  EXPECT_EQ(app.get_dat, 7);
  EXPECT_EQ(app.str_num_idx, 3);
  // In the first mode a key runs on to its "=", past a value that has none.
  const std::string keyless = ",G=4,5)\\";
  std::vector<int8_t> k(keyless.begin(), keyless.end());
  EXPECT_EQ(cmd_dat_get(game, k, 0, 0), 0);
  EXPECT_EQ(app.get_dat, 4);
  EXPECT_EQ(app.str_num_idx, 4);
  EXPECT_EQ(cmd_dat_get(game, k, 4, 0), 1);
  EXPECT_EQ(app.str_num_idx, 7);
}

// The boxes of a map's event list name their items in the order of the list, up to the list's end.
TEST_F(InterpreterTest, TheTreasureTableTakesTheBoxesOfTheEventList) {
  // Item 236 is followed by a three-byte item record. The second block is of kind 4, not 13, so
  // its item is left out, and the box behind the 254 is not reached. That leaves 10000 and item 7
  // of group 0.
  Put(kData, {0xFF, 13, 9,   236, 5, 0, 0,   0xFF, 4,  236, 1, 2, 0,
              0xFF, 13, 236, 0,   7, 0, 254, 0xFF, 13, 236, 1, 1, 0});
  app.scr_hensu[var::kEventListAddress] = kData;
  // An old count that is too high, to show that the table is counted afresh and not added to.
  game.itemNumTbxTblMax = 9;
  makeItemNumTbxTbl(game);
  EXPECT_EQ(game.itemNumTbxTblMax, 2);
  EXPECT_EQ(game.itemNumTbxTbl[0], 10000);
  EXPECT_EQ(game.itemNumTbxTbl[1], GDAT::item_base_tbl[0] + 7);
  EXPECT_EQ(game.itemNumTbxTbl[2], 0);
}

// After a pair, the character that ended its value stays the terminator of the number read.
TEST_F(InterpreterTest, ACommandPairLeavesTheTerminatorOfItsValue) {
  const std::string text = ",G=3,P=1)\\";
  std::vector<int8_t> bytes(text.begin(), text.end());
  EXPECT_EQ(cmd_dat_get(game, bytes, 0, 0), 0);
  EXPECT_EQ(app.str_end_cod, u',');
  EXPECT_EQ(cmd_dat_get(game, bytes, app.str_num_idx, 0), 1);
  EXPECT_EQ(app.str_end_cod, u')');
}

}  // namespace
}  // namespace cathedrion
