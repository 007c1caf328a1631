/*
 * Brings the game from its first step to the title set-up. StepRecordStartUp opens the records,
 * reads the system save or prepares a first run, and stores the external data phase.
 * StepStartScreen holds its picture for a time and fades it to black, after which StepVersion
 * builds the version texts and goes on through StepStartCount into the title set-up within the
 * same call. `gamMod` selects where the record part begins, and `fade_cnt`, `fade_read_flg` and
 * `logoFadeTime2` carry the start screen from frame to frame.
 */
#include "draw2d/fills.h"
#include "draw2d/image_groups.h"
#include "economy/currencies.h"
#include "economy/roulette.h"
#include "engine/base/text.h"
#include "engine/system/clock.h"
#include "platform/device/services.h"
#include "platform/files/records.h"
#include "platform/files/resources.h"
#include "platform/input/game_pads.h"
#include "platform/input/special_pads.h"
#include "platform/sound/sound_requests.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/phase_machine.h"
#include "shell/phases/steps.h"
#include "shell/publisher.h"
#include "shell/random.h"
#include "shell/startup.h"
#include "shell/title/title_picture.h"
#include "shell/title/title_screen.h"

namespace cathedrion {
namespace {

constexpr float kStartScreenSeconds = 2;
constexpr int kStartScreenFadeFrames = 10;
constexpr int kDataVersionBytes = 50;

void LoadSystemRecord(gameSystem& game) {
  auto& app = game.gameLibWork;
  ReadSystemSave(game);
  const auto pad_offset = [&](int element) {
    return static_cast<int16_t>(bdat_get(app.sys_save, element, 2));
  };
  key_pos_chg(game, pad_offset(sys::kPadOffsetX), pad_offset(sys::kPadOffsetY));
  if (RestoreGachaChannel(game)) return;
  // Adding 1 turns the milliseconds 0 to 999 into 1 to 1000, so the seed is never 0. The save is
  // written at once to keep the new channel.
  SeedGachaChannel(game, engine::LocalNow().millisecond + 1);
  WriteSystemSave(game);
}

void PrepareFirstRun(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.gamIniFlg = 0;
  app.scr_flg.fill(0);
  app.scr_hensu.fill(0);
  app.sys_save[sys::kAgreement] = 1;
  CreateCurrencyRecords(game);
  RouletteDatInit(game);
}

// Whether the system save has still to be marked as written. A stored mark other than 1 stays.
bool ReadRecords(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool read = getRecord(game, record::kSystem, app.any_buff, kSystemSaveSize) > 0;
  // A record counts only if it could be read, no fresh start is asked for by `gamIniFlg`, and its
  // written mark is not 0. Failing any of these, the game is prepared as on a first run.
  const bool stored = read && !app.gamIniFlg && app.any_buff[sys::kRecordWritten] != 0;
  if (stored) {
    LoadSystemRecord(game);
  } else {
    PrepareFirstRun(game);
  }
  // Comes after both branches, so the volume follows the settings that are now in force.
  snd_vol_chg(game);
  return !stored || app.sys_save[sys::kRecordWritten] == 0;
}

void FinishRecordStartUp(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.get_res_mode = loading_sequence::kStartUp;
  app.get_res_mode_idx = 0;
  app.gamPha = Phase::kExternalDataOpen;
  // StepStartScreen counts on from this -1, and the cleared flag below lets its one-time part run.
  app.fade_cnt = -1;
  app.fade_read_flg = false;
  game.shared_data.key_spr_not_draw = 1;
  ApplyPadButtons(game);
  game.icade_active = app.sys_save[sys::kPadInUse] != 0;
  game.shared_data._selNum = -1;
}

char16_t EditionLetter(std::string_view package) {
  char16_t letter = publisher::kDefaultEdition;
  // The loop does not stop at a match, so the last fitting entry decides; with none the default
  // letter stays.
  for (const auto& edition : publisher::kEditions) {
    if (package.find(edition.capitalised) != package.npos ||
        package.find(edition.lower_case) != package.npos)
      letter = edition.letter;
  }
  return letter;
}

// The first two of the file's colon-separated fields.
std::u16string ReadDataVersion(gameSystem& game) {
  auto& buffer = game.gameLibWork.any_buff;
  // The clamp turns a negative result into 0, which gives an empty version, and keeps at most 50
  // bytes.
  const int size =
      std::clamp(file_read(game, "set1_150", buffer, 0, kFileBufferSize, 0), 0, kDataVersionBytes);
  const std::u16string text = engine::ToUtf16(std::string(buffer.begin(), buffer.begin() + size));
  // The text "1:2:3" is cut at its second colon to "1:2". With fewer than two colons the search
  // ends in npos and the whole text is returned.
  return text.substr(0, text.find(u':', text.find(u':') + 1));
}

}  // namespace

void ApplyPadButtons(gameSystem& game) {
  if (icade_btn_data_init_chk(game)) icade_btn_data_init(game);
  icade_joy_data_work_set(game);
}

void StepRecordStartUp(gameSystem& game) {
  auto& app = game.gameLibWork;
  ClearSoftLabels(game);
  FillScreenBlack(game);
  __setColor(game, color::kWhite);

  // Each entry point falls through the later ones. Leaving early when ReadRecords answers false
  // skips the marking, and all ways meet again at kRecordsReady.
  switch (app.gamMod) {
    case StartStep::kReopenRecords: _initRecordStore(game); [[fallthrough]];
    case StartStep::kOpenRecords:
      game.shared_data.sys_window_flg = sys_window::kStartUp;
      _initRecordStore(game);
      [[fallthrough]];
    case StartStep::kReadRecords:
      if (!ReadRecords(game)) break;
      [[fallthrough]];
    case StartStep::kMarkRecord:
      // The exchange sets the mark to 1 and writes the save only if it held something else.
      if (std::exchange(app.sys_save[sys::kRecordWritten], 1) != 1) WriteSystemSave(game);
      break;
    default: break;
  }
  app.gamMod = StartStep::kRecordsReady;
  FinishRecordStartUp(game);
}

void StepStartScreen(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The first pass alone notes the start time and sets up the fonts.
  if (!std::exchange(app.fade_read_flg, true)) {
    app.logoTime = engine::RealTimeSinceStart();
    for (const int group :
         {image_group::kCards, image_group::kCharacterPatterns, image_group::kField})
      char_font_set(game, group);
  }
  const bool shown_long_enough = engine::RealTimeSinceStart() - app.logoTime >= kStartScreenSeconds;
  // Counting begins once the two seconds are over. From -1 the sixth pass reaches 5 and starts the
  // fade.
  if (app.logoFadeTime2 == 0 && shown_long_enough && ++app.fade_cnt > 4) {
    app.logoFadeTime2 = kStartScreenFadeFrames;
    app.gamIniFlg3 = 0;
  }

  init_start_draw(game, 0);
  if (app.logoFadeTime2 == 0) return;
  // The veil grows from 1 * 255 / 10 = 25 with ten frames left to 10 * 255 / 10 = 255 with one
  // left, so the screen is fully black before the phase changes.
  DrawBlackVeil(game,
                (kStartScreenFadeFrames + 1 - app.logoFadeTime2) * 255 / kStartScreenFadeFrames);
  if (--app.logoFadeTime2 == 0) app.gamPha = Phase::kVersion;
}

void StepVersion(gameSystem& game) {
  auto& app = game.gameLibWork;
  _setSoftLabel(game, 0, u"", soft_key_label::kEmpty);
  app.sftKeyChg = soft_key_label::kNoRequest;
  app.logo_idx = 0;
  app.fade_cnt = 0;

  const std::u16string version =
      engine::ToUtf16(Binding::ver_str_get()) + EditionLetter(game.pack_name);
  game.ver_str = u"Ver." + version;
  // Built from the bare version, without the "Ver." that the line above puts in front.
  game.ver_str2 = PeriodDelete(version);
  game.ver_str_res = ReadDataVersion(game);

  init_start_end(game);
  app.sys_save[sys::kBattleCameraLimit] = 0;
  WriteSystemSave(game);
  StepStartCount(game);
}

void StepStartCount(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.gamPha = Phase::kTitleSetUp;
  int8_t& counter = app.sys_save[sys::kStartCounter];
  // The counter goes round 2, 1, 0 and back to 2, one move per start. From 3 upwards it is left
  // alone and nothing is written.
  if (counter < 3) {
    counter = static_cast<int8_t>(counter == 0 ? 2 : counter - 1);
    WriteSystemSave(game);
  }
  app.genCnt = 0;
  StepTitleSetUp(game);
}

}  // namespace cathedrion
