/*
 * Runs a pool of tweened controls that are looked up by name, along with small timers in seconds.
 * A request reuses the active control of its name or takes a free one; after that the caller has
 * to keep calling `calcImgCtrl` to bring its values up to date, and `offImgCtrl` gives the control
 * back.
 */
#include "draw2d/image_tweens.h"

#include <algorithm>

#include "draw2d/fills.h"
#include "engine/system/clock.h"
#include "shell/game_system.h"

namespace cathedrion {

void initImgCtrl(gameSystem& game) { game.imgCtrl.fill({}); }

void reqImgCtrl(gameSystem& game, std::u16string_view name, Pos2Int pos, std::optional<Pos2Int> sca,
                int alp, int rgb, float time, std::u16string_view easeType) {
  const int idx = getIdxImgCtrl(game, name, 0);
  if (idx != -1) game.imgCtrl[idx].Req(name, pos, sca, alp, rgb, time, easeType);
}

// The name counts only while a control is active, so a name left in an idle one is not matched.
int getIdxImgCtrl(gameSystem& game, std::u16string_view name, int mode) {
  const auto& controls = game.imgCtrl;
  auto found = std::ranges::find_if(
      controls, [&](const ImgCtrl& control) { return control.act && control.name == name; });
  // Plain lookups pass mode 1 so that they cannot be handed a free control.
  if (found == controls.end() && mode == 0)
    found = std::ranges::find(controls, false, &ImgCtrl::act);
  return found == controls.end() ? -1 : static_cast<int>(found - controls.begin());
}

ImgCtrl* getClassImgCtrl(gameSystem& game, std::u16string_view name) {
  const int idx = getIdxImgCtrl(game, name, 1);
  return idx == -1 ? nullptr : &game.imgCtrl[idx];
}

void offImgCtrl(gameSystem& game, std::u16string_view name) {
  if (ImgCtrl* control = getClassImgCtrl(game, name)) *control = {};
}

void calcImgCtrl(gameSystem& game, int idx) {
  if (game.imgCtrl[idx].act) game.imgCtrl[idx].MoveCalc();
}

void calcImgCtrl(gameSystem& game, std::u16string_view name) {
  if (ImgCtrl* control = getClassImgCtrl(game, name)) control->MoveCalc();
}

void drawFillRect(gameSystem& game, const ImgCtrl& bctrl) {
  fillRectRGB(game, bctrl.pos.x, bctrl.pos.y, bctrl.sca.x, bctrl.sca.y, bctrl.GetRGBA());
}

void setTimer(float& tim, float sec) { tim = std::max(sec, 0.f); }

void countdownTimer(float& tim) {
  if (tim <= 0) return;
  tim -= engine::DeltaTime();
  // A remainder within the tolerance, or below 0, becomes exactly 0, so rounding does not cost one
  // more frame before `isCompletedTimer` answers true.
  if (isTimerAt(tim, 0)) tim = 0;
}

bool isTimerAt(float tim, float sec) { return tim < sec + engine::kTimeTolerance; }

bool isCompletedTimer(float tim) { return tim <= 0; }

bool isDrawNotifySaveNow(gameSystem& game) { return !game.codeNotifySaveNow.empty(); }

}  // namespace cathedrion
