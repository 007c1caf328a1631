#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class HttpRequest;
}  // namespace engine

namespace cathedrion {

constexpr int kBundleCount = 46;
constexpr int kMaxBundleParts = 10;

// Values of `data_download_end_flg`.
namespace download_end {
constexpr int16_t kRunning = 0;
constexpr int16_t kDone = 1;
constexpr int16_t kNetworkFailure = 2;
constexpr int16_t kWriteFailure = 3;
}  // namespace download_end

// One line of the version file.
struct VersionData {
  std::u16string label;
  std::array<int32_t, 16> value{};
  int32_t value_cnt = 0;

  void clear() {
    value_cnt = 0;
    label.clear();
  }
};

// What the files keep in the work record.
struct FileState {
  int8_t gamIniFlg = 0;   // no system save was found; cleared once the records are made
  int8_t gamIniFlg2 = 0;  // the same, for the whole run
  int8_t gamIniFlg3 = 0;  // the same, until the start screen fades

  int16_t auto_save_hour = 0;     // play time of the auto-save
  int16_t auto_save_minutes = 0;  // minutes * 256 + seconds
  int64_t keepGmeTime = 0;        // play time when the game was loaded

  std::string download_file_name;  // the text file to fetch
  std::u16string download_text;    // its contents
};

// The download of the data bundles.
struct DownloadState {
  template <typename T>
  using PerBundle = std::array<T, kBundleCount + 1>;

  std::string dl_fname = "data";  // what the bundles' names begin with on the server
  int16_t dl_all_size = 0;        // their size in megabytes

  // The number of parts in which each is delivered.
  std::array<int16_t, kBundleCount> sub_download_file_tbl = [] {
    std::array<int16_t, kBundleCount> parts{};
    parts.fill(1);
    return parts;
  }();

  PerBundle<int16_t> data_download_tbl{};  // the bundles to fetch
  int16_t data_download_max = 0;           // how many
  int16_t data_download_idx = 0;           // the entry in hand; for a digest refresh, the bundle
  PerBundle<std::array<int16_t, kMaxBundleParts>> data_download_sub_tbl{};  // the parts to fetch
  PerBundle<int16_t> data_download_sub_max{};                               // how many
  PerBundle<int16_t> data_download_sub_idx{};                               // how many have come

  int16_t data_download_end_flg = download_end::kRunning;
  int16_t data_download_retry_cnt = 0;          // failures of the file in hand
  int64_t data_download_retry_frame = 0;        // the frame of its next try; 0 if none waits
  int16_t data_download_progress = 0;           // 100 for each finished file
  int16_t data_download_progress_add = 0;       // percent of the file in hand
  float data_download_progress_keep = 0;        // the progress seen last
  int16_t data_download_progress_time_out = 0;  // frames since it moved
  int64_t www_load_size = 0;                    // the bytes seen last
  // The up-time at which the transfer is given up; before the first, when the game was made.
  int64_t photon_www_time_out = 0;

  std::array<VersionData, 30> ver_data{};  // the lines of the version file
};

// A question to the date service, which is answered in a later frame: no frame waits for it.
struct DateQuestion {
  std::shared_ptr<engine::HttpRequest> request;  // none where there is no network
  int64_t asked_at = 0;                          // the device's UTC time when it was asked
  int64_t deadline = 0;                          // the up-time by which it must be answered
  bool open = false;                             // asked, and the answer not yet taken
};

// The date that the game believes in, whatever the device's clock is set to. Times are
// milliseconds since 1970 in UTC.
struct TrustedTimeState {
  int64_t keepUtcTime = 0;  // the trusted time when the device's was `keepUtcLocalTime`
  int64_t keepUtcLocalTime = 0;
  int64_t keepSuspendUtcTime = 0;          // the device's time at the suspension
  int64_t keepDriveTime = 0;               // its up-time then
  bool keepSuspendUtcTimeSaveFlg = false;  // the date service has not answered since
  bool network_act = false;                // the last answer of the network check
  std::string model_name;                  // as told to the date service
  DateQuestion daily_date_question;        // the title's daily check
  DateQuestion resume_date_question;       // the trusted time after a suspension
};

// A damaged record that was set aside, and has still to be shown to the player. A marker file
// beside it says so until then, so that a game that is ended first tells it at the next start.
struct UntoldRecord {
  std::string path;    // where the record belongs
  std::string marker;  // the file that says it is still to be told
  bool asked = false;  // its banner is queued
};

// What the files keep in the game object.
struct FileSystemState : DownloadState, TrustedTimeState {
  std::string mem_path;             // the folder of records and bundles, with its slash
  bool kakin_point_henkou = false;  // the premium balance is to be reported at the next save
  std::string refused_save;  // the value for which a save was last refused; empty if none was
  std::vector<UntoldRecord> set_aside_records;  // damaged records set aside, until the player sees
  std::vector<std::string> unwritten_records;   // records that could not be written, the same

  std::vector<uint8_t> file_buff;  // the one buffer of `sysFile::fread_buff`
  std::string file_err_msg;        // why `sysFile` last failed
};

}  // namespace cathedrion
