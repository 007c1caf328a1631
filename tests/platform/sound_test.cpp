/*
 * Tests the sound driver through its requests: music, jingles, effects, delayed sounds and the
 * music a map picks. The fixture builds the audio sources, starts the driver, loads its table and
 * sets both volume options; Tick then plays the part of the frame loop. Results are read from the
 * sources and from the driver state on the game object. A freshly started driver does not play
 * music at once, so tests that need sound first let 15 frames pass. The last test instead lets the
 * scene component start the driver.
 */
#include <zip.h>

#include <filesystem>

#include "battle/stage/effect_requests.h"
#include "engine/assets/resources.h"
#include "engine/scene/audio.h"
#include "engine/scene/template.h"
#include "platform/files/bundles.h"
#include "platform/sound/sound_driver.h"
#include "platform/sound/sound_requests.h"
#include "shell/globals.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class SoundTest : public GameTest {
 protected:
  SoundTest() {
    Wk.mcamAudioSource = engine::CreateObject("Music")->Add<engine::AudioSource>();
    engine::CreateObject("SEObject")->Add<engine::AudioSource>();
    // The driver state is blanked before the start, so that nothing from an earlier start, such as
    // its countdown, carries over.
    game.snd_drv = {};
    SndDrv::snd_init(game);
    SndDrv::snd_table_set(game, GTbl::sample_table, 0, 0, 0);
    SndDrv::snd_table_trans(game);
    game.snd_drv.snd_enable = 1;
    // Setting the options alone is not enough for a driver already running: snd_vol_chg is called
    // after them to apply the new values.
    app.sys_save[sys::kMusicVolume] = app.sys_save[sys::kEffectVolume] = 50;
    snd_vol_chg(game);
  }

  // Advances the engine by one frame before the sound routines run, so that playback and the
  // countdowns move together. Requests made between calls are therefore seen by the next frame's
  // routines.
  void Tick(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      SndDrv::snd_drv_ctrl(game);
      jingle_play_chk(game);
      PlyKeepSeCtrl(game);
    }
  }

  static std::string Playing() {
    // A stopped source may still hold its last clip, so the name counts only while the source
    // plays.
    return Wk.mcamAudioSource->IsPlaying() ? Wk.mcamAudioSource->clip->name() : "";
  }
};

TEST_F(SoundTest, EarlyMusicIsLostThenDeferredThenPlayed) {
  EXPECT_EQ(game.snd_drv.err_msg, "");
  // The start wait is 10 frames. A request made right after the start is not kept, as the empty
  // resume_no shows; one made 10 frames later stays silent for four more frames and plays on the
  // fifth, which is where the 15 frames of the other tests come from.
  bgm_req(game, music::kTown);
  Tick(10);
  EXPECT_EQ(game.snd_drv.resume_no, kNoSound);
  bgm_req(game, music::kHome);
  Tick(4);
  EXPECT_EQ(Playing(), "");
  Tick(1);
  EXPECT_EQ(Playing(), "bgm_05");
  EXPECT_FLOAT_EQ(Wk.mcamAudioSource->volume(), 0.24f);

  // Numbers outside the table are ignored by both request paths, and the music playing goes on.
  for (const int outside : {-1, 500}) {
    bgm_req(game, outside);
    snd_req_sub(game, outside);
  }
  EXPECT_EQ(Playing(), "bgm_05");
  // The last slot has no table entry: asking for it stops the music and plays nothing.
  bgm_req(game, 94);
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(game.snd_drv.req_now_bgm, 94);
  // Music clips are not kept: once another piece has been asked for, the clip of the earlier one
  // is gone from audio_data.
  bgm_req(game, music::kWorld);
  EXPECT_FALSE(game.snd_drv.audio_data[music::kHome]);
}

// Whatever its kind, a sound started as music comes from the music bundle when there is one: here
// a bundle whose jingle is a piece of music of another length.
TEST_F(SoundTest, ASoundStartedAsMusicComesFromTheBundle) {
  Tick(15);
  const engine::AudioClipPtr stand_in = engine::LoadAudioClip("bgm_06");
  // The two clips are told apart by length alone, so equal lengths would make the check below
  // meaningless.
  ASSERT_NE(stand_in->length(), game.snd_drv.audio_data[sound::kItemJingle]->length());
  const std::string path = get_bgm_bundle_name(game, sound::kItemJingle);
  zip_t* bundle = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  const engine::Bytes& encoded = stand_in->encoded();
  // The entry must carry the table's name plus .ogg to be found. The zip source only points at the
  // encoded bytes, which are read when zip_close writes the archive, so stand_in has to live until
  // then.
  zip_file_add(bundle, (GTbl::sample_table[sound::kItemJingle].name + ".ogg").c_str(),
               zip_source_buffer(bundle, encoded.data(), encoded.size(), 0), 0);
  ASSERT_EQ(zip_close(bundle), 0);

  bgm_req(game, sound::kItemJingle);
  EXPECT_FLOAT_EQ(Wk.mcamAudioSource->clip->length(), stand_in->length());
  EXPECT_TRUE(Wk.mcamAudioSource->IsPlaying());
  std::filesystem::remove(path);
}

TEST_F(SoundTest, AJingleSilencesTheMusicWhichThenFadesBack) {
  Tick(15);
  bgm_req(game, music::kHome);
  snd_req_sub(game, sound::kItemJingle, channel::kJingle);
  // At 60 frames a second this stops one frame short of the jingle's end, where the music must
  // still be silent.
  Tick(static_cast<int>(game.snd_drv.audio_data[sound::kItemJingle]->length() * 60) - 1);
  EXPECT_EQ(Wk.mcamAudioSource->volume(), 0);
  // One frame finishes the jingle and about 15 go into the fade; half of 0.24 is 0.12, so the
  // whole fade takes about 30 frames. The 20 frames after that complete it.
  Tick(16);
  EXPECT_NEAR(Wk.mcamAudioSource->volume(), 0.12f, 0.02f);
  Tick(20);
  EXPECT_FLOAT_EQ(Wk.mcamAudioSource->volume(), 0.24f);
}

TEST_F(SoundTest, AnEffectIsNotStartedTwiceWithinTwoFrames) {
  Tick(15);
  for (const bool expected : {true, false, true}) {
    snd_req_sub(game, sound::kDecide);
    EXPECT_EQ(game.snd_drv.audio_se->IsPlaying(), expected);
    // The source is stopped on each pass, so IsPlaying tells whether this pass's request was
    // taken. The request one frame after the first is refused, and the one two frames after it
    // plays.
    snd_stop(game, channel::kEffect);
    Tick(1);
  }
}

TEST_F(SoundTest, MapMusicIsRememberedWhileMuted) {
  Tick(15);
  app.sys_save[sys::kMusicVolume] = 0;
  struct Case {
    int16_t request, map;
    bool danger;
    int expected;
  };
  // With a request of -1 the map decides: maps 0 and 20 change to the strong battle music in
  // danger, while maps 15 and 4 keep their own. Another request goes before the map, and
  // kSilentMap yields no sound at all.
  for (const Case& each : {Case{-1, 0, false, music::kWorld},
                           {-1, 0, true, music::kStrongBattle},
                           {-1, 15, true, music::kSanctum},
                           {-1, 63, false, music::kSanctum},
                           {-1, 4, true, music::kRuins},
                           {-1, 20, true, music::kStrongBattle},
                           {-1, 20, false, music::kHome},
                           {music::kOmen, 3, false, music::kOmen},
                           {kSilentMap, 3, false, kNoSound}}) {
    app.scr_hensu[var::kMapMusicRequest] = each.request;
    app.scr_hensu[var::kMap] = each.map;
    app.scr_flg[flag::kTownInDanger] = each.danger;
    map_bgm_req_set(game);
    EXPECT_EQ(game.shared_data.bgm_no, each.expected);
    // A request holds for one call and is then reset, so the next call falls back to the map.
    EXPECT_EQ(app.scr_hensu[var::kMapMusicRequest], kMapsOwnMusic);
    EXPECT_EQ(Playing(), "");
  }
  // The forced battle music stands over every map's own.
  app.scr_flg[flag::kMapMusicOverride] = 1;
  // With the danger flag off, the battle music can come only from the override.
  app.scr_flg[flag::kTownInDanger] = 0;
  app.scr_hensu[var::kMap] = 15;
  map_bgm_req_set(game);
  EXPECT_EQ(game.shared_data.bgm_no, music::kStrongBattle);
}

// Channel 0 follows the music option and the others the effect option; the switch silences all.
TEST_F(SoundTest, AnEffectFollowsTheOptionOfItsChannel) {
  Tick(15);
  struct Case {
    int channel, music, effects, all_off;
    bool plays;
  };
  for (const Case& each : {Case{channel::kMusic, 50, 0, 0, true},
                           {channel::kMusic, 0, 50, 0, false},
                           {channel::kMusic, 50, 50, 1, false},
                           {channel::kEffect2, 0, 50, 0, true},
                           {channel::kEffect2, 50, 0, 0, false},
                           {channel::kEffect2, 50, 50, 1, false}}) {
    app.sys_save[sys::kMusicVolume] = static_cast<int8_t>(each.music);
    app.sys_save[sys::kEffectVolume] = static_cast<int8_t>(each.effects);
    app.sys_save[sys::kMusicSuppressed] = static_cast<int8_t>(each.all_off);
    // A sound asked for on the music channel is still played by the first effect source; only the
    // option it obeys differs.
    engine::AudioSource* source = each.channel == channel::kEffect2 ? game.snd_drv.audio_se2.get()
                                                                    : game.snd_drv.audio_se.get();
    source->Stop();
    snd_req_sub(game, sound::kDecide, each.channel);
    EXPECT_EQ(source->IsPlaying(), each.plays)
        << each.channel << " " << each.music << " " << each.effects << " " << each.all_off;
  }
}

// Without effects nothing ends a jingle, so the music stays silent until they are back.
TEST_F(SoundTest, AJingleEndsOnlyWhileEffectsAreOn) {
  Tick(15);
  bgm_req(game, music::kHome);
  snd_req_sub(game, sound::kItemJingle, channel::kJingle);
  app.sys_save[sys::kEffectVolume] = 0;
  // The 40 extra frames are longer than the fade, so the music would be back at full volume had
  // the jingle ended.
  Tick(static_cast<int>(game.snd_drv.audio_data[sound::kItemJingle]->length() * 60) + 40);
  EXPECT_EQ(Wk.mcamAudioSource->volume(), 0);
  app.sys_save[sys::kEffectVolume] = 50;
  Tick(40);
  EXPECT_FLOAT_EQ(Wk.mcamAudioSource->volume(), 0.24f);
}

// A delayed sound takes the first free row and is dropped when all twenty wait; a reset frees them.
TEST_F(SoundTest, DelayedSoundsTakeTheFirstFreeRowUntilReset) {
  // Makes 21 requests for 20 rows. Channel and wait differ in each, so a row shows which request
  // it holds: row 0 waits 1 frame, row 19 waits 20, and the last request finds no place.
  for (int row = 0; row < 21; ++row) snd_req_sub(game, sound::kCursor + row % 2, row, row + 1);
  for (int row = 0; row < 20; ++row) {
    EXPECT_EQ(app.snd_req[row].no, sound::kCursor + row % 2) << row;
    EXPECT_EQ(app.snd_req[row].channel, row);
    EXPECT_EQ(app.snd_req[row].wait, row + 1);
  }
  app.snd_req[4].no = kNoSound;
  snd_req_sub(game, sound::kDecide, channel::kEffect, 9);
  EXPECT_EQ(app.snd_req[4].no, sound::kDecide);
  snd_req_sub_init(game);
  for (const DelayedSound& row : app.snd_req) EXPECT_EQ(row.no, kNoSound);
}

// Voice entries go to their own sound numbers; a forgotten sound loses its entry and its clip.
TEST_F(SoundTest, VoiceEntriesTakeTheirOwnNumbersAndASoundCanBeForgotten) {
  const std::array<AudioTable, 4> table{AudioTable{"a", 1}, AudioTable{"b", 2}, AudioTable{"c", 3},
                                        AudioTable{"d", 1}};
  const auto before0 = game.snd_drv.audio_name[0];
  const auto before3 = game.snd_drv.audio_name[3];
  // Only entries 1 and 2 are taken, so b lands at sound 1 and c at sound 2. The sounds on both
  // sides, 0 and 3, are compared with copies made beforehand.
  SndDrv::voi_table_set(game, table, 1, 2);
  EXPECT_EQ(game.snd_drv.audio_name[0].name, before0.name);
  EXPECT_EQ(game.snd_drv.audio_name[1].name, "b");
  EXPECT_EQ(game.snd_drv.audio_name[1].flg, 2);
  EXPECT_EQ(game.snd_drv.audio_name[2].name, "c");
  EXPECT_EQ(game.snd_drv.audio_name[2].flg, 3);
  EXPECT_EQ(game.snd_drv.audio_name[3].name, before3.name);

  ASSERT_TRUE(game.snd_drv.audio_data[sound::kDecide]);
  SndDrv::snd_dat_release(game, sound::kDecide);
  EXPECT_FALSE(game.snd_drv.audio_data[sound::kDecide]);
  EXPECT_EQ(game.snd_drv.audio_name[sound::kDecide].name, "");
  EXPECT_EQ(game.snd_drv.audio_name[sound::kDecide].flg, AudioTable::AFLG_NULL);
}

// While paused only a stop of the music at once acts; while waiting a stop of the music only
// cancels its deferred start, and one of an effect does nothing; after that an effect stop also
// ends the silence of a jingle.
TEST_F(SoundTest, StopsWhilePausedOrWaiting) {
  Tick(15);
  SndDrv::bgm_req(game, music::kHome);
  EXPECT_EQ(SndDrv::get_now_bgm(game), music::kHome);
  SndDrv::snd_drv_pause(game, 1);
  EXPECT_EQ(game.snd_drv.pause_flg, 1);
  SndDrv::se_req(game, sound::kDecide, 1);
  EXPECT_FALSE(game.snd_drv.audio_se->IsPlaying());
  // An ordinary music stop is ignored during the pause; -1 is the stop that acts at once, and it
  // also clears the remembered music.
  SndDrv::se_stop(game, 0);
  EXPECT_EQ(Playing(), "bgm_05");
  EXPECT_EQ(SndDrv::get_now_bgm(game), music::kHome);
  SndDrv::se_stop(game, -1);
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(SndDrv::get_now_bgm(game), kNoSound);
  EXPECT_EQ(game.snd_drv.old_bgm_no, kNoSound);
  SndDrv::snd_drv_pause(game, 0);
  EXPECT_EQ(game.snd_drv.pause_flg, 0);

  SndDrv::bgm_req(game, music::kHome);
  SndDrv::se_req(game, sound::kDecide, 1);
  ASSERT_TRUE(game.snd_drv.audio_se->IsPlaying());
  // Puts the driver into a wait of 3 frames with kTown due to start at its end, while kHome is
  // still playing.
  SndDrv::snd_resume(game, music::kTown, 3);
  SndDrv::se_stop(game, 1);
  EXPECT_TRUE(game.snd_drv.audio_se->IsPlaying()) << "waiting: other channels do nothing";
  SndDrv::se_stop(game, 0);
  EXPECT_EQ(game.snd_drv.resume_no, kNoSound);
  EXPECT_EQ(Playing(), "bgm_05") << "waiting: the music only loses its deferred start";
  // Five frames outlast the wait of 3, so kTown would have replaced kHome by now if its start had
  // not been cancelled.
  Tick(5);
  EXPECT_EQ(Playing(), "bgm_05");

  game.snd_drv.jingle_time_end = 3;
  SndDrv::se_stop(game, 2);
  EXPECT_FALSE(game.snd_drv.audio_se->IsPlaying());
  EXPECT_EQ(game.snd_drv.jingle_time_end, 0);
  EXPECT_EQ(Playing(), "bgm_05");
}

using SoundDriverComponentTest = GameTest;

// The main camera holds the driver as a component, whose start starts the driver once: after the
// main component's start it changes nothing, and a scene can name it.
TEST_F(SoundDriverComponentTest, ItsStartStartsTheDriverOnce) {
  auto* component = Wk.base_camera->Get<SoundDriverComponent>();
  ASSERT_NE(component, nullptr);
  game.snd_drv = {};
  Step();
  EXPECT_EQ(game.snd_drv.init_flg, 1);
  EXPECT_EQ(game.snd_drv.snd_drv_wait, 10);
  EXPECT_NE(game.snd_drv.audio_se2, nullptr);

  // The value 3 serves as a marker: a second start would put the countdown back to 10.
  game.snd_drv.snd_drv_wait = 3;
  component->OnStart();
  EXPECT_EQ(game.snd_drv.snd_drv_wait, 3);

  const engine::Template source(
      "driver", engine::Data::Parse(R"({"components": [{"type": "SndDrv"}]})").value());
  engine::SceneObject* made = engine::Instantiate(source);
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->Get<SoundDriverComponent>(), nullptr);
}

}  // namespace
}  // namespace cathedrion
