#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/scene/task.h"
#include "platform/files/bundles.h"

// Fetching the data bundles. A task ends by setting `data_download_end_flg`.
namespace cathedrion {

struct gameSystem;

// Fetches the listed bundle in hand, or its next part. Nothing is replaced unless it matches its
// digest.
engine::Task coroutine_data_download(gameSystem& game);
// Fetches the digest of bundle `data_download_idx` again.
engine::Task coroutine_data_chk(gameSystem& game);

// Whether the file `fname_hs` holds the MD5 digest of the file `fname`.
bool chk_md5(const std::string& fname, const std::string& fname_hs);
// Joins the parts of bundle `idx` in the folder `str`. Answers 0, or -1.
int sub_download_file_make(gameSystem& game, const std::string& str, int idx);

// The number of bundles and parts to fetch.
int get_all_data_download_max(gameSystem& game);
// The number fetched; with `mode`, a bundle whose last part has just come counts one less.
int get_all_data_download_idx(gameSystem& game, int mode);

// Writes a file, and sets the end code by how that went.
void down_file_write(gameSystem& game, const std::string& path, engine::ByteView data);
// The same, unless the file holds those bytes already.
void ver_file_write(gameSystem& game, const std::string& path, engine::ByteView data);

// The address of a file of the download service.
std::string DownloadAddress(std::string_view remote_name);
// Clears the progress within the file in hand.
void ClearFileProgress(gameSystem& game);
// A failed file is tried again after a pause, which the frames go on through.
void StartRetryPause(gameSystem& game, int frames);
enum class RetryPause { kNone, kWaiting, kRetry, kTooMany };
// Where the pause of the file in hand stands. The frame that ends it counts the failure, and
// answers kRetry, or kTooMany once the file has failed more than `retries` times.
RetryPause StepRetryPause(gameSystem& game, int retries);
// Starts the clock of a transfer, and tells whether it has run out.
void StartDownloadClock(gameSystem& game);
bool IsDownloadOverdue(const gameSystem& game);

// For developers: reads a save from the service host into `data`, cut at `len` bytes. Answers how
// many, or -1. It waits for the host, so it and the transfer below run outside the game's frames.
int net_data_load_fname(std::string_view prjname, int idx, std::span<uint8_t> data, int len);
// Fetches scripts `st` to `ed` and the English texts from there. Answers the files written.
int trans_data_load_all(std::string_view base_folder, std::string_view prjname, int st, int ed);

}  // namespace cathedrion
