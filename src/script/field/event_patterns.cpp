/*
 * Plays small row-driven animations on field characters. Request gives a character one of ten
 * slots, Update counts the slot's row down and moves on to the next, and GetPattern turns the
 * current row into a picture set, a pattern and a transform. Setting is the one place where a row
 * takes effect, whether it draws, loops or stops. The free functions pass on to the controller
 * held in the game state.
 */
#include "script/field/event_patterns.h"

#include <algorithm>
#include <span>

#include "data/shell_field_tables.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

using AnimationRow = EvePtnCtrl::PtnCtrlTbl;
using enum EvePtnCtrl::CtrlTyp;

constexpr int kPictureSetCount = 72;

// Builds four Draw rows that show one pattern under different transforms, then a Loop row back to
// row 0. At speed 4 each Draw row lasts 1 * 4 frames, so a full turn takes 16 calls of Update.
constexpr std::array<AnimationRow, 5> Spin(std::array<int, 4> transforms) {
  constexpr int kSpinPattern = 8;
  std::array<AnimationRow, 5> rows{};
  for (size_t i = 0; i < transforms.size(); ++i) {
    rows[i] = {Draw, EvePtnCtrl::Mine, kSpinPattern, 1, transforms[i]};
  }
  rows.back() = {Loop, 0, -1, -1, -1};
  return rows;
}

// Its only row stops at once, so requesting animation 0 ends the one a character has.
constexpr std::array<AnimationRow, 1> kNoAnimation = {{{Stop, -1, -1, -1, -1}}};
constexpr auto kSpin = Spin({0, 3, 2, 1});
constexpr auto kMirroredSpin = Spin({4, 5, 6, 7});
constexpr std::array<std::span<const AnimationRow>, 3> ptnCtrlTbl = {kNoAnimation, kSpin,
                                                                     kMirroredSpin};

bool HasAnimation(int tno) { return tno >= 0 && tno < std::ssize(ptnCtrlTbl); }
// `tno` must have passed HasAnimation first, as it indexes the table here without a check.
bool HasAnimationRow(int tno, int idx) { return idx >= 0 && idx < std::ssize(ptnCtrlTbl[tno]); }

void Complain(std::string_view what, const auto&... numbers) {
  engine::LogError("*** EvePtnCtrl " + engine::Format(what, numbers...));
}

// The picture set that a character's own kind is drawn from; the table of looks is indexed by
// kind, not by character slot. A character of no known kind keeps `fallback`.
int OwnPictureSet(gameSystem& game, int chr, int fallback) {
  const auto& kinds = game.gameLibWork.gchr_image_num;
  if (chr < 0 || chr >= std::ssize(kinds)) return fallback;
  const int kind = kinds[chr];
  if (kind < 0 || kind >= std::ssize(chr_ptn_idx_tbl)) return fallback;
  return chr_ptn_idx_tbl[kind].image;
}

}  // namespace

void EvePtnCtrl::Request(int chr, int tno, int spd) {
  const int slot = GetIdxChrCtrlDat(chr, true);
  if (slot == -1) return;
  auto& dat = chrCtrlDat[slot];
  dat.ctrl = Active;
  dat.chr = chr;
  dat.tno = tno;
  dat.spd = spd;
  Setting(dat, tno, 0, false);
}

void EvePtnCtrl::Free(int chr) {
  const int slot = GetIdxChrCtrlDat(chr, false);
  if (slot != -1) chrCtrlDat[slot].Clear();
}

void EvePtnCtrl::GetPattern(gameSystem& game, int chr, int& img, int& ptn) const {
  const int slot = GetIdxChrCtrlDat(chr, true);
  if (slot == -1) return;
  const auto& dat = chrCtrlDat[slot];
  if (!HasAnimation(dat.tno)) {
    return Complain("GetPattern TblNum Over : ChrNum = {0}, TblNum = {1}", chr, dat.tno);
  }
  if (!HasAnimationRow(dat.tno, dat.idx)) {
    return Complain("GetPattern IdxNum Over : ChrNum = {0}, TblNum = {1}, IdxNum = {2}", chr,
                    dat.tno, dat.idx);
  }
  const auto& row = ptnCtrlTbl[dat.tno][dat.idx];
  // `Mine` is looked up by the character's kind; a number from 0 to 71 is taken as it is. Any
  // other leaves the caller's picture set unchanged.
  if (row.image == Mine) img = OwnPictureSet(game, chr, img);
  if (row.image >= 0 && row.image < kPictureSetCount) img = row.image;
  ptn = row.ptn;
  game.gameLibWork.trans_mode = static_cast<int16_t>(row.trans);
}

void EvePtnCtrl::Update() {
  for (auto& dat : chrCtrlDat) {
    if (dat.ctrl != Active) continue;
    if (dat.cnt > 0) --dat.cnt;
    // With a count of 1 the row ends on this very call, and a speed of 0 behaves the same way, so
    // a Draw row lasts at least one frame.
    if (dat.cnt < 1) Setting(dat, dat.tno, ++dat.idx, false);
  }
}

// The character's own active slot is looked for before a free one, so a repeated request does not
// take up a second slot. With all ten taken by others the answer is -1.
int EvePtnCtrl::GetIdxChrCtrlDat(int chr, bool isCreate) const {
  auto slot = std::ranges::find_if(
      chrCtrlDat, [&](const ChrCtrlDat& dat) { return dat.ctrl == Active && dat.chr == chr; });
  if (slot == chrCtrlDat.end() && isCreate) {
    slot = std::ranges::find(chrCtrlDat, None, &ChrCtrlDat::ctrl);
  }
  return slot == chrCtrlDat.end() ? -1 : static_cast<int>(slot - chrCtrlDat.begin());
}

// Both numbers are checked before the table is read, which also covers the target of a Loop row,
// since that comes back through here.
void EvePtnCtrl::Setting(ChrCtrlDat& dat, int tno, int idx, bool recursion) {
  if (!HasAnimation(tno)) return Complain("Setting TblNum Over : TblNum = {0}", tno);
  if (!HasAnimationRow(tno, idx)) {
    return Complain("Setting IdxNum Over : TblNum = {0}, IdxNum = {1}", tno, idx);
  }
  const auto& row = ptnCtrlTbl[tno][idx];
  switch (row.ctrl) {
    case Draw: dat.cnt = row.cnt * dat.spd; return;
    case Loop:
      if (!recursion) {
        // The row to go on with is stored in the slot too, because the next Update counts on from
        // `dat.idx`.
        dat.idx = row.image;
        return Setting(dat, tno, dat.idx, true);
      }
      // A Loop row that leads to another Loop row would never reach a picture and could recurse
      // without end, so the animation is dropped.
      Complain("Loop Error : TblNum = {0}, IdxNum = {1}", tno, idx);
      return dat.Clear();
    case Stop: return dat.Clear();
    default: return;
  }
}

void InitEvePtnCtrl(gameSystem& game) { game.evePtnCtrl.Init(); }

void StepEventPatterns(gameSystem& game) { game.evePtnCtrl.Update(); }

void RequestEvePtnCtrl(gameSystem& game, int chr, int tno, int spd) {
  game.evePtnCtrl.Request(chr, tno, spd);
}

void FreeEvePtnCtrl(gameSystem& game, int chr) { game.evePtnCtrl.Free(chr); }

}  // namespace cathedrion
