#include "platform/files/record_notices.h"

#include <array>
#include <string>

#include "data/option_tables.h"
#include "draw2d/numbers.h"
#include "platform/files/records.h"
#include "platform/files/save_slots.h"
#include "shell/bootstrap.h"
#include "shell/game_system.h"
#include "ui/banners.h"

namespace cathedrion {
namespace {

// Until the title stands, a banner would pass under the start screens unseen.
bool IsStartingUp(Phase phase) {
  using enum Phase;
  switch (phase) {
    case kRecordStartUp:
    case kVersion:
    case kStartCount:
    case kTitleSetUp:
    case kTitleEntry:
    case kStartScreen:
    case kExternalDataOpen:
    case kExternalData: return true;
    default: return false;
  }
}

bool IsSetting(const gameSystem& game, const std::string& path, std::string_view file) {
  return path == game.mem_path + std::string(file);
}

bool IsSetting(const gameSystem& game, const std::string& path) {
  return IsSetting(game, path, kQualitySettingFile) || IsSetting(game, path, kLanguageSettingFile);
}

// The name under which the player knows the record at `path`.
std::u16string NameOfRecord(gameSystem& game, const std::string& path) {
  if (path == RecordPath(game, record::kSystem)) return u"システムデータ";
  if (path == RecordPath(game, record::kPremium)) return u"邪光石のデータ";
  // A setting goes by the name of its option.
  if (IsSetting(game, path, kQualitySettingFile))
    return std::u16string(GDAT::opt_idx_str[option::kQuality]);
  if (IsSetting(game, path, kLanguageSettingFile))
    return std::u16string(GDAT::opt_idx_str[option::kLanguage]);
  if (path == RecordPath(game, RecordOfSlot(kAutoSaveSlot))) return u"自動セーブデータ";
  for (int row = 0; row < kSaveRows; ++row) {
    if (path == RecordPath(game, RecordOfSlot(SlotOfRow(row))))
      return u"データ．" + get_str_large_num(row + 1, 1);
  }
  return u"セーブデータ";
}

// A banner that still waits in the queue says all that another would. The one on screen counts
// among the banners to show until it leaves, but no longer waits.
bool IsWaiting(const gameSystem& game, std::u16string_view title, std::u16string_view message) {
  for (int waiting = 0; waiting < BannersWaiting(game); ++waiting) {
    const int slot = (game.notify_draw_idx + waiting) % kBannerSlots;
    if (game.notify_tit[slot] == title && game.notify_mes[slot] == message) return true;
  }
  return false;
}

void Tell(gameSystem& game, std::u16string_view title, const std::u16string& message) {
  if (!IsWaiting(game, title, message)) notify_req(game, title, message, true);
}

// Queues the banner of a record set aside, and answers whether the player has seen it: once it has
// left the queue for the screen, the record no longer waits to be told at the next start. Ten later
// banners can push it out of the queue unseen instead; then it is asked for again.
bool TellOfSetAside(gameSystem& game, UntoldRecord& record) {
  const std::u16string_view title =
      IsSetting(game, record.path) ? u"壊れた設定がありました" : u"壊れたセーブデータがありました";
  const std::u16string message =
      u"「" + NameOfRecord(game, record.path) + u"」は読めないため、別の名前で保管しました。";
  const bool waiting = IsWaiting(game, title, message);
  if (!record.asked) {
    // A full queue takes it in a later frame, rather than push out a banner not yet shown.
    if (!waiting && BannersWaiting(game) >= kBannerSlots) return false;
    if (!waiting) notify_req(game, title, message, true);
    record.asked = true;
    return false;
  }
  if (waiting) return false;
  if (game.notify_draw_tit != title || game.notify_draw_mes != message) {
    record.asked = false;
    return false;
  }
  MarkRecordTold(record);
  return true;
}

}  // namespace

// A setting that the start-up could not write waits for the title, as a record set aside does.
void TellOfRecordTrouble(gameSystem& game) {
  const bool starting_up = IsStartingUp(game.gameLibWork.gamPha);
  std::erase_if(game.unwritten_records, [&](const std::string& path) {
    if (starting_up && IsSetting(game, path)) return false;
    Tell(game, u"セーブできませんでした",
         u"「" + NameOfRecord(game, path) + u"」を書き込めません。前のデータは残っています。");
    return true;
  });

  if (starting_up) return;
  auto& untold = game.set_aside_records;
  for (auto record = untold.begin(); record != untold.end();)
    record = TellOfSetAside(game, *record) ? untold.erase(record) : record + 1;
}

}  // namespace cathedrion
