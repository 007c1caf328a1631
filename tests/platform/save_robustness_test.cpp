// Saves under the worst that can happen to them: a process killed while it writes, a disk that is
// full or read-only.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/system/files.h"
#include "platform/device/services.h"
#include "platform/files/record_notices.h"
#include "platform/files/records.h"
#include "platform/files/save_slots.h"
#include "playtest/prepared_run.h"
#include "shell/bootstrap.h"
#include "shell/globals.h"
#include "shell/party/new_game.h"
#include "shell/startup.h"
#include "shell/vocabulary/save_values.h"
#include "support/game_fixture.h"
#include "ui/banners.h"

namespace cathedrion {
namespace {

namespace fs = std::filesystem;

constexpr int kManualSlot = 4;  // record 9
constexpr int kGenerationVariable = 8999;

int RepeatsOr(const char* name, int fallback) {
  const char* set = std::getenv(name);
  return set ? std::max(1, std::atoi(set)) : fallback;
}

class SaveRobustnessTest : public GameTest {
 protected:
  SaveRobustnessTest() {
    game.mem_path = Binding::get_mem_path();
    ResetSystemSave(game);
    game_data_init(game);
    playtest::StandInFirstRoom(game);
  }

  std::string Path(int record) const { return RecordPath(game, record); }
  engine::Bytes File(int record) const {
    return engine::ReadFile(Path(record)).value_or(engine::Bytes{});
  }
  // The generation that a slot's record holds, or -1 when it is not whole.
  int Generation(int record) const {
    const engine::Bytes file = File(record);
    if (std::ssize(file) != kSaveSlotSize) return -1;
    const int at = kFlagCount + 2 * kGenerationVariable;
    return file[at] | file[at + 1] << 8;
  }
  // One full round of what the game writes: a slot chosen by the player, then the auto-save (each
  // also writes the system save, and the slot the premium record).
  bool SaveGeneration(int generation) {
    app.scr_hensu[kGenerationVariable] = static_cast<int16_t>(generation);
    app.scr_flg[6999] = static_cast<int8_t>(generation);
    return game_save(game, 1000 * generation, kManualSlot) == kSaveSlotSize &&
           AutoSave(game) == kSaveSlotSize;
  }
  std::vector<std::string> DamagedFiles() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(game.mem_path)) {
      if (entry.path().string().find(".damaged") != std::string::npos)
        found.push_back(entry.path().filename());
    }
    return found;
  }
};

// A child process saves round after round, and is killed with SIGKILL at a random moment of it.
// Each record must then be whole and hold either the round that was being written or the one
// before, and the game must continue from the auto-save.
TEST_F(SaveRobustnessTest, AKillWhileSavingLeavesEveryRecordOldOrNew) {
  ASSERT_TRUE(SaveGeneration(0));
  const int64_t system_size = std::ssize(File(record::kSystem));
  const int64_t premium_size = std::ssize(File(record::kPremium));
  ASSERT_EQ(system_size, kSystemSaveSize);
  ASSERT_GT(premium_size, 0);

  // Rounds finished by the child, where the parent can see them.
  auto* finished =
      static_cast<std::atomic<int>*>(mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                                          MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(finished, MAP_FAILED);

  std::mt19937 random(22);
  const int kills = RepeatsOr("CATHEDRION_SAVE_KILLS", 500);
  int last = 0;
  int killed_mid_round = 0;
  for (int round = 0; round < kills; ++round) {
    finished->store(last);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int generation = last + 1;; ++generation) {
        if (!SaveGeneration(generation % 30000)) _exit(1);
        finished->store(generation % 30000);
      }
    }
    const int wait_rounds = static_cast<int>(random() % 3);
    while (finished->load() < last + wait_rounds && finished->load() >= last)
      std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped saving by itself, status " << status;

    const int done = finished->load();
    SCOPED_TRACE(testing::Message() << "kill " << round << " after round " << done);
    for (const int record : {RecordOfSlot(kManualSlot), RecordOfSlot(kAutoSaveSlot)}) {
      const int generation = Generation(record);
      EXPECT_TRUE(generation == done || generation == done + 1)
          << "savedata" << record << " holds round " << generation;
      if (generation != done) ++killed_mid_round;
    }
    EXPECT_EQ(std::ssize(File(record::kSystem)), system_size);
    EXPECT_EQ(std::ssize(File(record::kPremium)), premium_size);
    EXPECT_EQ(DamagedFiles(), std::vector<std::string>{});

    _initRecordStore(game);
    EXPECT_EQ(app.gamIniFlg, 0);
    ASSERT_TRUE(quick_save_chk(game));
    ASSERT_TRUE(game_load(game, kAutoSaveSlot));
    EXPECT_EQ(app.scr_hensu[kGenerationVariable], Generation(RecordOfSlot(kAutoSaveSlot)));
    if (round % 50 == 0) Step(120);
    last = Generation(RecordOfSlot(kAutoSaveSlot));
    if (testing::Test::HasFailure()) break;
  }
  munmap(finished, sizeof(std::atomic<int>));
  // Otherwise the kills all fell between rounds, and nothing was shown.
  EXPECT_GT(killed_mid_round, 0);
}

// Runs `check` in a child process with a mount table of its own, in which `folder` is a small
// memory file system. Returns what went wrong, or nothing; or "skip" where mounting is not allowed.
std::string InSmallFileSystem(const std::string& folder,
                              const std::function<std::string()>& check) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    std::string outcome = "skip";
    if (unshare(CLONE_NEWNS) == 0 &&
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=128k") == 0) {
      outcome = check();
    }
    (void)!write(pipe_ends[1], outcome.data(), outcome.size());
    _exit(0);
  }
  close(pipe_ends[1]);
  std::string outcome;
  char buffer[512];
  for (ssize_t count; (count = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
    outcome.append(buffer, count);
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the check crashed";
  return outcome;
}

// The disk is really full, and then really read-only: saving fails, says so in the log and to the
// player, leaves the records that were there before as they were, and works once the fault is gone.
TEST_F(SaveRobustnessTest, AFullOrReadOnlyDiskDamagesNothingAndIsShown) {
  const std::string folder = game.mem_path + "small";
  ASSERT_TRUE(engine::MakeDirectories(folder));
  const std::string outcome = InSmallFileSystem(folder, [&]() -> std::string {
    game.mem_path = folder + "/";
    if (!SaveGeneration(1)) return "the first saves failed";
    const std::array records{record::kSystem, record::kPremium, RecordOfSlot(kManualSlot),
                             RecordOfSlot(kAutoSaveSlot)};
    std::vector<engine::Bytes> before;
    for (const int record : records) before.push_back(File(record));

    {
      const int filler = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
      const std::vector<char> block(4096, 'x');
      while (write(filler, block.data(), block.size()) > 0) {
      }
      close(filler);
    }
    int good_generation = 1;
    const auto failed_unharmed = [&](const std::string& how) -> std::string {
      const size_t logged = engine_.log().size();
      app.scr_flg[100] = 7;
      if (game_save(game, 5000, kManualSlot) != -1) return how + ": a manual save succeeded";
      if (AutoSave(game) != -1) return how + ": an auto-save succeeded";
      for (int each = 0; each < std::ssize(records); ++each) {
        if (File(records[each]) != before[each])
          return how + ": savedata" + std::to_string(records[each]) + " changed";
      }
      if (!DamagedFiles().empty()) return how + ": a record was set aside";
      const auto& log = engine_.log();
      const bool said = std::any_of(log.begin() + logged, log.end(), [&](const std::string& line) {
        return line.find(Path(RecordOfSlot(kAutoSaveSlot))) != std::string::npos &&
               line.find("is not written") != std::string::npos;
      });
      if (!said) return how + ": the failure is not in the log";
      TellOfRecordTrouble(game);
      const bool shown = std::ranges::count(
          game.notify_mes, u"「自動セーブデータ」を書き込めません。前のデータは残っています。");
      notify_ctrl_init(game);
      if (!shown) return how + ": the player is not told";
      if (!quick_save_chk(game) || !game_load(game, kAutoSaveSlot) ||
          app.scr_hensu[kGenerationVariable] != good_generation)
        return how + ": the last good auto-save does not load";
      return "";
    };
    const auto saves_again = [&](const std::string& how) -> std::string {
      if (!SaveGeneration(2)) return how + ": the saves fail once the fault is gone";
      if (Generation(RecordOfSlot(kAutoSaveSlot)) != 2) return how + ": the auto-save is old";
      return "";
    };
    if (std::string full = failed_unharmed("full"); !full.empty()) return full;
    unlink((folder + "/filler").c_str());
    if (std::string full = saves_again("full"); !full.empty()) return full;

    good_generation = 2;
    for (int each = 0; each < std::ssize(records); ++each) before[each] = File(records[each]);
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      return "cannot make it read-only";
    if (std::string read_only = failed_unharmed("read-only"); !read_only.empty()) return read_only;
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT, nullptr) != 0)
      return "cannot make it writable again";
    return saves_again("read-only");
  });
  if (outcome == "skip") GTEST_SKIP() << "mounting a file system is not allowed here";
  EXPECT_EQ(outcome, "");
}

// Where a folder stands in the place of the system save and of the premium record, on a disk that
// has become read-only, neither can be written nor moved aside; the player is told of each.
TEST_F(SaveRobustnessTest, ARecordThatCannotBeMovedAsideIsShownUnwritten) {
  const std::string folder = game.mem_path + "small";
  ASSERT_TRUE(engine::MakeDirectories(folder));
  const std::string outcome = InSmallFileSystem(folder, [&]() -> std::string {
    game.mem_path = folder + "/";
    for (const int record : {record::kSystem, record::kPremium}) {
      if (!engine::MakeDirectories(Path(record) + "/inside")) return "no folder in the way";
    }
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      return "cannot make it read-only";
    if (setRecord(game, record::kSystem, app.sys_save, kSystemSaveSize) != -1)
      return "the system save is written";
    if (data_idx_save_short(game, app.kakin_hensu, record::kPremium, 0,
                            std::ssize(app.kakin_hensu)) != -1)
      return "the premium record is written";
    TellOfRecordTrouble(game);
    const auto told = [&](std::u16string_view name) {
      return std::ranges::count(
          game.notify_mes,
          u"「" + std::u16string(name) + u"」を書き込めません。前のデータは残っています。");
    };
    const bool shown = told(u"システムデータ") == 1 && told(u"邪光石のデータ") == 1;
    notify_ctrl_init(game);
    return shown ? "" : "the player is not told of each";
  });
  if (outcome == "skip") GTEST_SKIP() << "mounting a file system is not allowed here";
  EXPECT_EQ(outcome, "");
}

// A setting that cannot be written, on a full disk or a read-only one, is named on the title as a
// record is, and the setting before it stays.
TEST_F(SaveRobustnessTest, ASettingThatCannotBeWrittenIsShown) {
  const std::string folder = engine::DataDirectory();
  const std::string outcome = InSmallFileSystem(folder, [&]() -> std::string {
    game.mem_path = folder + "/";
    Wk.game_system = &game;
    const auto told = [&](std::u16string_view name) {
      app.gamPha = Phase::kTitleSetUp;
      TellOfRecordTrouble(game);
      const bool waited = game.notify_req_cnt == 0;
      app.gamPha = Phase::kTitle;
      TellOfRecordTrouble(game);
      const auto shown = std::ranges::count(
          game.notify_mes,
          u"「" + std::u16string(name) + u"」を書き込めません。前のデータは残っています。");
      notify_ctrl_init(game);
      return waited && shown == 1;
    };
    CHK_GSYS::setLanguage(1, 0);
    if (CHK_GSYS::getLanguage() != 1) return "the language is not written";
    {
      const int filler = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
      const std::vector<char> block(4096, 'x');
      while (write(filler, block.data(), block.size()) > 0) {
      }
      close(filler);
    }
    CHK_GSYS::setQuality(quality::kHigh);
    if (!told(u"クオリティ設定")) return "full: the player is not told on the title";
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      return "cannot make it read-only";
    CHK_GSYS::setLanguage(0, 0);
    if (!told(u"言語設定")) return "read-only: the player is not told on the title";
    if (CHK_GSYS::getLanguage() != 1) return "read-only: the language before is lost";
    return "";
  });
  if (outcome == "skip") GTEST_SKIP() << "mounting a file system is not allowed here";
  EXPECT_EQ(outcome, "");
}

}  // namespace
}  // namespace cathedrion
