/*
 * Requests animations for characters and checks the transform that each drawn frame gets. A
 * request names the character, the animation and the number of frames that each transform is held;
 * Transforms then reads a frame and steps the animations, in turn. The state lives in
 * game.evePtnCtrl, which the fixture's constructor sets up, and lasts from one call to the next
 * within a test.
 */
#include <string>
#include <vector>

#include "data/shell_field_tables.h"
#include "script/field/event_patterns.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

constexpr int kSpin = 1;

class EventPatternTest : public GameTest {
 protected:
  EventPatternTest() { InitEvePtnCtrl(game); }

  // The transform that the character is drawn with in each of the next frames; it shows kind 20,
  // whose picture set is not that of the kind numbered like its slot.
  std::vector<int> Transforms(int chr, int frames) {
    constexpr int kKind = 20;
    app.gchr_image_num[chr] = kKind;
    std::vector<int> transforms;
    for (int i = 0; i < frames; ++i) {
      // With -1 here, a call that leaves its outputs unwritten fails the check below.
      int img = -1, ptn = -1;
      game.evePtnCtrl.GetPattern(game, chr, img, ptn);
      EXPECT_EQ(std::pair(img, ptn), std::pair(int{chr_ptn_idx_tbl[kKind].image}, 8));
      transforms.push_back(app.trans_mode);
      StepEventPatterns(game);
    }
    return transforms;
  }
};

TEST_F(EventPatternTest, ASpinTurnsThroughItsTransformsUntilFreed) {
  RequestEvePtnCtrl(game, 3, kSpin, 2);
  // Four transforms of two frames each make a turn of 8 frames, so frames 9 and 10 begin the next.
  EXPECT_EQ(Transforms(3, 10), (std::vector{0, 0, 3, 3, 2, 2, 1, 1, 0, 0}));
  FreeEvePtnCtrl(game, 3);
  EXPECT_FALSE(game.evePtnCtrl.IsActive(3));
}

TEST_F(EventPatternTest, ACharacterPastTheKindsSpinsInItsOwnPictures) {
  constexpr int kLateSlot = 150;
  RequestEvePtnCtrl(game, kLateSlot, kSpin, 1);
  EXPECT_EQ(Transforms(kLateSlot, 4), (std::vector{0, 3, 2, 1}));
}

TEST_F(EventPatternTest, TheEmptyAnimationEndsAtOnce) {
  RequestEvePtnCtrl(game, 3, 0, 1);
  EXPECT_FALSE(game.evePtnCtrl.IsActive(3));
}

TEST_F(EventPatternTest, TenCharactersAtMostAreAnimated) {
  // One request more than there is room for: the last is dropped, and the earlier ones keep their
  // places.
  for (int chr = 0; chr < EvePtnCtrl::ChrCtrlDatMax + 1; ++chr) RequestEvePtnCtrl(game, chr, 2, 1);
  EXPECT_TRUE(game.evePtnCtrl.IsActive(EvePtnCtrl::ChrCtrlDatMax - 1));
  EXPECT_FALSE(game.evePtnCtrl.IsActive(EvePtnCtrl::ChrCtrlDatMax));

  game.evePtnCtrl.Clear();
  EXPECT_FALSE(game.evePtnCtrl.IsActive(0));
}

TEST_F(EventPatternTest, AnUnknownAnimationChangesNothing) {
  RequestEvePtnCtrl(game, 3, 7, 1);
  int img = 5, ptn = 6;
  game.evePtnCtrl.GetPattern(game, 3, img, ptn);
  EXPECT_EQ(std::pair(img, ptn), std::pair(5, 6));
}

TEST_F(EventPatternTest, ARequestForAnAnimatedCharacterRestartsTheCountOnItsRow) {
  RequestEvePtnCtrl(game, 3, kSpin, 1);
  EXPECT_EQ(Transforms(3, 2), (std::vector{0, 3}));
  // Two frames have brought the spin to its third row, transform 2. The same animation at speed 3
  // goes on from there instead of from 0: three frames of 2, then 1.
  RequestEvePtnCtrl(game, 3, kSpin, 3);
  EXPECT_EQ(Transforms(3, 5), (std::vector{2, 2, 2, 1, 1}));
}

TEST_F(EventPatternTest, TheMirroredSpinHoldsEachTransformForItsSpeed) {
  RequestEvePtnCtrl(game, 3, 2, 4);
  EXPECT_EQ(Transforms(3, 18), (std::vector{4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 4, 4}));
}

TEST_F(EventPatternTest, AnUnknownAnimationIsLoggedWhenRequestedAndWhenDrawn) {
  RequestEvePtnCtrl(game, 3, 7, 1);
  int img = 5, ptn = 6;
  game.evePtnCtrl.GetPattern(game, 3, img, ptn);
  EXPECT_EQ(engine_.errors(), (std::vector<std::string>{
                                  "*** EvePtnCtrl Setting TblNum Over : TblNum = 7",
                                  "*** EvePtnCtrl GetPattern TblNum Over : ChrNum = 3, TblNum = 7",
                              }));
}

}  // namespace
}  // namespace cathedrion
