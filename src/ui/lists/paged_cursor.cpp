/*
 * Moves list cursors from key and tap input and starts the sideways slide between pages. A cursor
 * is a pair: the chosen index and the first index shown. item_csr_move_sub wraps the pair in a
 * PagedCursor, which changes it in place by the rule in item_csr_mode, so its callers set that
 * mode first. item_csr_ctrl, item_csr_ctrl2 and opt_csr_ctrl then store the pair back.
 * item_csr_ctrl3 moves a copy instead and, when its window changes, starts a slide through
 * menu_pos_spd_x. While that field is nonzero, IsScroll holds and menu_proc takes no input.
 */
#include <algorithm>
#include <array>

#include "draw2d/fills.h"
#include "menus/driver.h"
#include "platform/input/keys.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "ui/buttons.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"

namespace cathedrion {
namespace {

// GetScrollPos multiplies by these as the sign of a page's offset, and 0 in menu_pos_spd_x means
// at rest.
constexpr int kSlideLeft = -1;
constexpr int kSlideRight = 1;
constexpr int kLastMenuPosition = 4;
constexpr int kKeyedRows = 4;

// The cursor of a list of which one page of whole rows is shown.
class PagedCursor {
 public:
  // Binds idx_ and first_ to the caller's array, so moves write straight into it and it must
  // outlive the cursor. cells_ rounds the count up to whole rows: 14 entries in 4 columns give (14
  // + 3) / 4 * 4 = 16. The division needs at least one column, which item_csr_move_sub checks.
  PagedCursor(std::array<int, 2>& csr, int rows, int count, int columns, int wrap)
      : idx_(csr[0]),
        first_(csr[1]),
        count_(count),
        columns_(columns),
        page_(rows * columns),
        cells_((count + columns - 1) / columns * columns),
        wrap_(wrap) {}

  void Up() {
    const int above = idx_ - columns_;
    if (above >= first_) {
      idx_ = above;
    } else if (wrap_ == csr_wrap::kPagesLooping) {
      // To the lowest row of this window that holds the column: a page down from the cursor
      // itself would be the next page's first row, which is not shown.
      idx_ = ExistingInColumn(above + page_);
    } else if (TurnsPages()) {
      // In kPages the cursor stops at the window's edge rows; just Left and Right change the page.
      return;
    } else if (first_ >= columns_) {
      first_ -= columns_;
      idx_ = above;
    } else {
      first_ = LastWindow();
      // From window 0 `above` is negative, and adding cells_ gives the last row. With 8 entries in
      // 3 columns cells_ is 9: 1 goes to -2 + 9 = 7, while 2 would go to the missing 8 and so
      // lands on 5.
      idx_ = wrap_ == csr_wrap::kKeepColumn ? ExistingInColumn(above + cells_) : count_ - 1;
    }
  }

  void Down() {
    const int below = idx_ + columns_;
    const bool in_window = below < first_ + page_;
    if (below < count_ && (in_window || (Fits() && !TurnsPages()))) {
      idx_ = below;
    } else if (TurnsPages()) {
      // Back to the window's top row. A page starts on a multiple of columns_, so the remainder is
      // the column.
      if (wrap_ == csr_wrap::kPagesLooping) idx_ = below % columns_ + first_;
    } else if (below < count_ && CanScrollDown()) {
      first_ += columns_;
      idx_ = below;
    } else {
      if (in_window || !Fits()) first_ = 0;
      // A cell missing from a short last row wraps too: with 8 entries in 3 columns, 5 goes to 8 %
      // 3 = 2.
      idx_ = wrap_ == csr_wrap::kKeepColumn ? below % columns_ : 0;
    }
  }

  void Left() {
    if (columns_ == 1) {
      JumpTo(std::max(first_ - page_, 0));
    } else if (wrap_ == csr_wrap::kReadingOrder) {
      StepBack();
    } else if (idx_ > RowStart()) {
      --idx_;
    } else if (!TurnsPages() || Fits()) {
      idx_ = RowEnd();
    } else if (first_ >= page_) {
      first_ -= page_;
      // Same row, last column, one page back: with 4 columns and a page of 8, 8 becomes 8 + 3 - 8
      // = 3.
      idx_ += columns_ - 1 - page_;
    } else {
      first_ = SafeDiv(count_ - 1, page_) * page_;
      idx_ = std::min(idx_ + columns_ - 1 + first_, count_ - 1);
    }
  }

  void Right() {
    if (columns_ == 1) {
      // The last window stays full: 10 rows shown 4 at a time go from 4 to min(8, 6) = 6. For a
      // list shorter than a page the limit is negative, but JumpTo returns before using it.
      JumpTo(std::min(first_ + page_, count_ - page_));
    } else if (wrap_ == csr_wrap::kReadingOrder) {
      StepForward();
    } else if (idx_ < RowEnd()) {
      ++idx_;
    } else if (!TurnsPages() || Fits()) {
      idx_ = RowStart();
    } else if (first_ + page_ < count_) {
      first_ += page_;
      // A short last page may lack this row, so the list's last row is the limit: with 10 entries,
      // 4 columns and a page of 8, 7 goes to min(12, 8) = 8.
      idx_ = std::min(RowStart() + page_, cells_ - columns_);
    } else {
      first_ = 0;
      idx_ = SafeMod(RowStart(), page_);
    }
  }

 private:
  bool TurnsPages() const { return wrap_ == csr_wrap::kPages || wrap_ == csr_wrap::kPagesLooping; }
  bool Fits() const { return page_ >= count_; }
  bool CanScrollDown() const { return first_ + columns_ <= cells_ - page_; }
  int LastWindow() const { return Fits() ? 0 : cells_ - page_; }
  int RowStart() const { return idx_ - idx_ % columns_; }
  int RowEnd() const { return std::min(RowStart() + columns_, count_) - 1; }

  // Climbs as many rows as needed: with 9 entries in 4 columns, 14 becomes 10, then 6.
  int ExistingInColumn(int cell) const {
    while (cell >= count_) cell -= columns_;
    return cell;
  }

  void JumpTo(int first) {
    if (Fits() || first == first_) return;
    first_ = first;
    idx_ = first;
  }

  void StepBack() {
    if (--idx_ >= first_) return;
    first_ -= columns_;
    if (first_ >= 0) return;
    first_ = LastWindow();
    idx_ = count_ - 1;
  }

  // Past the window's end idx_ already points into the next row, so scrolling one row is enough to
  // show it. Past the last entry both values return to 0.
  void StepForward() {
    const bool in_window = ++idx_ < first_ + page_;
    if (in_window && idx_ < count_) return;
    if (!in_window && CanScrollDown()) {
      first_ += columns_;
      return;
    }
    idx_ = 0;
    first_ = 0;
  }

  int& idx_;
  int& first_;
  const int count_;
  const int columns_;
  const int page_;
  const int cells_;  // in whole rows
  const int wrap_;
};

void MoveItemCursor(gameSystem& game, int wrap, int dsp_max, int max, int retu, bool seFlg) {
  auto& app = game.gameLibWork;
  app.item_csr_mode = retu > 1 ? wrap : csr_wrap::kReadingOrder;
  std::array<int, 2> csr = {app.itemIdx, app.itemIdxSta};
  item_csr_move_sub(game, csr, dsp_max, max, retu, seFlg);
  app.itemIdx = csr[0];
  app.itemIdxSta = csr[1];
}

void StartSlide(GameLib& app, int direction) {
  app.menu_pos_add_x = 0;
  app.menu_pos_spd_x = direction;
}

void SlideRound(GameLib& app, int page_start, int csr_idx) {
  app.menu_flick_jump_idx = page_start;
  StartSlide(app, csr_idx < page_start ? kSlideRight : kSlideLeft);
}

// Where the cursor lands after a slide from the last page to the first.
int CursorOnFirstPage(int csr_idx, int page) { return SafeMod(csr_idx, page) - (csr_idx & 1); }

void SlideByArrow(gameSystem& game, bool left, int page, int last_start, int csr_idx,
                  int csr_start) {
  auto& app = game.gameLibWork;
  OnSoundCur(game);
  if (left) {
    csr_start < page ? SlideRound(app, last_start, csr_idx) : StartSlide(app, kSlideRight);
    // Reads the menu_flick_jump_idx that SlideRound has just set, since a start of 0 is below
    // page.
    if (csr_start == 0) app.menu_flick_jump_csr = app.menu_flick_jump_idx + csr_idx + 1;
    return;
  }
  csr_start < last_start ? StartSlide(app, kSlideLeft) : SlideRound(app, 0, csr_idx);
  if (csr_start + page >= app.have_item_list_max)
    app.menu_flick_jump_csr = CursorOnFirstPage(csr_idx, page);
}

void SlideByCursor(gameSystem& game, int page, int last_start, int& csr_idx, int csr_start) {
  auto& app = game.gameLibWork;
  if (OnHoldLeftKey(game)) {
    if (csr_start < page) {
      SlideRound(app, last_start, csr_idx);
      app.menu_flick_jump_csr = last_start + csr_idx + 1;
    } else {
      StartSlide(app, kSlideRight);
      ++csr_idx;
    }
  } else if (OnHoldRightKey(game)) {
    if (csr_start < last_start) {
      StartSlide(app, kSlideLeft);
      --csr_idx;
    } else {
      SlideRound(app, 0, csr_idx);
      app.menu_flick_jump_csr = CursorOnFirstPage(csr_idx, page);
    }
  }
}

// Moves the cursor to a tapped row; true when it was there already.
bool TapMenuRow(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.joyCnt & (DEF_KEY_MOVE | _KEY_DIR_SELECT)) return false;
  const int tapped = get_tap_key_idx(app.joyOldOffTrg, KEY_DIR_4, kKeyedRows);
  if (tapped < 0) return false;
  const int row = app.menu_idx_start + tapped;
  if (row == app.menu_csr) return true;
  app.menu_csr = row;
  OnSoundCur(game);
  return false;
}

void TurnMenuPage(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (OnHoldLeftKey(game) || OnPageLeft(game)) {
    OnSoundCur(game);
    if (app.menu_csr == 0) app.menu_flick_jump_idx = kLastMenuPosition;
    StartSlide(app, kSlideRight);
  } else if (OnHoldRightKey(game) || OnPageRight(game)) {
    OnSoundCur(game);
    if (app.menu_csr == kLastMenuPosition) app.menu_flick_jump_idx = 0;
    StartSlide(app, kSlideLeft);
  }
}

}  // namespace

void item_csr_move_sub(gameSystem& game, std::array<int, 2>& csr, int dsp_max, int max, int retu,
                       bool seFlg) {
  if (max < 1 || retu < 1) return;
  const auto& app = game.gameLibWork;
  const int before = csr[0];
  // In a single column, left and right turn whole pages, so they do not repeat.
  const int64_t sideways = retu == 1 ? app.joyTrg : app.joyCnt;
  PagedCursor cursor(csr, dsp_max, max, retu, app.item_csr_mode);
  if (OnHoldUpKey(game)) {
    cursor.Up();
  } else if (OnHoldDownKey(game)) {
    cursor.Down();
  } else if (sideways & _KEY_DIR_LEFT) {
    cursor.Left();
  } else if (sideways & _KEY_DIR_RIGHT) {
    cursor.Right();
  }
  if (seFlg && csr[0] != before) OnSoundCur(game);
}

void item_csr_ctrl(gameSystem& game, int dsp_max, int max, int retu, bool seFlg) {
  MoveItemCursor(game, csr_wrap::kKeepColumn, dsp_max, max, retu, seFlg);
}

void item_csr_ctrl2(gameSystem& game, int dsp_max, int max, int retu) {
  MoveItemCursor(game, csr_wrap::kPages, dsp_max, max, retu, true);
}

// Tries the move on a copy of the pair. If the window would change, a slide starts and csr_start
// is left as it was; otherwise just the index is taken over. A caller that wants kPagesLooping
// must set it beforehand, as other modes are replaced here. The trial move plays the cursor sound
// itself, so only SlideByArrow adds one.
void item_csr_ctrl3(gameSystem& game, int dsp_max, int max, int retu, int& csr_idx,
                    int& csr_start) {
  auto& app = game.gameLibWork;
  if (retu <= 1) {
    app.item_csr_mode = csr_wrap::kReadingOrder;
  } else if (app.item_csr_mode != csr_wrap::kPagesLooping) {
    app.item_csr_mode = csr_wrap::kPages;
  }
  std::array<int, 2> csr = {csr_idx, csr_start};
  item_csr_move_sub(game, csr, dsp_max, max, retu, true);

  const int page = dsp_max * retu;
  // Subtracting 1 keeps a full last page: with a page of 8, 14 and 16 entries both give 8.
  const int last_start = SafeDiv(max - 1, page) * page;
  if (csr[1] != csr_start) {
    SlideByCursor(game, page, last_start, csr_idx, csr_start);
  } else if (page < max && (OnPageLeft(game) || OnPageRight(game))) {
    SlideByArrow(game, OnPageLeft(game), page, last_start, csr_idx, csr_start);
  } else {
    csr_idx = csr[0];
  }
}

void opt_csr_ctrl(gameSystem& game, int dsp_max, int max) {
  auto& app = game.gameLibWork;
  app.item_csr_mode = csr_wrap::kReadingOrder;
  // The pair moves as it stands: counted from the window, a wrap or a scroll from any window but
  // the first would leave the cursor past the end of the list.
  std::array<int, 2> csr = {app.selOpt, app.selOptSta};
  item_csr_move_sub(game, csr, dsp_max, max, 1, true);
  app.selOpt = csr[0];
  app.selOptSta = csr[1];
}

// Without `loop`, a later page slides in leftwards and an earlier one rightwards; `loop` swaps the
// two.
void menu_flick_set(gameSystem& game, int jump_idx, int idx_start, int disp_max, bool loop) {
  auto& app = game.gameLibWork;
  app.menu_flick_jump_idx = jump_idx * disp_max;
  const bool forward = app.menu_flick_jump_idx > idx_start;
  StartSlide(app, forward == loop ? kSlideRight : kSlideLeft);
}

bool OnPageLeft(gameSystem& game) { return OnTap(game, _KEY_DIR_SC_UP, screen_button::kPageLeft); }

bool OnPageRight(gameSystem& game) {
  return OnTap(game, _KEY_DIR_SC_DN, screen_button::kPageRight);
}

int GetScrollPos(gameSystem& game, int i, int x, int width) {
  const auto& app = game.gameLibWork;
  return x + app.menu_pos_add_x + i * width * app.menu_pos_spd_x;
}

bool IsScroll(gameSystem& game) { return game.gameLibWork.menu_pos_spd_x != 0; }

int menu_proc(gameSystem& game, std::span<const std::u16string_view> /*tbl*/, int /*dsp_max*/,
              int max, int x, int y, int sizex, int sizey, int bcol, int /*scol*/, int /*ncol*/,
              int /*height*/, bool /*flg*/) {
  const auto& app = game.gameLibWork;
  if (bcol != -1) {
    __setColor(game, bcol);
    fillRect(game, x, y, sizex, sizey);
  }
  if (max < 1 || app.dialogFlg != 0 || IsScroll(game)) return -1;

  const bool busy = app.genCnt2 != 0;
  // A first tap only moves the cursor and a second on the same row confirms it. Taps count even
  // while genCnt2 runs, but the select key and page turns wait for it to reach 0.
  if (TapMenuRow(game) || (!busy && (app.joyTrg & _KEY_DIR_SELECT))) {
    OnSoundOK(game);
    return app.menu_csr;
  }
  if (!busy) TurnMenuPage(game);
  return -1;
}

}  // namespace cathedrion
