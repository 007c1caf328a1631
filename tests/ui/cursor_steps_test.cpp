/*
 * Feeds made-up key states to the list, menu and page cursors and checks where each lands, which
 * slide it starts and which sound it leaves pending. Most tests are tables: a row loads the game's
 * shared fields, one call runs, and the same fields are read back. That state outlives a row, so
 * each row has to set afresh what it relies on. The last test follows a submenu's opening through
 * its two frame counters instead.
 */
#include <array>

#include "platform/input/keys.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_state.h"
#include "support/game_fixture.h"
#include "ui/lists/cursor.h"

namespace cathedrion {
namespace {

constexpr int64_t kUp = _KEY_DIR_UP, kDown = _KEY_DIR_DOWN, kLeft = _KEY_DIR_LEFT,
                  kRight = _KEY_DIR_RIGHT, kSelect = _KEY_DIR_SELECT;

class CursorSteps : public GameTest {
 protected:
  // Replaces all three key masks, so no key carries over from the case before. The pending sound
  // is cleared as well: kNoSound after the call under test then proves that this call was silent.
  void Keys(int64_t held, int64_t pressed = 0, int64_t released = 0) {
    app.joyCnt = held;
    app.joyTrg = pressed;
    app.joyOldOffTrg = released;
    game.plyKeepSe = kNoSound;
    game.plyKeepSeTime = 0;
  }
};

TEST_F(CursorSteps, TheSharedSelectionMovesByItsKindOfList) {
  // Five entries, in three columns for the grid: 0 1 2 above 3 4. Down from 3 therefore wraps to
  // 0, and up from 1 wraps to 4. Up wins when up and down are held together. With kBothAxes, right
  // steps back and left steps on, the reverse of kHorizontal.
  const struct {
    int vec, loop;
    int64_t key;
    int from, to;
  } cases[] = {
      {selection::kVertical, 0, kUp, 0, 4},     {selection::kVertical, 0, kDown, 4, 0},
      {selection::kVertical, 0, kLeft, 2, 2},   {selection::kVertical, 0, kUp | kDown, 2, 1},
      {selection::kHorizontal, 0, kLeft, 0, 4}, {selection::kHorizontal, 0, kRight, 4, 0},
      {selection::kHorizontal, 0, kUp, 2, 2},   {selection::kBothAxes, 0, kRight, 2, 1},
      {selection::kBothAxes, 0, kLeft, 2, 3},   {selection::kBothAxes, 0, kUp, 0, 4},
      {selection::kBothAxes, 0, kDown, 4, 0},   {selection::kGrid, 0, kLeft, 0, 4},
      {selection::kGrid, 0, kRight, 4, 0},      {selection::kGrid, 0, kDown, 3, 0},
      {selection::kGrid, 0, kDown, 1, 4},       {selection::kGrid, 0, kUp, 1, 4},
      {selection::kGrid, 0, kUp, 4, 1},
  };
  for (const auto& [vec, loop, key, from, to] : cases) {
    sel_ctrl_sub_init(game, vec, from, 5, 3, loop);
    Keys(key);
    EXPECT_EQ(sel_ctrl(game), to) << vec << " key " << key << " from " << from;
    EXPECT_EQ(app.selNum, to);
    EXPECT_EQ(game.plyKeepSe, to != from ? sound::kCursor : kNoSound) << vec << " from " << from;
  }
  sel_ctrl_init(game, selection::kVertical, 0, 0);
  // Set after the init, so that the init can't overwrite it; the key must then leave 3 alone.
  app.selNum = 3;
  Keys(kUp);
  EXPECT_EQ(sel_ctrl(game), 3);
  EXPECT_EQ(game.plyKeepSe, kNoSound);
}

TEST_F(CursorSteps, TheItemListWrappersChooseTheirWrapAndSound) {
  // Eleven entries, two rows shown. Up from 1 stays in the right column and lands on 9, since the
  // last row holds only 10. With pages of four, right from 7, at the bottom right of 4 to 7, lands
  // on 10, at the bottom left of the next page. A single column makes both wrappers use reading
  // order.
  const struct {
    int wrapper, columns;
    bool sound;
    int64_t key;
    int from, first, to, to_first, wrap;
  } cases[] = {
      {1, 2, true, kUp, 1, 0, 9, 8, csr_wrap::kKeepColumn},
      {1, 1, false, kDown, 1, 0, 2, 1, csr_wrap::kReadingOrder},
      {2, 2, false, kRight, 7, 4, 10, 8, csr_wrap::kPages},
      {2, 1, false, kDown, 1, 0, 2, 1, csr_wrap::kReadingOrder},
  };
  for (const auto& [wrapper, columns, sound, key, from, first, to, to_first, wrap] : cases) {
    app.itemIdx = from;
    app.itemIdxSta = first;
    Keys(key, key);
    if (wrapper == 1) item_csr_ctrl(game, 2, 11, columns, sound);
    if (wrapper == 2) item_csr_ctrl2(game, 2, 11, columns);
    EXPECT_EQ(app.itemIdx, to) << wrapper << " from " << from;
    EXPECT_EQ(app.itemIdxSta, to_first) << wrapper << " from " << from;
    EXPECT_EQ(app.item_csr_mode, wrap) << wrapper << " from " << from;
    EXPECT_EQ(game.plyKeepSe, sound || wrapper == 2 ? sound::kCursor : kNoSound) << wrapper;
  }
}

TEST_F(CursorSteps, ASlideGoesTowardThePageAskedFor) {
  // The target is the page number times the entries per page: page 2 of 4 starts at 8. A later
  // page gives speed -1 and any other 1, even the current page; the loop flag turns the direction
  // round.
  const struct {
    int jump, start, disp;
    bool loop;
    int to, speed;
  } cases[] = {{2, 0, 4, false, 8, -1},
               {2, 0, 4, true, 8, 1},
               {0, 4, 4, false, 0, 1},
               {0, 4, 4, true, 0, -1},
               {1, 4, 4, false, 4, 1}};
  for (const auto& [jump, start, disp, loop, to, speed] : cases) {
    app.menu_pos_add_x = 50;
    menu_flick_set(game, jump, start, disp, loop);
    EXPECT_EQ(app.menu_flick_jump_idx, to) << jump << " from " << start;
    EXPECT_EQ(app.menu_pos_spd_x, speed) << jump << " from " << start << " loop " << loop;
    EXPECT_EQ(app.menu_pos_add_x, 0);
  }
  app.menu_pos_add_x = 30;
  app.menu_pos_spd_x = -1;
  // The running offset of 30 is added to the base of 100, and index 1 lies a full width of 1136 to
  // the left while the speed is negative.
  EXPECT_EQ(GetScrollPos(game, 0, 100, 1136), 130);
  EXPECT_EQ(GetScrollPos(game, 1, 100, 1136), 130 - 1136);
  EXPECT_TRUE(IsScroll(game));

  Keys(0, 0, _KEY_DIR_SC_UP);
  EXPECT_TRUE(OnPageLeft(game));
  EXPECT_FALSE(OnPageRight(game));
  Keys(0, 0, _KEY_DIR_SC_DN);
  EXPECT_FALSE(OnPageLeft(game));
  EXPECT_TRUE(OnPageRight(game));
}

TEST_F(CursorSteps, TheFourRowMenuAnswersItsRowKeysSelectAndArrows) {
  constexpr int kNoRow = -1;
  // With entry 1 at the top, _KEY_DIR_5 belongs to entry 2: a tap there first moves the cursor and
  // answers only if the cursor was there already. A nonzero genCnt2 stops select and the arrows
  // but not that tap, while a held arrow does suppress it. Sideways keys start a slide and leave
  // the cursor alone; a jump target is set only when wrapping, from 0 to 4 or from 4 to 0.
  const struct {
    int64_t held, pressed, released;
    int csr, gen, spd, dialog, max;
    int answer, to_csr, sound, to_spd, to_jump;
  } cases[] = {
      {0, kSelect, 0, 2, 0, 0, 0, 5, 2, 2, sound::kDecide, 0, -1},
      {0, kSelect, 0, 2, 5, 0, 0, 5, kNoRow, 2, kNoSound, 0, -1},
      {0, kSelect, 0, 2, 0, 1, 0, 5, kNoRow, 2, kNoSound, 1, -1},
      {0, kSelect, 0, 2, 0, 0, 1, 5, kNoRow, 2, kNoSound, 0, -1},
      {0, kSelect, 0, 2, 0, 0, 0, 0, kNoRow, 2, kNoSound, 0, -1},
      {0, 0, _KEY_DIR_5, 0, 0, 0, 0, 5, kNoRow, 2, sound::kCursor, 0, -1},
      {0, 0, _KEY_DIR_5, 2, 0, 0, 0, 5, 2, 2, sound::kDecide, 0, -1},
      {0, 0, _KEY_DIR_5, 2, 5, 0, 0, 5, 2, 2, sound::kDecide, 0, -1},
      {kUp, 0, _KEY_DIR_5, 0, 0, 0, 0, 5, kNoRow, 0, kNoSound, 0, -1},
      {kLeft, 0, 0, 0, 0, 0, 0, 5, kNoRow, 0, sound::kCursor, 1, 4},
      {kLeft, 0, 0, 2, 0, 0, 0, 5, kNoRow, 2, sound::kCursor, 1, -1},
      {kRight, 0, 0, 4, 0, 0, 0, 5, kNoRow, 4, sound::kCursor, -1, 0},
      {0, 0, _KEY_DIR_SC_DN, 1, 0, 0, 0, 5, kNoRow, 1, sound::kCursor, -1, -1},
      {kLeft, 0, 0, 0, 5, 0, 0, 5, kNoRow, 0, kNoSound, 0, -1},
  };
  int row = 0;
  for (const auto& [held, pressed, released, csr, gen, spd, dialog, max, answer, to_csr, sound,
                    to_spd, to_jump] : cases) {
    Keys(held, pressed, released);
    app.menu_csr = csr;
    app.menu_idx_start = 1;
    app.genCnt2 = gen;
    app.menu_pos_spd_x = spd;
    app.menu_pos_add_x = 7;
    app.menu_flick_jump_idx = -1;
    app.dialogFlg = dialog;
    EXPECT_EQ(menu_proc(game, {}, 4, max, 0, 0, 100, 100, -1, 0, 0, 0, false), answer) << row;
    EXPECT_EQ(app.menu_csr, to_csr) << row;
    EXPECT_EQ(game.plyKeepSe, sound) << row;
    EXPECT_EQ(app.menu_pos_spd_x, to_spd) << row;
    EXPECT_EQ(app.menu_flick_jump_idx, to_jump) << row;
    // The offset starts at 7, so 0 shows that a new slide begins from rest.
    if (to_spd != spd) {
      EXPECT_EQ(app.menu_pos_add_x, 0) << row;
    }
    ++row;
  }
}

// Eleven entries in two columns, two rows shown: pages of 4, the last one from 8.
TEST_F(CursorSteps, ThePagedCursorTurnsPagesWithASlide) {
  // Page turns leave the cursor and start as they were and only set up the slide. From the middle
  // page no target is needed, so both jumps stay -1. From the last page, 9 at the top right goes
  // to 0 and 10 at the bottom left to 2: the same row, first column. Mode 3 keeps up within the
  // page, from 5 to 7.
  const struct {
    int64_t held, released;
    int from, first, wrap;
    int to, to_first, spd, jump, jump_csr, sound;
  } cases[] = {
      {0, 0, 5, 4, 2, 5, 4, 0, -1, -1, kNoSound},
      {0, _KEY_DIR_SC_UP, 1, 0, 2, 1, 0, 1, 8, 10, sound::kCursor},
      {0, _KEY_DIR_SC_UP, 9, 0, 2, 9, 0, -1, 8, 18, sound::kCursor},
      {0, _KEY_DIR_SC_UP, 5, 4, 2, 5, 4, 1, -1, -1, sound::kCursor},
      {0, _KEY_DIR_SC_DN, 5, 4, 2, 5, 4, -1, -1, -1, sound::kCursor},
      {0, _KEY_DIR_SC_DN, 9, 8, 2, 9, 8, -1, 0, 0, sound::kCursor},
      {0, _KEY_DIR_SC_DN, 10, 8, 2, 10, 8, -1, 0, 2, sound::kCursor},
      {kUp, 0, 5, 4, 3, 7, 4, 0, -1, -1, sound::kCursor},
  };
  int row = 0;
  for (const auto& [held, released, from, first, wrap, to, to_first, spd, jump, jump_csr, sound] :
       cases) {
    Keys(held, held, released);
    app.item_csr_mode = static_cast<int8_t>(wrap);
    app.have_item_list_max = 11;
    app.menu_pos_spd_x = 0;
    app.menu_pos_add_x = 5;
    app.menu_flick_jump_idx = -1;
    app.menu_flick_jump_csr = -1;
    int cursor = from;
    int start = first;
    item_csr_ctrl3(game, 2, 11, 2, cursor, start);
    EXPECT_EQ(cursor, to) << row;
    EXPECT_EQ(start, to_first) << row;
    EXPECT_EQ(app.menu_pos_spd_x, spd) << row;
    EXPECT_EQ(app.menu_flick_jump_idx, jump) << row;
    EXPECT_EQ(app.menu_flick_jump_csr, jump_csr) << row;
    EXPECT_EQ(game.plyKeepSe, sound) << row;
    // Unlike the two wrappers, this call obeys the wrap mode it finds and must not change it.
    EXPECT_EQ(app.item_csr_mode, wrap) << row;
    ++row;
  }
}

// An opening fades the background in while the menu waits off screen, then drops the menu in.
TEST_F(CursorSteps, AnOpeningSubmenuFadesItsBackgroundInAndThenDrops) {
  // Alpha follows the second counter, so 4 of 8 frames left gives 50. The offset follows the first
  // and eases out: halfway through, only 24 of the 603 pixels remain.
  const struct {
    int travel, back, offset, alpha;
  } cases[] = {{8, 8, -603, 0}, {8, 4, -603, 50}, {4, 0, -24, 100}, {1, 0, -2, 100}};
  for (const auto& [travel, back, offset, alpha] : cases) {
    app.menuFadeTime = static_cast<int16_t>(travel);
    app.menuFadeTime2 = static_cast<int16_t>(back);
    int shown = -1;
    EXPECT_EQ(get_fade_ofsY(game, shown), offset) << travel << ", " << back;
    EXPECT_EQ(shown, alpha) << travel << ", " << back;
    EXPECT_EQ(get_fade_ofsY(game), offset);
  }
  // The counters run one after the other: eight calls empty the background's while the menu's
  // stays full, and eight more empty the menu's. The flag starts true so that false at the end
  // shows it was written.
  app.menuFadeTime = app.menuFadeTime2 = kSubmenuFadeFrames;
  bool ended = true;
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(menu_fade_update(game, ended));
  EXPECT_EQ(app.menuFadeTime2, 0);
  EXPECT_EQ(app.menuFadeTime, kSubmenuFadeFrames);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(menu_fade_update(game, ended));
  EXPECT_FALSE(ended);
  EXPECT_FALSE(menu_fade_update(game, ended));
}

}  // namespace
}  // namespace cathedrion
