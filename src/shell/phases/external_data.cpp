/*
 * Finds the data bundles in internal or external storage, checks them against their digests and
 * downloads what is missing or damaged. OpenExternalData starts it, and StepExternalData then runs
 * one step a frame, chosen by gamMod: look for data, ask the player where needed, check the
 * version, verify, download. Transfers and version checks are asked for through coroutine_make_flg
 * and report back in data_download_end_flg, which the steps poll. StepVerify or the download
 * prompt fills the list of files and parts that TakeDownload works through. storage_mode must be
 * settled before any file is verified or downloaded.
 */
#include "engine/system/clock.h"
#include "engine/system/files.h"
#include "engine/system/screen.h"
#include "platform/device/services.h"
#include "platform/files/bundles.h"
#include "platform/files/download.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/logical_screen.h"
#include "shell/packed_values.h"
#include "shell/phase_machine.h"
#include "shell/phases/download_screens.h"
#include "shell/phases/steps.h"
#include "shell/text_util.h"
#include "shell/title/title_picture.h"

// Makes sure that the data bundles are present and intact before anything reads them.
namespace cathedrion {
namespace {

constexpr int kWholeFile = -1;  // in place of a part's number
constexpr int kDownloadFadeFrames = 5;
constexpr int kRetries = 3;
constexpr int kRetryPauseFrames = 3 * engine::kStepsPerSecond;
constexpr int kProgressPerFile = 100;

// A bundle, or one part of it, with the digest that lies beside it.
class DataFile {
 public:
  DataFile(const std::string& folder, int bundle, int part = kWholeFile) {
    const std::string prefix = part == kWholeFile ? folder : folder + PartPrefix(part);
    data_ = prefix + BundleFileName(bundle);
    digest_ = prefix + DigestFileName(bundle);
  }

  bool HasData() const { return engine::FileExists(data_); }
  // A digest on its own counts too, so what a broken download left behind is still found.
  bool HasAnything() const { return HasData() || engine::FileExists(digest_); }
  bool IsIntact() const { return chk_md5(data_, digest_); }

  void Remove() const {
    engine::RemoveFile(data_);
    engine::RemoveFile(digest_);
  }

 private:
  std::string data_;
  std::string digest_;
};

// 0 for a file that is downloaded whole.
int PartCount(const gameSystem& game, int file) {
  // A table entry of 1 or less means no parts, so loops over the parts do not run at all for such
  // a file.
  return game.sub_download_file_tbl[file] > 1 ? game.sub_download_file_tbl[file] : 0;
}

std::vector<DataFile> EveryDataFile(const gameSystem& game, const std::string& folder) {
  std::vector<DataFile> files;
  // An empty path stands for storage that is not there. It must yield no files, or the bundle
  // names would be looked up without a folder.
  if (folder.empty()) return files;
  for (int file = 0; file < kBundleCount; ++file) {
    // Begins at kWholeFile, -1, so the whole file comes first and then its parts: with 3 parts the
    // values are -1, 0, 1, 2, and without parts just -1.
    for (int part = kWholeFile; part < PartCount(game, file); ++part)
      files.emplace_back(folder, file, part);
  }
  return files;
}

bool HoldsData(const gameSystem& game, const std::string& folder) {
  return std::ranges::any_of(EveryDataFile(game, folder), &DataFile::HasAnything);
}

void RemoveParts(gameSystem& game, int file) {
  for (int part = 0; part < PartCount(game, file); ++part)
    DataFile(StorageFolder(game), file, part).Remove();
}

bool IsDataVersionCurrent(gameSystem& game) {
  // The version is kept as a 4-byte number in the system save, and StoreDataVersion must write the
  // same width.
  return bdat_get(game.gameLibWork.sys_save, sys::kDataVersion, 4) ==
         Binding::AndroidVersion::GetVersionCode();
}

void StoreDataVersion(gameSystem& game) {
  bdat_set(game.gameLibWork.sys_save, sys::kDataVersion, Binding::AndroidVersion::GetVersionCode(),
           4);
  WriteSystemSave(game);
}

// Empties the list and its counters. The part numbers in data_download_sub_tbl may stay, since
// data_download_sub_max says how many of them count. The length of the gauge is not touched here.
void ResetDownloadList(gameSystem& game) {
  game.data_download_tbl = {};
  game.data_download_sub_max = {};
  game.data_download_sub_idx = {};
  game.data_download_max = 0;
  game.data_download_idx = 0;
  game.data_download_retry_cnt = 0;
  game.data_download_retry_frame = 0;
  game.data_download_progress = 0;
  game.data_download_progress_time_out = 0;
  game.data_download_hash_chk_flg = 0;
  ClearFileProgress(game);
}

void ListFile(gameSystem& game, int file) {
  game.data_download_tbl[game.data_download_max++] = static_cast<int16_t>(file);
}

void ListPart(gameSystem& game, int file, int part) {
  game.data_download_sub_tbl[file][game.data_download_sub_max[file]++] = static_cast<int16_t>(part);
}

void DrawStartScreenView(gameSystem& game) {
  const int fade = game.gameLibWork.fade_cnt;
  init_start_draw(game, 0);
  // fade_cnt may be above 5 or below 0. It is capped for the veil, and 0 or less draws none: 2
  // gives a strength of 102.
  if (fade > 0)
    DrawBlackVeil(game, std::min(fade, kDownloadFadeFrames) * 255 / kDownloadFadeFrames);
}

void FadeTo(GameLib& app, StartStep next) {
  // The step that is to follow waits in gamModNext until StepDownloadFade has darkened the screen.
  app.gamModNext = next;
  app.gamMod = StartStep::kFade;
}

void Interrupt(GameLib& app, StartStep dialog) {
  // Remembers the step that was cut short before the dialog takes its place.
  app.gamModBack = std::exchange(app.gamMod, dialog);
}

void LeaveExternalData(gameSystem& game, Phase next) {
  game.gameLibWork.gamPha = next;
  // Undoes what OpenExternalData set up, so each way out to another phase has to come through
  // here.
  game.back_enable_flg = 0;
  Binding::qxv_plugin_end();
}

void StartDownloads(gameSystem& game) {
  game.gameLibWork.gamMod = StartStep::kDownloading;
  // The list must be complete by now. The result is set to running before the task is asked for,
  // so that an old result is not taken for that of the first file.
  game.data_download_end_flg = download_end::kRunning;
  game.final_gage_len = 0;
  ClearFileProgress(game);
  game.coroutine_make_flg = task_request::kDataDownload;
}

void Retry(gameSystem& game) { StartRetryPause(game, kRetryPauseFrames); }

// Whether a failed file waits to be tried again. Once the pause is over, `task` is asked for again,
// until the file has failed too often.
bool WaitToRetry(gameSystem& game, int8_t task) {
  switch (StepRetryPause(game, kRetries)) {
    case RetryPause::kNone: return false;
    case RetryPause::kWaiting: break;
    case RetryPause::kRetry: game.coroutine_make_flg = task; break;
    case RetryPause::kTooMany: Interrupt(game.gameLibWork, StartStep::kError); break;
  }
  // True for a pause, a new request and the error dialog alike: in none of these is there a fresh
  // result for the caller to read.
  return true;
}

bool JoinParts(gameSystem& game, int file) {
  if (sub_download_file_make(game, StorageFolder(game), file) == 0) return true;
  // The dialog is set here, so callers only have to return and leave gamMod alone.
  Interrupt(game.gameLibWork, StartStep::kError);
  game.data_download_end_flg = download_end::kWriteFailure;
  return false;
}

void StepReset(gameSystem& game) {
  ResetDownloadList(game);
  game.final_gage_len = 0;
  game.gameLibWork.gamMod = StartStep::kFind;
  DrawStartScreenView(game);
}

void StepFind(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool outside = HoldsData(game, game.sdcard_path);
  const bool inside = HoldsData(game, game.mem_path);
  // Data in both places needs a decision, data in neither needs a download, and data in just one
  // place is used where it lies.
  if (outside && inside) {
    ResetDownloadChoice(game, 3);
    FadeTo(app, StartStep::kBothStorages);
  } else if (!outside && !inside) {
    // External storage is offered only if it can be read and its path is known. The dialog works
    // out from the 3 or 2 which buttons to show.
    ResetDownloadChoice(game, Binding::sdcard_read_chk() && !game.sdcard_path.empty() ? 3 : 2);
    FadeTo(app, StartStep::kDownloadPrompt);
  } else {
    game.storage_mode = outside;
    app.gamMod = StartStep::kVerify;
    if (!IsDataVersionCurrent(game)) {
      FadeTo(app, StartStep::kVersionCheck);
      // Goes into the waiting request and not into coroutine_make_flg, so the check starts only
      // after the fade; StepDownloadFade passes it on.
      game.coroutine_make_flg_req = task_request::kDataCheck;
      cameraReset(game);
    }
  }
  DrawStartScreenView(game);
}

void StepBothStorages(gameSystem& game) {
  const StorageChoice kept = AskWhichCopyToKeep(game);
  if (kept == StorageChoice::kUndecided) return;
  // Cancelling deletes nothing and uses the internal copy, as the dialog's text says.
  game.storage_mode = kept == StorageChoice::kExternal;
  if (kept != StorageChoice::kCancel) {
    // Clears the storage that was not chosen, with its parts and digests; anything left there
    // would bring the question up again at the next start.
    for (const DataFile& file :
         EveryDataFile(game, game.storage_mode ? game.mem_path : game.sdcard_path))
      file.Remove();
  }
  game.gameLibWork.gamMod = StartStep::kVerify;
  if (IsDataVersionCurrent(game)) return;
  game.gameLibWork.gamMod = StartStep::kVersionCheck;
  // The screen is already dark at this point, so the check is asked for directly, without a fade.
  game.coroutine_make_flg = task_request::kDataCheck;
  cameraReset(game);
}

// Lists what has to be downloaded of one file. False when its parts could not be joined.
bool VerifyFile(gameSystem& game, int file) {
  const DataFile whole(StorageFolder(game), file);
  if (whole.IsIntact()) {
    // Parts are of no more use once the whole file is intact.
    RemoveParts(game, file);
    return true;
  }
  for (int part = 0; part < PartCount(game, file); ++part) {
    if (!DataFile(StorageFolder(game), file, part).IsIntact()) ListPart(game, file, part);
  }
  if (PartCount(game, file) > 0 && game.data_download_sub_max[file] == 0) {
    // All parts are intact and only the joined file is missing, so nothing has to be downloaded:
    // join them and check the result from the top.
    if (!whole.HasData()) return JoinParts(game, file) && VerifyFile(game, file);
    // The parts are intact but the joined file is not. One part is listed all the same, because
    // TakeDownload reads a part's number from the list and joins only after taking the last one.
    ListPart(game, file, 0);
  }
  ListFile(game, file);
  return true;
}

void StepVerify(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The version check used the same counters, so they start again from 0 before anything is
  // listed.
  ResetDownloadList(game);
  for (int file = 0; file < kBundleCount; ++file) {
    // On false the error dialog is already set. Going on would overwrite it with another step.
    if (!VerifyFile(game, file)) return;
  }

  // The screen is dark if a fade ran before this step. Then the dialog can come up at once, or the
  // start screen is shown with its veil taken off.
  const bool faded_out = app.fade_cnt >= kDownloadFadeFrames;
  if (game.data_download_max == 0) {
    LeaveExternalData(game, Phase::kStartScreen);
    if (faded_out) app.fade_cnt = 0;
  } else {
    // Download or cancel: the count must match what AskToRepair offers.
    ResetDownloadChoice(game, 2);
    app.gamMod = StartStep::kDamaged;
    if (faded_out) return;
    FadeTo(app, StartStep::kDamaged);
  }
  DrawStartScreenView(game);
}

void StepDownloadPrompt(gameSystem& game) {
  const StorageChoice target = AskWhereToDownload(game);
  if (target == StorageChoice::kUndecided) return;
  if (target == StorageChoice::kCancel) return Interrupt(game.gameLibWork, StartStep::kCancelled);

  ResetDownloadList(game);
  // Nothing was found, so every file is listed without a check, with all its parts.
  for (int file = 0; file < kBundleCount; ++file) {
    ListFile(game, file);
    for (int part = 0; part < PartCount(game, file); ++part) ListPart(game, file, part);
  }
  game.storage_mode = target == StorageChoice::kExternal;
  StartDownloads(game);
}

void StepDamaged(gameSystem& game) {
  const RepairChoice choice = AskToRepair(game);
  // Works on the list that StepVerify left, so only damaged or missing files are fetched again.
  if (choice == RepairChoice::kDownload) StartDownloads(game);
  if (choice == RepairChoice::kCancel) Interrupt(game.gameLibWork, StartStep::kCancelled);
}

void TakeDownload(gameSystem& game, bool transferred) {
  const int file = game.data_download_tbl[game.data_download_idx];
  const int part = PartCount(game, file) == 0
                       ? kWholeFile
                       : game.data_download_sub_tbl[file][game.data_download_sub_idx[file]];
  // A finished transfer is not enough, the digest has to match as well. Both failures lead to the
  // same pause, and the indices stay where they are so that the same file is tried again.
  if (!transferred || !DataFile(StorageFolder(game), file, part).IsIntact()) return Retry(game);

  // Tries are counted for each file or part on its own, so one success clears those before it.
  game.data_download_retry_cnt = 0;
  game.data_download_progress += kProgressPerFile;
  if (part != kWholeFile) {
    // With 3 parts listed, the first two each ask for the next transfer and return; the third goes
    // on to the joining below.
    if (++game.data_download_sub_idx[file] < game.data_download_sub_max[file]) {
      game.coroutine_make_flg = task_request::kDataDownload;
      return;
    }
    if (!JoinParts(game, file)) return;
    if (!DataFile(StorageFolder(game), file).IsIntact()) {
      // Intact parts that make a damaged file will not get better.
      game.data_download_retry_cnt = kRetries;
      return Retry(game);
    }
    // The parts go only after the joined file has passed its check, as until then they are the
    // only good copy.
    RemoveParts(game, file);
  }

  if (++game.data_download_idx < game.data_download_max) {
    game.coroutine_make_flg = task_request::kDataDownload;
  } else {
    game.gameLibWork.gamMod = StartStep::kFinished;
    // Noted once all files are in place, so the next start with the same version code skips the
    // version check.
    StoreDataVersion(game);
  }
}

void StepDownloading(gameSystem& game) {
  const int total = get_all_data_download_max(game);
  DrawDownloadProgress(game, total,
                       StringUtils::Format(u"ファイルをダウンロードしています。({0}/{1})",
                                           get_all_data_download_idx(game, 1) + 1, total));
  // Comes before the result is looked at, because during a pause there is none to take.
  if (WaitToRetry(game, task_request::kDataDownload)) return;
  if (game.data_download_end_flg == download_end::kRunning) return;
  ClearFileProgress(game);
  game.gameLibWork.not_flip_cnt = 2;
  TakeDownload(game, game.data_download_end_flg == download_end::kDone);
  game.data_download_end_flg = download_end::kRunning;
}

void StepVersionCheck(gameSystem& game) {
  DrawDownloadProgress(game, kBundleCount,
                       StringUtils::Format(u"外部データのバージョンをチェックしています。({0}/{1})",
                                           game.data_download_idx + 1, kBundleCount));
  if (WaitToRetry(game, task_request::kDataCheck)) return;
  // Reads the result and resets it in one go, so that it is acted on once.
  const int result = std::exchange(game.data_download_end_flg, download_end::kRunning);
  if (result == download_end::kRunning) return;
  if (result != download_end::kDone) return Retry(game);

  game.data_download_retry_cnt = 0;
  game.data_download_progress += kProgressPerFile;
  game.gameLibWork.not_flip_cnt = 2;
  // Bundles are checked one after another, with a new request for each. Here data_download_idx
  // counts all bundles and not the entries of a download list.
  if (++game.data_download_idx < kBundleCount) {
    game.coroutine_make_flg = task_request::kDataCheck;
  } else {
    // A version that passed says nothing of damage, so the digests are still verified. StepVerify
    // resets the counters used here.
    game.gameLibWork.gamMod = StartStep::kVerify;
    StoreDataVersion(game);
  }
}

void StepDownloadFinished(gameSystem& game) {
  if (!ShowDownloadFinished(game)) return;
  LeaveExternalData(game, Phase::kStartScreen);
  game.gameLibWork.fade_cnt = -1;
  game.gameLibWork.fade_read_flg = false;
}

void QuitIfConfirmed(bool confirmed) {
  if (!confirmed) return;
  // Quitting does not pass through LeaveExternalData, so the plugin is ended here.
  Binding::qxv_plugin_end();
  engine::Quit();
}

void StepDownloadFade(gameSystem& game) {
  auto& app = game.gameLibWork;
  // From 0, the veil has strengths of 51, 102, 153 and 204, and the fifth frame changes the step.
  // fade_cnt then stays at 5, from which StepVerify can tell that the screen is dark.
  if (++app.fade_cnt < kDownloadFadeFrames) return DrawStartScreenView(game);
  if (app.gamModNext == StartStep::kLeave) return LeaveExternalData(game, Phase::kVersion);
  app.gamMod = app.gamModNext;
  // Hands on a request that waited for the fade; -1 means that there is none.
  if (game.coroutine_make_flg_req >= 0)
    game.coroutine_make_flg = std::exchange(game.coroutine_make_flg_req, -1);
}

}  // namespace

void OpenExternalData(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.gamPha = Phase::kExternalData;
  app.gamMod = StartStep::kReset;
  app.fade_cnt = 0;
  Binding::qxv_plugin_init();
  game.dl_all_size = static_cast<int16_t>(BundleMegabytes());
  // Must be set before the first fade, or an old request could be started at its end.
  game.coroutine_make_flg_req = -1;
  game.back_enable_flg = 1;
  game.snd_drv.snd_enable = 1;
  LoadDownloadBackdrop(game);
  StepExternalData(game);
}

void StepExternalData(gameSystem& game) {
  auto& app = game.gameLibWork;
  FillScreenBlack(game);
  DrawDownloadBackdrop(game);
  // The cancel request is cleared as it is read, and it takes effect before this frame's step,
  // whichever that is.
  if (std::exchange(game.dataDownLoadCancel, false)) Interrupt(app, StartStep::kCancelled);

  switch (app.gamMod) {
    case StartStep::kReset: return StepReset(game);
    case StartStep::kFind: return StepFind(game);
    case StartStep::kBothStorages: return StepBothStorages(game);
    case StartStep::kVerify: return StepVerify(game);
    case StartStep::kDownloadPrompt: return StepDownloadPrompt(game);
    case StartStep::kDamaged: return StepDamaged(game);
    case StartStep::kDownloading: return StepDownloading(game);
    case StartStep::kCancelled: return QuitIfConfirmed(ShowDownloadCancelled(game));
    case StartStep::kError: return QuitIfConfirmed(ShowDownloadError(game));
    case StartStep::kFinished: return StepDownloadFinished(game);
    case StartStep::kVersionCheck: return StepVersionCheck(game);
    case StartStep::kFade: return StepDownloadFade(game);
    default: return;
  }
}

}  // namespace cathedrion
