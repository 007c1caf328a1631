/*
 * Checks how portraits are asked for, placed, drawn and taken down. bup_set fills one slot across
 * the parallel arrays bupImg, bupNum, bupChr, bupPosX and bupPosY, where index 0 is the centre and
 * 2 the right, and bup_active_pos names the speaker's slot. Other tests cover the side remembered
 * for each character, and msg_bup_draw, which lays face, mouth and blush over a base pattern.
 */
#include "script/messages/portraits.h"

#include "draw2d/patterns.h"
#include "field/map/field_frame.h"
#include "menus/menu_layers.h"
#include "message_fixture.h"
#include "support/drawn_shapes.h"

namespace cathedrion {
namespace {

using PortraitTest = MessageTest;

// Two conditions have to hold: the script waits for a key and some slot has a pattern number. Each
// is taken away once while the other holds.
TEST_F(PortraitTest, APortraitCountsAsShownOnlyWhileTheScriptWaits) {
  ASSERT_FALSE(Scr_lock_chk(game));
  app.scr_msg_wait = msg_wait::kReading;
  app.bupNum = {0, 0, 2087};
  EXPECT_EQ(bup_disp_chk(game), 0);
  app.scr_msg_wait = msg_wait::kKey;
  EXPECT_EQ(bup_disp_chk(game), 1);
  app.bupNum = {};
  EXPECT_EQ(bup_disp_chk(game), 0);
}

TEST_F(PortraitTest, SidesAreForgottenOneByOneOrAllAtOnce) {
  initBustupPosition(game);
  setUpdateBustupPosition(game, 4, portrait_slot::kLeft);
  setUpdateBustupPosition(game, 5, portrait_slot::kRight);
  EXPECT_EQ(game.firstBustupPosion, portrait_slot::kRight);
  EXPECT_EQ(game.defBustupPosion, portrait_slot::kLeft);
  EXPECT_EQ(game.updateBustupPosion, portrait_slot::kLeft);
  clearCharBustupPosition(game, 4);
  EXPECT_EQ(game.charBusupPosion[4], -1);
  EXPECT_EQ(game.charBusupPosion[5], portrait_slot::kRight);
  // Character 7 has no side yet: it may take the left, which 4 gave up, but not the right, which 5
  // still holds.
  EXPECT_TRUE(isUseCharBustupPosition(game, 7, portrait_slot::kLeft));
  EXPECT_FALSE(isUseCharBustupPosition(game, 7, portrait_slot::kRight));
  initBustupPosition(game);
  EXPECT_EQ(game.charBusupPosion[5], -1);
  EXPECT_EQ(game.defBustupPosion, portrait_slot::kRight);
  EXPECT_EQ(game.updateBustupPosion, -1);
  EXPECT_EQ(game.firstBustupPosion, -1);
}

TEST_F(PortraitTest, TheAllSlotsCodeWithNobodyClearsTheSides) {
  initBustupPosition(game);
  setUpdateBustupPosition(game, 4, portrait_slot::kLeft);
  int pos = 0, chr = 0;
  // The digit at the given index is the position and the two after it the character: "301" gives 3
  // and 1, and "a200" read from index 1 gives 2 and 0. The sides are cleared when position 3 comes
  // with 00.
  changeBustupPosition(game, u"301", 0, pos, chr);
  EXPECT_EQ(std::pair(pos, chr), std::pair(3, 1));
  EXPECT_EQ(game.charBusupPosion[4], portrait_slot::kLeft) << "only with the number 00";
  changeBustupPosition(game, u"a200", 1, pos, chr);
  EXPECT_EQ(std::pair(pos, chr), std::pair(2, 0));
  EXPECT_EQ(game.charBusupPosion[4], portrait_slot::kLeft);
  changeBustupPosition(game, u"300", 0, pos, chr);
  EXPECT_EQ(std::pair(pos, chr), std::pair(3, 0));
  EXPECT_EQ(game.charBusupPosion[4], -1);
  EXPECT_EQ(game.updateBustupPosion, -1);
  EXPECT_EQ(game.defBustupPosion, portrait_slot::kRight);
}

TEST_F(PortraitTest, APageEndKeepsThePortraitsUnlessTheyAreToBeCleared) {
  struct Case {
    bool kept;
    std::u16string second_line;
    int line;
    bool stays;
  };
  for (const auto& [kept, second_line, line, stays] :
       std::vector<Case>{{true, u"あ", 1, true},
                         {true, u"い*E(0)", 1, false},
                         {true, u"い*E(0)", 0, true},
                         {false, u"あ", 1, false}}) {
    app.scr_msg[0] = u"はい";
    app.scr_msg[1] = second_line;
    app.scr_msg_line = line;
    game.m_IsBupKeep = kept;
    app.bup_not_clr = false;
    app.name_win_cod = 5;
    HoseiBupNameEnN(game);
    EXPECT_EQ(app.bup_not_clr, stays) << kept << " " << line;
    EXPECT_EQ(app.name_win_cod, stays ? 5 : kNamePlateClosing) << kept << " " << line;
  }
}

// Requests made while skipping are put off. A reset during the skip loads nothing; the one after
// it brings up just the last request, 4 on the right, and the 3 on the left is dropped.
TEST_F(PortraitTest, APortraitAskedForWhileSkippingComesAfterIt) {
  app.scr_hensu[var::kMessageSkip] = 1;
  bup_set(game, 3, portrait_slot::kLeft);
  bup_set(game, 4, portrait_slot::kRight);
  EXPECT_EQ(app.bupImg, PerPortrait<int8_t>{});
  Bup_skip_reset(game);
  EXPECT_EQ(app.bupImg, PerPortrait<int8_t>{});
  app.scr_hensu[var::kMessageSkip] = 0;
  Bup_skip_reset(game);
  EXPECT_EQ(app.bupImg, (PerPortrait<int8_t>{0, 0, 4}));
  EXPECT_FALSE(game.bustup_skip);
  EXPECT_EQ(app.bup_active_pos, portrait_slot::kRight);
}

// Image 20 belongs to character 11, so its base pattern is 2033 + 54 * 11 = 2627. It stands at y 0
// and leaves no speaker marked.
TEST_F(PortraitTest, AWholePictureStandsCentredAtTheTop) {
  bup_set(game, 2, portrait_slot::kCentre);
  bup_set(game, 20, portrait_slot::kRight);
  EXPECT_EQ(app.bup_active_pos, -1);
  EXPECT_EQ(app.bupImg[2], 20);
  EXPECT_EQ(app.bup_read_idx, 36);
  EXPECT_EQ(app.bupPosY[2], 0);
  EXPECT_EQ(app.bupNum[2], 2033 + 54 * 11);
  EXPECT_EQ(app.bupChr[2], 11);
}

TEST_F(PortraitTest, APortraitShownAgainOnlyMovesTheSpeaker) {
  bup_set(game, 2, portrait_slot::kLeft);
  // -7 is a marker that loading would overwrite, so finding it afterwards shows that the third
  // bup_set read nothing.
  app.bup_read_idx = -7;
  bup_set(game, 3, portrait_slot::kRight);
  app.bup_read_idx = -7;
  bup_set(game, 2, portrait_slot::kLeft);
  EXPECT_EQ(app.bup_read_idx, -7) << "nothing is loaded";
  EXPECT_EQ(app.bup_active_pos, portrait_slot::kLeft);
  bup_clr(game, portrait_slot::kLeft);
  EXPECT_EQ(app.bup_active_pos, -1);
  EXPECT_NE(app.cptDrw & layer::kPortraits, 0);
  bup_clr(game, portrait_slot::kRight);
  EXPECT_EQ(app.cptDrw & layer::kPortraits, 0);
  // 30 marks a slot with nobody in it.
  EXPECT_EQ(app.bupChr, (PerPortrait<int16_t>{30, 30, 30}));
}

TEST_F(PortraitTest, SpecialFacePositions) {
  EXPECT_EQ(GetTokusyuFacePosDataIdx(3, 31), 0);
  EXPECT_EQ(GetTokusyuFacePosDataIdx(3, 30), -1);
  EXPECT_EQ(GetTokusyuFacePosDataIdx(5, 31), -1);
}

TEST_F(PortraitTest, FacePartsStandByTheirRowsAndMirrorWithTheBase) {
  constexpr int kBase = 2033 + 54 * 3;
  bup_set(game, 4, portrait_slot::kCentre);
  const auto draw = [&](bool mirrored, int face, int mouth, int tere) {
    // Captured by value because screen stays set and runs in later Frames calls, after this call's
    // arguments are gone.
    screen = [=, this] {
      game.shared_data.sprite_hanten_flg = mirrored;
      msg_bup_draw(game, 100, 50, 3, kBase, face, mouth, tere, 0, 100, 100);
      game.shared_data.sprite_hanten_flg = false;
    };
    Frames(1);
  };
  draw(false, 0, 0, 1);
  Frames(20);
  draw(false, 0, 0, 1);
  const auto base = ShapesOfPattern(game, kBase);
  ASSERT_EQ(base.size(), 1u);
  const auto blush = ShapesOfPattern(game, kBase + 31);
  ASSERT_EQ(blush.size(), 1u);
  EXPECT_FLOAT_EQ(blush[0].x - base[0].x, 217);
  EXPECT_FLOAT_EQ(blush[0].y - base[0].y, 178);

  draw(true, 0, 0, 1);
  const auto shapes = DrawnShapes(game);
  ASSERT_EQ(shapes.size(), 2u) << "the base and then the face";
  // Mirroring measures the inset from the right edge: a base 400 wide with a part 100 wide would
  // put the part at 400 - 219 - 100 = 81.
  EXPECT_FLOAT_EQ(shapes[1].x - shapes[0].x, shapes[0].width - 219 - shapes[1].width);
  EXPECT_FLOAT_EQ(shapes[1].y - shapes[0].y, 178);
  EXPECT_FLOAT_EQ(shapes[1].width, blush[0].width);

  draw(false, 0, 0, 0);
  EXPECT_EQ(DrawnShapes(game).size(), 1u) << "no face without blush";
  draw(false, 2, 3, 0);
  const auto face = ShapesOfPattern(game, kBase + 2);
  const auto mouth = ShapesOfPattern(game, kBase + 18);
  ASSERT_EQ(face.size(), 1u);
  ASSERT_EQ(mouth.size(), 1u);
  EXPECT_FLOAT_EQ(face[0].x - base[0].x, 219);
  EXPECT_FLOAT_EQ(face[0].y - base[0].y, 190);
  EXPECT_FLOAT_EQ(mouth[0].x - base[0].x, 247);
  EXPECT_FLOAT_EQ(mouth[0].y - base[0].y, 273);
}

TEST_F(PortraitTest, APortraitStandsOnTheBottomEdgeAroundItsSlotsCentre) {
  bup_set(game, 4, portrait_slot::kRight);
  // Taken before a frame runs, yet compared with sizes read thirty frames later, so bup_set must
  // place the portrait at once. A width of 300 would give x = 890 - 150 = 740.
  const int at_once_x = app.bupPosX[2], at_once_y = app.bupPosY[2];
  Frames(30);
  const int pattern = app.bupNum[2];
  ASSERT_GT(get_ptn_width(game, pattern), 0);
  EXPECT_EQ(at_once_x, 890 - get_ptn_width(game, pattern) / 2);
  EXPECT_EQ(at_once_y, 640 - get_ptn_height(game, pattern));

  bup_set(game, 100, portrait_slot::kCentre);
  const int whole_x = app.bupPosX[0];
  Frames(30);
  const int texture = game.shared_data.all_img[5];
  // A negative entry would index before the start of tex_width.
  ASSERT_GE(texture, 0);
  EXPECT_EQ(whole_x, 568 - game.tex_width[texture] / 2);
}

}  // namespace
}  // namespace cathedrion
