/*
 * Turns the frame counters of the sliding parts into offsets. The slide-in counters run down to 0
 * and the slide-out counter runs up to 20, so a part is at rest when both are 0.
 */
#include "labyrinth/run/slides.h"

#include "shell/curves.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr float kFloorMapTravel = 360;
constexpr float kHeaderTravel = 310;

int SlidOut(const GameLib& app, float travel) {
  // 0 at the start and minus the whole travel after 20 frames.
  return -static_cast<int>(
      Curve2D::SineIn(app.dungeonMenuOutActionTime, kMapSlideOutFrames, {}, {travel, 0}).x);
}

// The whole travel while all frames are left, 0 when none are.
int StillToSlideIn(int frames_left, int frames, float travel) {
  return static_cast<int>(travel -
                          Curve2D::SineOut(frames - frames_left, frames, {}, {travel, 0}).x);
}

}  // namespace

int FloorMapSlide(const gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.dungeonMenuInActionTime == 0) return SlidOut(app, kFloorMapTravel);
  const int elapsed = kMapSlideInFrames - app.dungeonMenuInActionTime;
  // This curve overshoots, so the map may pass its place and come back.
  const engine::Vec2 slid = Curve2D::BackOut(elapsed, kMapSlideInFrames, {}, {kFloorMapTravel, 0},
                                             Curve2D::kBackOvershoot);
  return -static_cast<int>(kFloorMapTravel - slid.x);
}

int HeaderSlide(const gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.dungeonMenuInActionTime != 0)
    return -StillToSlideIn(app.dungeonMenuInActionTime, kMapSlideInFrames, kHeaderTravel);
  // Before any other step the header stays while the map leaves.
  return app.dungeonNextPha == LabyrinthStep::kBattle ? SlidOut(app, kHeaderTravel) : 0;
}

int ChoiceButtonSlide(const gameSystem& game, int width) {
  const int frames_left = game.gameLibWork.dungeonBtnInActionTime;
  return frames_left == 0 ? 0 : StillToSlideIn(frames_left, kButtonSlideInFrames, width);
}

}  // namespace cathedrion
