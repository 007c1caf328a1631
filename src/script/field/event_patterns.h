#pragma once

#include <array>

namespace cathedrion {

struct gameSystem;

// Short animations that an event plays on field characters in place of their walking pictures.
class EvePtnCtrl {
 public:
  static constexpr int ChrCtrlDatMax = 10;  // characters that can be animated at once

  enum class CtrlTyp { None, Active, Draw, Loop, Stop };
  enum ImageTyp { Mine = -1 };  // the character's own picture set

  // A row of an animation.
  struct PtnCtrlTbl {
    CtrlTyp ctrl;
    int image;  // picture set; in a Loop row, the row to go on with
    int ptn;    // pattern
    int cnt;    // duration, in steps of the slot's speed
    int trans;  // sprite transform
  };

  // A running animation.
  struct ChrCtrlDat {
    CtrlTyp ctrl = CtrlTyp::None;
    int chr = -1;  // the field character
    int tno = 0;   // the animation
    int idx = 0;   // its row
    int spd = 1;   // frames a step
    int cnt = 0;   // frames left in the row

    void Clear() { *this = {}; }
  };

  // Makes the slots, all free.
  void Init() { InitChrCtrlDat(); }
  // Ends every animation.
  void Clear() { ClearChrCtrlDat(); }
  // Starts animation `tno` on a character, if a slot is free.
  void Request(int chr, int tno, int spd);
  // Ends a character's animation.
  void Free(int chr);
  // Whether a character has one.
  bool IsActive(int chr) const { return GetIdxChrCtrlDat(chr, false) != -1; }
  // Gives the picture set and pattern to draw a character with, and sets `trans_mode`.
  void GetPattern(gameSystem& game, int chr, int& img, int& ptn) const;
  // Advances every animation by a frame.
  void Update();

 private:
  // The slot of a character's animation; else, with `isCreate`, a free one; else -1.
  int GetIdxChrCtrlDat(int chr, bool isCreate) const;
  void InitChrCtrlDat() { chrCtrlDat.fill(ChrCtrlDat{}); }
  void ClearChrCtrlDat() {
    for (ChrCtrlDat& dat : chrCtrlDat) dat.Clear();
  }
  // Enters a row. `recursion` says that a Loop row led to it.
  static void Setting(ChrCtrlDat& dat, int tno, int idx, bool recursion);

  std::array<ChrCtrlDat, ChrCtrlDatMax> chrCtrlDat{};
};

// Starts the game without event animations.
void InitEvePtnCtrl(gameSystem& game);
// Advances every event animation by a frame.
void StepEventPatterns(gameSystem& game);
// Starts an event animation on a character.
void RequestEvePtnCtrl(gameSystem& game, int chr, int tno, int spd);
// Ends it.
void FreeEvePtnCtrl(gameSystem& game, int chr);

}  // namespace cathedrion
