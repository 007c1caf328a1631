#pragma once

#include <string_view>

#include "engine/scene/task.h"
#include "platform/files/file_state.h"

// A text file of the download service, made of lines "label=1,2,3" between "[START]" and "[END]".
namespace cathedrion {

struct gameSystem;

enum class FetchState { kFailed = -1, kIdle = 0, kRunning = 1, kDone = 2 };

// Clears the download counters.
void file_down_init(gameSystem& game);
// Asks for a text file to be fetched into `download_text`.
void file_down_set(gameSystem& game, std::string_view file_name);
// How that stands; it retries a failure three times, a second apart. To be called once a frame.
FetchState file_down_get_state(gameSystem& game);
// The task that fetches it.
engine::Task coroutine_ver_download(gameSystem& game);

// Reads a version text into `ver_data`. What does not fit is dropped.
void ver_text_chk(gameSystem& game, std::u16string_view obj);
// The first line with that label, or null.
const VersionData* get_VersionData(const gameSystem& game, std::u16string_view label);
// Empties every line.
void version_data_clear(gameSystem& game);

}  // namespace cathedrion
