#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "draw2d/image_groups.h"
#include "draw2d/materials.h"
#include "draw2d/requests.h"
#include "engine/graphics/texture.h"
#include "platform/device/services.h"
#include "shell/party/new_game.h"
#include "shell/startup.h"
#include "support/game_fixture.h"

namespace cathedrion {

// The pattern that a request of this frame shows, or -1.
inline int PatternOfRequest(const gameSystem& game, int request) {
  const auto& app = game.gameLibWork;
  const int texture = game.req_tno[request];
  const auto x = std::lround(game.req_uv[request][0].x * game.tex_width[texture]);
  const auto y = std::lround((1 - game.req_uv[request][0].y) * game.tex_height[texture]);
  for (int ptn = 0; ptn < kPatternCount; ++ptn) {
    if (app.all_idx[ptn] == texture && app.all_ptn[4 * ptn] == x && app.all_ptn[4 * ptn + 1] == y)
      return ptn;
  }
  return -1;
}

// Whether a request of this frame shows `ptn`.
inline bool IsPatternRequested(const gameSystem& game, int ptn) {
  for (int request = 0; request < game.req_cnt; ++request) {
    if (PatternOfRequest(game, request) == ptn) return true;
  }
  return false;
}

// A game with the two main system sheets loaded, at the start of a frame.
class DrawTest : public GameTest {
 protected:
  DrawTest() {
    if (!game.isGcamLoad[1]) game_sys_init(game);
    game.mem_path = CATHEDRION_DATA_DIR "/bundles/";  // read where they were built
    LoadSystemSheet(game, 0);
    LoadSystemSheet(game, 1);
    StartFrame();
  }

  // A new game, whose records go to this test's own folder and not among the built bundles,
  // where the next tests would find them; the pictures are still read where they were built.
  void NewGame() {
    const std::string pictures = std::exchange(game.mem_path, Binding::get_mem_path());
    game_data_init(game);
    game.mem_path = pictures;
  }

  void StartFrame() {
    req_init(game);
    g2d_req_init(game, 1);
  }

  void NextLayer() {
    req_flush(game);
    g2d_req_init(game, 1);
  }

  // Ends the frame and renders it.
  engine::Image Show() {
    req_flush(game);
    req_end(game);
    Step();
    return engine::CaptureScreen();
  }

  // The area of a request, rounded to pixels.
  RectInt AreaOf(int request) const {
    const auto& corners = game.req_vert[request];
    const auto whole = [](float value) { return static_cast<int32_t>(std::lround(value)); };
    return {whole(corners[0].x), whole(corners[0].y), whole(corners[2].x - corners[0].x),
            whole(corners[2].y - corners[0].y)};
  }

  // The pattern that a request shows, or -1.
  int PatternOf(int request) const { return PatternOfRequest(game, request); }

  struct Placed {
    int pattern, x, y;
    bool operator==(const Placed&) const = default;
    friend void PrintTo(const Placed& placed, std::ostream* out) {
      *out << placed.pattern << " at " << placed.x << "," << placed.y;
    }
  };

  // The patterns drawn so far, after which the frame starts afresh.
  std::vector<Placed> TakePatterns() {
    std::vector<Placed> placed;
    for (int i = 0; i < game.req_cnt; ++i)
      placed.push_back({PatternOf(i), AreaOf(i).x, AreaOf(i).y});
    StartFrame();
    return placed;
  }

  int CountLogged(std::string_view words) const {
    return static_cast<int>(std::ranges::count_if(
        engine_.log(), [&](const std::string& line) { return line.find(words) != line.npos; }));
  }
};

}  // namespace cathedrion
