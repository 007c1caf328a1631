/*
 * Lowers the music's volume over 60 frames, counted down by one StepMusicFade call each, and then
 * starts the piece that FadeMusicInto noted.
 */
#include "shell/music_fade.h"

#include "menus/settings/options.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kMusicFadeFrames = 60;

int FadedMixerVolume(int option, int frames_left) {
  // Multiplying first keeps the steps fine: an option of 100 gives 48, 24 and 0 with 60, 30 and 0
  // frames left.
  return option * frames_left / kMusicFadeFrames * 24 / 50;
}

}  // namespace

void FadeMusicInto(gameSystem& game, int music) {
  game.bgm_fadeCount = kMusicFadeFrames;
  game.bgm_fade_nextNo = music;
}

void StepMusicFade(gameSystem& game) {
  if (game.bgm_fadeCount < 1) return;
  const int volume = GetOptionItemValue(game, option::kMusicVolume);
  if (volume == 0) return;

  const int left = --game.bgm_fadeCount;
  snd_vol_chg_idx(game, channel::kMusic, FadedMixerVolume(volume, left));
  if (left > 0) return;
  // The channel is at 0 now, so its volume is put back before the new piece is asked for.
  snd_vol_chg_idx(game, channel::kMusic, FadedMixerVolume(volume, kMusicFadeFrames));
  bgm_req(game, game.bgm_fade_nextNo);
}

}  // namespace cathedrion
