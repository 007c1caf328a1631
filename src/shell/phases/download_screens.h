#pragma once

#include <cstdint>
#include <string_view>

// What the player sees while the data bundles are found, checked and downloaded. Each dialog draws
// itself and takes its input for one frame.
namespace cathedrion {

struct gameSystem;

// The answers of the dialogs.
enum class StorageChoice { kUndecided, kExternal, kInternal, kCancel };
enum class RepairChoice { kUndecided, kDownload, kCancel };

// Puts the cursor on the first of `choices`, for the dialog that follows.
void ResetDownloadChoice(gameSystem& game, int choices);

// Asks which of two copies of the data to keep.
StorageChoice AskWhichCopyToKeep(gameSystem& game);

// Asks where to download to. External storage is offered when three choices were set up.
StorageChoice AskWhereToDownload(gameSystem& game);

// Asks whether to download damaged files again.
RepairChoice AskToRepair(gameSystem& game);

// Notices with one button; true once that is used.
bool ShowDownloadCancelled(gameSystem& game);
bool ShowDownloadError(gameSystem& game);
bool ShowDownloadFinished(gameSystem& game);

// The gauge of `total` files, with a caption. It never moves back.
void DrawDownloadProgress(gameSystem& game, int total, std::u16string_view caption);

}  // namespace cathedrion
