/*
 * Plays clips through audio sources on a mixer speaker opened over SDL's dummy driver, and reads
 * the outcome back from SDL_mixer itself.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/resources.h"
#include "engine/backend/mixer_speaker.h"
#include "engine/scene/audio.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

TEST(Speaker, StreamsTheMusicAndOverlapsEffects) {
  // The driver is chosen when audio opens, so the hint has to precede OpenSpeaker.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const std::unique_ptr<Speaker> speaker = OpenSpeaker();
  const cathedrion::TestEngine engine({.speaker = speaker.get()});
  const AudioClipPtr clip = LoadAudioClip("jin_02");

  AudioSource& music = *CreateObject("music")->Add<AudioSource>();
  music.clip = clip;
  music.loop = true;
  music.Play();
  music.SetVolume(0.25f);
  AudioSource& effects = *CreateObject("effects")->Add<AudioSource>();
  effects.PlayOneShot(clip);
  effects.PlayOneShot(clip);
  // An argument of -1 asks without setting; a quarter of the full 128 reads back as 32.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
  EXPECT_EQ(Mix_Playing(-1), 2);

  effects.Stop();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_TRUE(Mix_PlayingMusic());

  music.Pause();
  music.Stop();
  music.Play();
  EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
}

}  // namespace
}  // namespace engine
