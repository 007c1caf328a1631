/*
 * Works out where a cursor goes for the direction keys of a frame, and computes the motion of
 * bobbing cursors and fading sub-menus. The shared selection lives in the game's work area: an
 * init call fills its direction, size and columns, and sel_ctrl then steps it once a frame. The
 * grid functions keep no state and only answer a new position. A fade is two counters that
 * menu_fade_update moves toward zero and get_fade_ofsY turns into an offset and an opacity.
 */
#include "ui/lists/cursor.h"

#include <algorithm>
#include <cmath>

#include "engine/system/clock.h"
#include "platform/input/keys.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "ui/buttons.h"
#include "ui/lists/list_control.h"

namespace cathedrion {
namespace {

constexpr int kSubmenuTravel = 603;

// An empty list gives -1 here, so callers must deal with a count of 0 first.
int Previous(int idx, int count) { return idx < 1 ? count - 1 : idx - 1; }

int Next(int idx, int count) { return idx + 1 >= count ? 0 : idx + 1; }

// When keys of both directions are held, the backward one wins.
int StepAlongAxis(const GameLib& app, int64_t back_keys, int64_t forward_keys) {
  if (app.joyCnt & back_keys) return Previous(app.selNum, app.selMax);
  if (app.joyCnt & forward_keys) return Next(app.selNum, app.selMax);
  return app.selNum;
}

int StepInReadingOrder(const GameLib& app) {
  if (app.joyCnt & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT))
    return StepAlongAxis(app, _KEY_DIR_LEFT, _KEY_DIR_RIGHT);
  // With 10 entries in 4 columns, down from 7 reaches 11 and goes to 0, and up from 2 reaches -2
  // and goes to 9.
  const int below = app.selNum + app.selXlen;
  const int above = app.selNum - app.selXlen;
  if (app.joyCnt & _KEY_DIR_DOWN) return below >= app.selMax ? 0 : below;
  if (app.joyCnt & _KEY_DIR_UP) return above < 0 ? app.selMax - 1 : above;
  return app.selNum;
}

int StepWithinRows(const GameLib& app) {
  const int idx = app.selNum;
  // Keeps the divisions below from dividing by 0 when no columns were set.
  const int columns = std::max(app.selXlen, 1);
  const int row_start = idx - idx % columns;
  // The last row may be short: with 10 entries in 4 columns it spans 8 to 9, so right from 9
  // returns to 8.
  const int row_end = std::min(row_start + columns, app.selMax) - 1;
  if (app.joyCnt & _KEY_DIR_LEFT) return idx > row_start ? idx - 1 : row_end;
  if (app.joyCnt & _KEY_DIR_RIGHT) return idx < row_end ? idx + 1 : row_start;
  if (app.joyCnt & _KEY_DIR_DOWN) return idx + columns < app.selMax ? idx + columns : idx % columns;
  if (!(app.joyCnt & _KEY_DIR_UP)) return idx;
  if (idx >= columns) return idx - columns;
  // Going up from the top row lands in the same column of the last row, or one row higher if that
  // cell is empty. With 10 entries in 4 columns, 1 goes to 9, but 3 would be 11 and goes to 7.
  const int in_last_row = idx + (app.selMax - 1) / columns * columns;
  return in_last_row < app.selMax ? in_last_row : in_last_row - columns;
}

int StepSelection(const GameLib& app) {
  switch (app.selVec) {
    case selection::kVertical: return StepAlongAxis(app, _KEY_DIR_UP, _KEY_DIR_DOWN);
    case selection::kHorizontal: return StepAlongAxis(app, _KEY_DIR_LEFT, _KEY_DIR_RIGHT);
    case selection::kGrid:
      return app.selLoopMode == 0 ? StepInReadingOrder(app) : StepWithinRows(app);
    case selection::kBothAxes:
      return StepAlongAxis(app, _KEY_DIR_UP | _KEY_DIR_RIGHT, _KEY_DIR_DOWN | _KEY_DIR_LEFT);
    default: return app.selNum;
  }
}

}  // namespace

void sel_ctrl_init(gameSystem& game, int vec, int sel, int max) {
  sel_ctrl_sub_init(game, vec, sel, max, 1, 0);
}

void sel_ctrl_sub_init(gameSystem& game, int vec, int sel, int max, int x_len, int loop_mode) {
  auto& app = game.gameLibWork;
  app.selVec = vec;
  app.selMax = max;
  app.selXlen = x_len;
  // A cursor remembered from a longer list falls back to the first entry.
  app.selNum = sel < max ? sel : 0;
  app.selLoopMode = loop_mode;
}

int sel_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  // An empty selection must stop here, as stepping back in it would give -1.
  if (app.selMax == 0) return app.selNum;
  const int idx = StepSelection(app);
  if (idx != app.selNum) OnSoundCur(game);
  app.selNum = idx;
  return idx;
}

int GetCursorMove(gameSystem& game, int pos, int X_MAX, int Y_MAX, int length) {
  return GridCursorMove(game.gameLibWork.joyCnt, pos, X_MAX, Y_MAX, length);
}

int GridCursorMove(int64_t keys, int pos, int X_MAX, int Y_MAX, int length) {
  int column = SafeMod(pos, X_MAX);
  int row = SafeDiv(pos, X_MAX);
  if (keys & _KEY_DIR_LEFT) {
    column = Previous(column, X_MAX);
  } else if (keys & _KEY_DIR_RIGHT) {
    column = Next(column, X_MAX);
    // Right past the end of a short last row returns to that row's start: with 4 columns and 10
    // entries, 9 goes to 8.
    return row * X_MAX + column < length ? row * X_MAX + column : row * X_MAX;
  } else if (OnUpKey(keys)) {
    row = Previous(row, Y_MAX);
  } else if (OnDownKey(keys)) {
    row = Next(row, Y_MAX);
  } else {
    return pos;
  }
  // The other moves may land on an empty cell and are pulled back to the last entry: with 4
  // columns and 10 entries, down from 7 gives 11 and then 9.
  return std::min(row * X_MAX + column, length - 1);
}

int GetCursorMove(gameSystem& game, const ListData& listData, int pos, int length) {
  // A negative entry marks a heading. The row is checked against the list's own length, since the
  // length passed in is a separate value.
  const auto is_heading = [&](int row) {
    return row >= 0 && row < listData.length && listData.have_item_list[row] < 0;
  };
  if (OnHoldUpKey(game)) {
    const int row = Previous(pos, length);
    return is_heading(row) ? Previous(row, length) : row;
  }
  if (OnHoldDownKey(game)) {
    const int row = Next(pos, length);
    return is_heading(row) ? row + 1 : row;
  }
  return pos;
}

float BezieCursorMoveGet(gameSystem& /*game*/, int max) {
  const float time = std::fmod(engine::TimeSinceStart(), 1.1f);
  const float reach = static_cast<float>(max);
  // The rise follows a curve for half a second, 2 * time running from 0 to 1; the way back then
  // starts from the far end at an even pace.
  if (time <= 0.5f) return FloatValueLerp(0, reach, BezieCurveValue(0, 0.1f, 1, 2 * time));
  return FloatValueLerp(reach, 0, (time - 0.5f) * 2);
}

bool menu_fade_update(gameSystem& game, bool& endFlag) {
  int16_t& travel = game.gameLibWork.menuFadeTime;
  int16_t& back = game.gameLibWork.menuFadeTime2;
  endFlag = false;
  if (travel == 0 && back == 0) return false;
  // A positive sum means opening: the background counter runs down first, then the travel, 16
  // frames from 8 and 8. Closing takes the reverse order. Returning here keeps endFlag false when
  // an opening finishes.
  if (travel + back >= 1) {
    --(back >= 1 ? back : travel);
    return true;
  }
  if (travel < 0) {
    ++travel;
  } else if (back < 0) {
    ++back;
  }
  endFlag = travel == 0 && back == 0;
  return true;
}

int get_fade_ofsY(gameSystem& game, int& menuBackAlpha) {
  const int travel = game.gameLibWork.menuFadeTime;
  const int back = game.gameLibWork.menuFadeTime2;
  menuBackAlpha = 100;
  if (travel + back == 0) return 0;

  const bool opening = travel + back > 0;
  // Opening with back at 6 gives 25 percent, and closing with back at -2 gives the same.
  menuBackAlpha = (opening ? kSubmenuFadeFrames - back : -back) * 100 / kSubmenuFadeFrames;
  // The step falls from 8 to 0 while opening and climbs from 0 to 8 while closing, so one curve
  // serves both ways.
  const int step = opening ? travel : travel + kSubmenuFadeFrames;
  return -static_cast<int>(
      ExponentValueGet(game.screen_ofy + kSubmenuTravel, step, kSubmenuFadeFrames));
}

int get_fade_ofsY(gameSystem& game) {
  int menuBackAlpha = 0;
  return get_fade_ofsY(game, menuBackAlpha);
}

}  // namespace cathedrion
