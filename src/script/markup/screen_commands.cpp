/*
 * Carries out the named screen effects: tints, fogs, the shader fade, camera effects and
 * particles. ScreenCommands hands out a table that pairs each name with a handler, which receives
 * the values already read from the text. The handlers turn script units such as percent,
 * thousandths and map cells into what the effect functions take. Besides the values,
 * app.msg_num_cnt tells how many were given, and app.msg_numF adds fractions of a cell.
 */
#include <algorithm>
#include <cstdint>
#include <span>

#include "data/shell_script_tables.h"
#include "effects/image_effects.h"
#include "effects/spawning.h"
#include "script/markup/named_commands.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/packed_values.h"

namespace cathedrion::markup {
namespace {

constexpr int kHalfTint = 1;  // the mode that is half transparent unless told otherwise

float Share(int percent) { return static_cast<float>(percent) / 100; }

// The values are the mode, the colour, the alpha, and the alpha to reach in a number of frames.
void StartTint(GameLib& app, const Values& values) {
  // A reference into the flags, so each assignment to it below changes the stored alpha.
  int8_t& alpha = app.scr_flg[flag::kTintAlpha];
  sint_set(app.scr_hensu, var::kTintColour, values[1]);
  // Without an alpha of its own, the half transparent mode gets 50 and any other mode 100.
  if (app.msg_num_cnt < 3) {
    alpha = values[0] == kHalfTint ? 50 : 100;
    return;
  }
  // The start is also stored as the target, so three or four values give a tint that has nowhere
  // to move.
  app.data_FlgHalfDrawAlphaObj = alpha = static_cast<int8_t>(std::clamp(values[2], 0, 100));
  if (app.msg_num_cnt < 5) return;
  app.data_FlgHalfDrawAlphaWork = alpha * BFIXED;
  app.data_FlgHalfDrawAlphaObj = std::clamp(values[3], 0, 100);
  // Keeps the division below from dividing by zero.
  if (values[4] < 1) return;
  // From alpha 20 to a given 150 in 40 frames, the target is held at 100 and the step is 80 *
  // BFIXED / 40, or 2 % a frame.
  app.data_FlgHalfDrawAlphaWait = values[4];
  // The step aims at the target as it is kept: a target beyond full would carry the alpha past
  // 100 % on the way, and out of the byte that holds it, before the last frame pulled it back.
  app.data_FlgHalfDrawAlphaAdd = (app.data_FlgHalfDrawAlphaObj - alpha) * BFIXED / values[4];
}

void EndTint(GameLib& app, int frames) {
  sint_set(app.scr_hensu, var::kFieldOverlay, 0);
  if (frames < 1) return;
  // Tint has just stored mode 0; a fade to nothing still needs a tint to draw, so the half
  // transparent mode is put back. With no frames, mode 0 stands.
  app.scr_flg[flag::kScreenTint] = kHalfTint;
  app.data_FlgHalfDrawAlphaWait = frames;
  app.data_FlgHalfDrawAlphaObj = 0;
  app.data_FlgHalfDrawAlphaWork = app.scr_flg[flag::kTintAlpha] * BFIXED;
  app.data_FlgHalfDrawAlphaAdd = -(app.data_FlgHalfDrawAlphaWork / frames);
}

void Tint(gameSystem& game, const Values& values) {
  auto& app = game.gameLibWork;
  const int mode = values[0];
  const bool has_more = app.msg_num_cnt >= 2;
  const bool look_changes = sint_get(app.scr_hensu, var::kTintColour) != values[1] ||
                            (has_more && values[3] != app.scr_flg[flag::kTintAlpha]);
  // Repeating the tint in force ends here, before the wait is zeroed, so a change of alpha under
  // way goes on.
  if (mode == app.scr_flg[flag::kScreenTint] && (mode < 1 || !look_changes)) return;

  app.data_FlgHalfDrawAlphaWait = 0;
  app.scr_flg[flag::kScreenTint] = static_cast<int8_t>(mode);
  // The second value is the colour when a tint starts, but the number of frames when it ends.
  mode != 0 ? StartTint(app, values) : EndTint(app, has_more ? values[1] : 0);
}

void RaiseWhiteFog(gameSystem& game, const Values& values) {
  // A strength of 0 stands for full; 50 gives 0.5.
  FadeInWhiteFog(game, static_cast<float>(values[0]), values[1] == 0 ? 1.f : Share(values[1]));
}

void LiftWhiteFog(gameSystem& game, const Values& values) {
  FadeOutWhiteFog(game, static_cast<float>(values[0]));
}

void RaiseWaveFog(gameSystem& game, const Values& values) {
  if (values[0] < 0 || values[0] >= std::ssize(col_tbl)) return;
  // The last value is in thousandths, so 250 is passed on as 0.25.
  EnableWaveFog(game, col_tbl[values[0]], Share(values[1]), static_cast<float>(values[2]),
                static_cast<float>(values[3]) / 1000);
}

void LiftWaveFog(gameSystem& game, const Values&) { DisableWaveFog(game); }

void FadeByShader(gameSystem& game, const Values& values) {
  StartShaderFade(game, values[0] != 0, static_cast<float>(values[1]));
}

// Taking the effect as a template argument makes a plain function of the table's signature for
// each one, with no handler to write by hand.
template <void (*start)(gameSystem&, std::span<const int>)>
void StartOnCamera(gameSystem& game, const Values& values) {
  start(game, values);
}

void PlaceParticle(gameSystem& game, const Values& values) {
  PlaceScreenParticle(game, values[0], values[1], values[2]);
}

void FlyParticle(gameSystem& game, const Values& values) {
  const auto& app = game.gameLibWork;
  // With cells of 16 pixels, cell 5, fraction 0.5 and a scroll of 40, this gives 80 + 8 - 40 = 48.
  const auto on_screen = [&](int cell, int scroll) {
    return values[cell] * app.map_cel_size +
           static_cast<int>(app.msg_numF[cell] * app.map_cel_size) - scroll;
  };
  FlyScreenParticle(game, values[0], values[1], values[2], on_screen(3, app.scr_x),
                    on_screen(4, app.scr_y), on_screen(5, app.scr_x), on_screen(6, app.scr_y),
                    values[7]);
}

constexpr auto kScreenCommands = std::to_array<NamedCommand>({
    {u"HALF", Tint},
    {u"WFOG_ON", RaiseWhiteFog},
    {u"WFOG_OFF", LiftWhiteFog},
    {u"FOG_ON", RaiseWaveFog},
    {u"FOG_OFF", LiftWaveFog},
    {u"FadeEffect", FadeByShader},
    {u"TWIRL", StartOnCamera<StartTwirl>},
    {u"VORTEX", StartOnCamera<StartVortex>},
    {u"VIGNETTE", StartOnCamera<StartVignette>},
    {u"BLOOM", StartOnCamera<StartBloom>},
    {u"SEPIA", StartOnCamera<StartSepiaTone>},
    {u"INVERT", StartOnCamera<StartInvertColor>},
    {u"PARTICLE", PlaceParticle},
    {u"M_PARTICLE", FlyParticle},
});

}  // namespace

// The table is a constant with static storage, so the span stays valid for the whole run.
std::span<const NamedCommand> ScreenCommands() { return kScreenCommands; }

}  // namespace cathedrion::markup
