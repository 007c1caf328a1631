/*
 * Paints the current moment of a running transition, mostly as rectangles over the picture, or for
 * a zoom as a new layer scale. A painter is built for each draw: its constructor works out the
 * area and the steps done and left, then Draw picks the shape by kind. It keeps nothing between
 * frames, so speeds, starts and colours must already stand in the work area, where efe_set puts
 * them. An overlay goes through the same code by being swapped into the main slot for the call.
 */
#include <algorithm>
#include <cstdint>
#include <utility>

#include "data/shell_script_tables.h"
#include "draw2d/fills.h"
#include "draw2d/shapes.h"
#include "effects/transitions.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Draws one moment of the transition in the main slot.
class TransitionPainter {
 public:
  // With a horizontal offset the area starts five pixels further out and is ten wider. A start
  // time below 1 counts as 1, because steps_ is a divisor in the methods below.
  explicit TransitionPainter(gameSystem& game)
      : game_(game),
        app_(game.gameLibWork),
        left_(game.screen_ofx != 0 ? -game.screen_ofx - 5 : 0),
        top_(-game.screen_ofy),
        width_(game.screen_ofx != 0 ? game.screen_width + 10 : kScreenWidth),
        height_(game.screen_ofy != 0 ? game.screen_height : kScreenHeight),
        steps_(std::max(app_.efe_draw_st_time, 1)),
        remaining_(app_.efe_draw_time),
        elapsed_(steps_ - remaining_),
        parameter_(app_.efe_draw_next_bg) {}

  void Draw() {
    using namespace transition;
    const int half = height_ / 2;
    switch (app_.efe_draw_flg) {
      case kFlash:
      case kFlashToo: return Flash();
      // With a half of 320 and 4 of 16 steps done, opening bars are 240 deep and closing ones 81.
      case kBarsOpen: return Bars(half - ShareOf(half, elapsed_));
      case kBarsClose: return Bars(ShareOf(half, elapsed_) + 1);
      case kArrowsOpen: return EachStripe(&TransitionPainter::RetreatingArrow);
      case kArrowsClose: return EachStripe(&TransitionPainter::AdvancingArrow);
      case kBlindsClose: return Blinds();
      case kFrameOpen: return Frame(remaining_);
      case kFrameClose: return Frame(elapsed_);
      case kIrisOpen: return Iris(remaining_ + 1);
      case kIrisClose: return Iris(elapsed_ + 1);
      case kFadeIn: return Fade(color::kBlack, ShareOf(255, remaining_));
      case kFadeOut: return Fade(color::kBlack, ShareOf(255, elapsed_));
      case kWhiteIn: return Fade(color::kWhite, 255 / steps_ * remaining_);
      case kWhiteOut: return Fade(color::kWhite, 255 / steps_ * elapsed_);
      case kColourPulse: return Veil(parameter_, PulseAlpha(), height_, fill_blend::kAlpha);
      case kWhitePulse: return Veil(color::kWhite, PulseAlpha(), height_, fill_blend::kAdditive);
      case kCombOpen: return EachStripe(&TransitionPainter::OpeningTooth);
      case kCombClose: return EachStripe(&TransitionPainter::ClosingTooth);
      case kZoom:
        // SetUpZoom left the starting scale and the change per step, both times 65536. From 1.0
        // with a change of 2048, step 8 gives 1.25.
        game_.layer_zoom[1] = app_.efe_para_fix[0] / 65536.0f + parameter_ / 65536.0f * elapsed_;
    }
  }

 private:
  int right() const { return left_ + width_; }

  // The share of `whole` that `done` of the transition's steps stand for. On a long transition
  // the product need not fit in an int.
  int ShareOf(int whole, int done) const {
    return static_cast<int>(int64_t{whole} * done / steps_);
  }

  void Fill(int x, int y, int width, int height, int colour = color::kBlack) {
    if (width <= 0 || height <= 0) return;
    __setColor(game_, colour);
    _fillRect(game_, x, y, width, height);
  }

  void Veil(int colour, int alpha, int height, int blend) {
    // The blend mode would carry over to later drawing, so it goes back to kNormal after the fill,
    // whatever it was before.
    game_.shared_data.alpha_mode = blend;
    fillRectRGB(game_, left_, top_, width_, height, Argb(colour, std::clamp(alpha, 0, 255)));
    game_.shared_data.alpha_mode = fill_blend::kNormal;
  }

  void Fade(int colour, int alpha) {
    Veil(colour, alpha, parameter_ != 0 ? parameter_ : height_,
         colour == color::kWhite ? fill_blend::kAdditive : fill_blend::kAlpha);
  }

  // The angle runs from 0 towards 180 degrees, so the veil swells and sinks. With 18 steps it
  // peaks at step 9, where alpha comes to efe_draw_spd.
  int PulseAlpha() const { return app_.efe_draw_spd * sin_get(elapsed_ * (180 / steps_)) / 65536; }

  void Flash() {
    app_.map_rewrite_flg = 1;
    const int period = 2 * app_.efe_draw_spd;
    // A phase lasts two steps, and phases 0 and 1 are coloured. A speed of 3 makes 6 phases, so 4
    // steps in 12 show the colour. A speed of 0 skips the remainder, which would divide by zero,
    // and colours just the last steps.
    const int phase = period != 0 ? remaining_ / 2 % period : remaining_ / 2;
    const bool listed = parameter_ >= 0 && parameter_ < std::ssize(col_tbl);
    if (phase <= 1)
      Fill(left_, top_, width_, game_.screen_height, col_tbl[listed ? parameter_ : 0]);
  }

  void Bars(int depth) {
    app_.map_rewrite_flg = 1;
    if (parameter_ != 0) depth = parameter_;
    Fill(left_, top_, width_, depth);
    Fill(left_, game_.screen_ofy + kScreenHeight - depth, width_, depth);
  }

  void Blinds() {
    const int front = elapsed_ + 1;
    // The bands slide up a pixel a step, 14 at most. With 3 steps done and no screen offset, the
    // upper band 0 lies at 11 and is 7 deep, while band 3 lies at 71 and is 1 deep.
    const int shift = std::max(1 - front, -14);
    for (int band = 0; band < std::min((game_.screen_height + 39) / 40, front); ++band) {
      // Two pixels deeper each step, up to 20 (counted so that a long transition cannot overflow).
      const int depth = std::min(2 * std::min(front - 1 - band, 10) + 1, 20);
      Fill(left_, 14 + 20 * band + shift - game_.screen_ofy, width_, depth);
      Fill(left_, 634 - 20 * band + shift + game_.screen_ofy, width_, depth);
    }
  }

  void Frame(int progress) {
    app_.map_rewrite_flg = 1;
    // Dividing before multiplying keeps the fixed-point product small. At 4 of 16 steps, 7864320 /
    // 16 * 4 / 65536 gives 30 of the full 120 pixels.
    const int depth = (120 << 16) / steps_ * progress / 65536;
    Fill(left_, 0, width_, depth);
    Fill(left_, kScreenHeight - depth, width_, depth);
    Fill(left_, depth, depth, kScreenHeight - 2 * depth);
    Fill(right() - depth, depth, depth, kScreenHeight - 2 * depth);
  }

  void Iris(int progress) {
    // Sides 0 to 3 are top, bottom, left and right, as SetUpIris stores them, in 4096ths of a
    // pixel per step.
    const auto depth = [&](int side) { return app_.efe_para_fix[side] * progress / 4096; };
    Fill(left_, top_, width_, depth(0));
    Fill(left_, height_ - depth(1), width_, depth(1));
    Fill(left_, top_, depth(2), height_);
    Fill(right() - depth(3), top_, depth(3), height_);
  }

  void EachStripe(void (TransitionPainter::*draw)(int row, int start, int speed)) {
    for (int row = 0; row < std::ssize(app_.efe_draw_slide_x); ++row) {
      (this->*draw)(row, app_.efe_draw_slide_x[row], app_.efe_draw_slide_spd[row]);
    }
  }

  void RetreatingArrow(int row, int start, int speed) {
    // Speeds are in 32nds of a pixel per step, so 2528 moves the front 79 pixels a step.
    const int front = start + speed * elapsed_ / 32;
    int y = 8 * row;
    for (const int length : {8, 16, 24, 32, 24, 16, 8})
      Fill(left_ + front - length, y++, length, 1);
    Fill(left_ + front, 8 * row, width_ - front, 8);
  }

  void AdvancingArrow(int row, int start, int speed) {
    // The depths add up to 20, the depth of a stripe, so they must change together.
    constexpr std::array<std::pair<int, int>, 7> kHead = {
        {{8, 2}, {16, 3}, {24, 3}, {32, 4}, {24, 3}, {16, 3}, {8, 2}}};
    const int body = speed * elapsed_ / 32 + 8;
    int y = 20 * row;
    for (const auto& [length, depth] : kHead) {
      Fill(left_ + start + body, y, length, depth);
      y += depth;
    }
    Fill(left_ + start, 20 * row, body, 20);
  }

  // A comb's tooth is three strips, slanted towards the screen's middle. Even teeth come from the
  // left and odd ones from the right.
  void Tooth(int row, int start, int shortest) {
    int y = 20 * row;
    for (int strip = 0; strip < 3; ++strip) {
      // The three depths come to 20 either way: 7, 7, 6 in the first 16 rows and 6, 7, 7 after
      // them.
      const int extra = 4 * (row < 16 ? 2 - strip : strip);
      const int depth = extra == 0 ? 6 : 7;
      const int length = shortest + extra;
      Fill(row % 2 == 0 ? left_ + start : right() - start - length, y, length, depth);
      y += depth;
    }
  }

  void OpeningTooth(int row, int start, int speed) {
    const int travelled = elapsed_ * speed;
    Tooth(row, start, width_ + (row % 2 == 0 ? 120 : 112) - travelled);
  }

  void ClosingTooth(int row, int start, int speed) { Tooth(row, start, (elapsed_ + 1) * speed); }

  gameSystem& game_;
  GameLib& app_;
  const int left_, top_, width_, height_;
  // Members are initialised in declared order, and elapsed_ is worked out from the two before it.
  const int steps_, remaining_, elapsed_;
  const int parameter_;
};

}  // namespace

void efe_draw_sub(gameSystem& game) { TransitionPainter(game).Draw(); }

void efe_fade(gameSystem& game) {
  auto& app = game.gameLibWork;
  // SwapTransitionSlots leaves out the parameter, so it is swapped here. The same swap after the
  // draw puts both slots back.
  const auto swap_slots = [&] {
    SwapTransitionSlots(app);
    std::swap(app.efe_draw_next_bg, app.efe_fade_draw_next_bg);
  };
  swap_slots();
  efe_draw_sub(game);
  swap_slots();
  if (app.efe_fade_draw_flg & transition::kEnded) app.efe_fade_draw_flg = transition::kNone;
}

void efe_draw(gameSystem& game) {
  if (game.gameLibWork.efe_draw_flg != transition::kNone) efe_draw_sub(game);
  if (game.gameLibWork.efe_fade_draw_flg != transition::kNone) efe_fade(game);
}

}  // namespace cathedrion
