#include <gmock/gmock.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "economy/daily_bonus.h"
#include "engine/system/clock.h"
#include "engine/system/files.h"
#include "engine/system/http.h"
#include "platform/device/services.h"
#include "platform/files/bundles.h"
#include "platform/files/download.h"
#include "platform/files/version_file.h"
#include "platform/game_time.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "support/bytes_read.h"
#include "support/engine_fixture.h"
#include "support/loopback_server.h"

namespace cathedrion {
namespace {

using testing::Each;
using testing::ElementsAre;

std::string DigestOf(std::string_view data) {
  return std::string(engine::AsText(engine::Md5(engine::AsBytes(data))));
}

class NetworkTest : public testing::Test {
 protected:
  NetworkTest() {
    game.mem_path = Binding::get_mem_path();
    game.data_download_tbl[0] = 7;
    game.data_download_max = 1;
    engine::WriteFile(game.mem_path + "data07.bin", engine::AsBytes("old"));
    engine::WriteFile(game.mem_path + "data07_hs.bin", engine::AsBytes(DigestOf("old")));
  }

  engine::Settings Hosts() const {
    engine::Settings settings;
    settings.download_host = settings.date_host = settings.service_host = server_.host();
    return settings;
  }

  void Offer(const std::string& file, std::string reply) {
    const std::lock_guard lock(mutex_);
    replies_[file] = std::move(reply);
  }

  void OfferWithDigest(const std::string& stem, std::string_view data) {
    Offer(stem + ".bin", LoopbackServer::Ok(data));
    Offer(stem + "_hs.bin", LoopbackServer::Ok(DigestOf(data)));
  }

  // Answers the task's end code, which must not show before it ends.
  int Run(engine::Task task) {
    game.data_download_end_flg = download_end::kRunning;
    while (!task.Step()) {
      EXPECT_EQ(game.data_download_end_flg, download_end::kRunning);
      engine_.Step();
    }
    return game.data_download_end_flg;
  }

  // Runs frames until `ended` holds, at most `most` of them: answers how many ran, or -1.
  int FramesUntil(const std::function<bool()>& ended, int most = 600) {
    for (int frame = 0; frame <= most; ++frame) {
      if (ended()) return frame;
      engine_.Step();
    }
    return -1;
  }
  void ResetTrustedTime() {
    keepUtcTimeReset(game);
    EXPECT_GE(FramesUntil([&] { return StepUtcTimeReset(game); }), 0);
  }
  void CheckDailyBonus() {
    reward_daily_bonus_chk(game);
    EXPECT_GE(FramesUntil([&] { return StepDailyBonusCheck(game); }), 0);
  }

  std::string File(const std::string& name) {
    return std::string(
        engine::AsText(engine::ReadFile(game.mem_path + name).value_or(engine::Bytes{})));
  }

  std::mutex mutex_;
  std::map<std::string, std::string> replies_;
  LoopbackServer server_{[this](const std::string& path) {
    const std::lock_guard lock(mutex_);
    const std::string address = path.substr(0, path.find('?'));
    const auto reply = replies_.find(address.substr(address.rfind('/') + 1));
    return reply == replies_.end() ? "HTTP/1.1 404 No\r\nContent-Length: 0\r\n\r\n" : reply->second;
  }};
  TestEngine engine_{{}, Hosts()};
  std::unique_ptr<gameSystem> owned_game_ = std::make_unique<gameSystem>();
  gameSystem& game = *owned_game_;
};

TEST_F(NetworkTest, ABundleIsFetchedAfterItsDigest) {
  OfferWithDigest("data07", "new");
  EXPECT_EQ(Run(coroutine_data_download(game)), download_end::kDone);
  EXPECT_EQ(File("data07.bin"), "new");
  EXPECT_TRUE(chk_md5(game.mem_path + "data07.bin", game.mem_path + "data07_hs.bin"));
  EXPECT_THAT(server_.requests(), ElementsAre("/apk_files/QR04270000/data07_hs.bin",
                                              "/apk_files/QR04270000/data07.bin"));
}

// The digest is stored as it comes, before the data, so that old data that a bad answer leaves
// behind no longer passes as current; a digest that never comes changes nothing.
TEST_F(NetworkTest, ABadServerLeavesTheOldDataIntact) {
  const std::string whole = LoopbackServer::Ok("new");
  struct Case {
    std::string file, reply, digest_left;
  };
  for (const auto& [file, reply, digest_left] :
       std::to_array<Case>({{"data07.bin", LoopbackServer::Ok("rubbish"), DigestOf("new")},
                            {"data07.bin", whole.substr(0, whole.size() - 1), DigestOf("new")},
                            {"data07.bin", "rubbish\r\n\r\n", DigestOf("new")},
                            {"data07_hs.bin", "", DigestOf("old")},
                            {"data07_hs.bin", LoopbackServer::Ok(""), ""},
                            {"data07_hs.bin", LoopbackServer::Ok(DigestOf("new").substr(0, 15)),
                             DigestOf("new").substr(0, 15)}})) {
    engine::WriteFile(game.mem_path + "data07_hs.bin", engine::AsBytes(DigestOf("old")));
    OfferWithDigest("data07", "new");
    Offer(file, reply);
    EXPECT_EQ(Run(coroutine_data_download(game)), download_end::kNetworkFailure) << reply;
    EXPECT_EQ(File("data07.bin"), "old");
    EXPECT_EQ(File("data07_hs.bin"), digest_left) << reply;
    EXPECT_FALSE(file == "data07.bin" &&
                 chk_md5(game.mem_path + "data07.bin", game.mem_path + "data07_hs.bin"));
  }
}

// A download's digest answer is kept as it came, and only its first 16 bytes count.
TEST_F(NetworkTest, ADigestAnswerWithMoreAfterTheDigestDownloads) {
  OfferWithDigest("data07", "new");
  Offer("data07_hs.bin", LoopbackServer::Ok(DigestOf("new") + "\n"));
  EXPECT_EQ(Run(coroutine_data_download(game)), download_end::kDone);
  EXPECT_EQ(File("data07.bin"), "new");
  EXPECT_EQ(File("data07_hs.bin"), DigestOf("new") + "\n");
  EXPECT_TRUE(chk_md5(game.mem_path + "data07.bin", game.mem_path + "data07_hs.bin"));
}

// A reply with no length that goes on and on is given up once it is longer than a bundle can be, or
// than a digest's answer, rather than held in memory to its end.
TEST_F(NetworkTest, AnEndlessReplyIsGivenUpPastWhatABundleCanBe) {
  const std::string endless =
      "HTTP/1.1 200 OK\r\n\r\n" + std::string(kLargestBundleBytes + (8 << 20), 'x');
  for (const char* file : {"data07_hs.bin", "data07.bin"}) {
    SCOPED_TRACE(file);
    OfferWithDigest("data07", "new");
    Offer(file, endless);
    const int64_t started = engine::FrameCount();
    EXPECT_EQ(Run(coroutine_data_download(game)), download_end::kNetworkFailure);
    EXPECT_LT(engine::FrameCount() - started, 60);  // before any time limit
    EXPECT_LE(game.www_load_size, kLargestBundleBytes);
    EXPECT_EQ(File("data07.bin"), "old");
  }
  for (const auto& bundle : std::filesystem::directory_iterator(CATHEDRION_DATA_DIR "/bundles"))
    EXPECT_LE(bundle.file_size(), kLargestBundleBytes) << bundle.path();
}

TEST_F(NetworkTest, ARefreshTakesOnlyAWholeDigestAndMendsACutOne) {
  const std::string cut = DigestOf("old").substr(0, 15);
  game.data_download_idx = 7;
  for (const std::string& reply :
       {LoopbackServer::Ok(cut), LoopbackServer::Ok(DigestOf("new") + "\n"), std::string()}) {
    Offer("data07_hs.bin", reply);
    EXPECT_EQ(Run(coroutine_data_chk(game)), download_end::kNetworkFailure);
    EXPECT_EQ(File("data07_hs.bin"), DigestOf("old"));
  }
  engine::WriteFile(game.mem_path + "data07_hs.bin", engine::AsBytes(DigestOf("old") + "!"));
  EXPECT_TRUE(chk_md5(game.mem_path + "data07.bin", game.mem_path + "data07_hs.bin"));
  engine::WriteFile(game.mem_path + "data07_hs.bin", engine::AsBytes(cut));
  EXPECT_FALSE(chk_md5(game.mem_path + "data07.bin", game.mem_path + "data07_hs.bin"));
  OfferWithDigest("data07", "old");
  EXPECT_EQ(Run(coroutine_data_chk(game)), download_end::kDone);
  EXPECT_EQ(File("data07_hs.bin"), DigestOf("old"));
}

// Only the first 16 bytes of a digest file count. A huge one is read no further than a digest
// goes, and the next refresh cuts it back to a digest.
TEST_F(NetworkTest, AHugeDigestFileIsReadOnlyAsFarAsADigestGoes) {
  const std::string digest = game.mem_path + "data07_hs.bin";
  ASSERT_EQ(truncate(digest.c_str(), int64_t{1} << 30), 0);
  int64_t read_before = BytesReadSoFar();
  ASSERT_GE(read_before, 0);
  EXPECT_TRUE(chk_md5(game.mem_path + "data07.bin", digest));
  EXPECT_LT(BytesReadSoFar() - read_before, 1 << 20);

  game.data_download_idx = 7;
  Offer("data07_hs.bin", LoopbackServer::Ok(DigestOf("old")));
  read_before = BytesReadSoFar();
  EXPECT_EQ(Run(coroutine_data_chk(game)), download_end::kDone);
  EXPECT_LT(BytesReadSoFar() - read_before, 1 << 20);
  EXPECT_EQ(File("data07_hs.bin"), DigestOf("old"));
  EXPECT_TRUE(chk_md5(game.mem_path + "data07.bin", digest));
}

TEST_F(NetworkTest, PartsAreJoinedOnlyWhenAllHaveCome) {
  game.sub_download_file_tbl[7] = game.data_download_sub_max[7] = 2;
  game.data_download_sub_tbl[7] = {0, 1};
  OfferWithDigest("data07", "onetwo");
  OfferWithDigest("X00data07", "one");
  OfferWithDigest("X01data07", "two");
  for (int16_t& fetched = game.data_download_sub_idx[7]; fetched < 2; ++fetched) {
    engine::WriteFile(game.mem_path + "data07.bin", engine::AsBytes("old"));
    EXPECT_EQ(sub_download_file_make(game, game.mem_path, 7), -1);
    EXPECT_FALSE(engine::PathExists(game.mem_path + "data07.bin"));
    EXPECT_EQ(Run(coroutine_data_download(game)), download_end::kDone);
  }
  EXPECT_EQ(get_all_data_download_max(game), 2);
  EXPECT_EQ(get_all_data_download_idx(game, 1), 1);
  EXPECT_EQ(sub_download_file_make(game, game.mem_path, 7), 0);
  EXPECT_EQ(File("data07.bin"), "onetwo");
  EXPECT_FALSE(engine::PathExists(game.mem_path + "data07.bin.tmp"));

  // Whole parts are joined even when they make a file that fails its digest.
  engine::WriteFile(game.mem_path + "X01data07.bin", engine::AsBytes("TWO"));
  EXPECT_EQ(sub_download_file_make(game, game.mem_path, 7), 0);
  EXPECT_EQ(File("data07.bin"), "oneTWO");
  EXPECT_FALSE(chk_md5(game.mem_path + "data07.bin", game.mem_path + "data07_hs.bin"));
}

// The whole file's digest of a bundle in parts is given up as soon as any other digest would be,
// rather than held for a server that never answers.
TEST_F(NetworkTest, ABundleInPartsGivesUpOnASilentWholeDigest) {
  game.sub_download_file_tbl[7] = game.data_download_sub_max[7] = 2;
  game.data_download_sub_tbl[7] = {0, 1};
  OfferWithDigest("X00data07", "one");
  Offer("data07_hs.bin", "");
  engine::Task task = coroutine_data_download(game);
  EXPECT_GE(FramesUntil([&] { return task.Step(); }, 11 * 60), 10 * 60);
  EXPECT_EQ(game.data_download_end_flg, download_end::kNetworkFailure);
  EXPECT_EQ(File("data07_hs.bin"), DigestOf("old"));
  EXPECT_THAT(server_.requests(), ElementsAre("/apk_files/QR04270000/data07_hs.bin"));
}

TEST_F(NetworkTest, ADigestCheckNeedsBothFilesAndAWholeDigest) {
  const std::string data = game.mem_path + "data07.bin";
  const std::string digest = game.mem_path + "data07_hs.bin";
  EXPECT_TRUE(chk_md5(data, digest));
  EXPECT_FALSE(chk_md5(data, game.mem_path + "data08_hs.bin"));
  EXPECT_FALSE(chk_md5(game.mem_path + "data08.bin", digest));
  engine::WriteFile(digest, engine::AsBytes(""));
  EXPECT_FALSE(chk_md5(data, digest));
}

// Each part of a bundle counts as a download of its own.
TEST_F(NetworkTest, ThePartsOfABundleCountAsDownloads) {
  game.data_download_tbl = {7, 9};
  game.data_download_max = 2;
  game.sub_download_file_tbl[7] = game.data_download_sub_max[7] = 3;
  game.data_download_sub_idx[7] = 1;
  game.data_download_idx = 0;
  EXPECT_EQ(get_all_data_download_max(game), 4);
  EXPECT_EQ(get_all_data_download_idx(game, 0), 1);
  EXPECT_EQ(get_all_data_download_idx(game, 1), 1);
  game.data_download_sub_idx[7] = 3;
  EXPECT_EQ(get_all_data_download_idx(game, 0), 3);
  EXPECT_EQ(get_all_data_download_idx(game, 1), 2);
  game.data_download_idx = 1;
  EXPECT_EQ(get_all_data_download_idx(game, 1), 4);
}

// Every try follows the failed one by a second; a failed fetch stays failed, with its end code,
// and is not tried again.
TEST_F(NetworkTest, TheVersionFileIsTriedFourTimesAndThenRead) {
  std::vector<int64_t> tried_at, failed_at;
  const auto fetch = [&] {
    tried_at.clear();
    failed_at.clear();
    file_down_init(game);
    file_down_set(game, "version.txt");
    FetchState state = FetchState::kRunning;
    for (int frame = 0; frame < 600 && state == FetchState::kRunning; ++frame) {
      if (std::exchange(game.coroutine_make_flg, task_request::kNone) ==
          task_request::kVersionDownload) {
        tried_at.push_back(engine::FrameCount());
        Run(coroutine_ver_download(game));
        failed_at.push_back(engine::FrameCount());
      }
      engine_.Step();
      state = file_down_get_state(game);
    }
    return state;
  };
  EXPECT_EQ(fetch(), FetchState::kFailed);
  EXPECT_EQ(server_.requests().size(), 4u);
  ASSERT_EQ(tried_at.size(), 4u);
  for (size_t i = 1; i < tried_at.size(); ++i) EXPECT_EQ(tried_at[i] - failed_at[i - 1], 61) << i;
  EXPECT_EQ(game.data_download_end_flg, download_end::kNetworkFailure);
  engine_.Step();
  EXPECT_EQ(file_down_get_state(game), FetchState::kFailed);
  EXPECT_EQ(game.coroutine_make_flg, task_request::kNone);

  Offer("version.txt",
        LoopbackServer::Ok(
            "[START]\r\n=7\r\nVER=１，２,3\r\nA = 1 0\nno label\nX=5,\nY=,5,99999999999,x\n[END]"));
  ASSERT_EQ(fetch(), FetchState::kDone);
  ver_text_chk(game, game.gameLibWork.download_text);
  EXPECT_EQ(game.ver_data[0].label, u"VER");  // a line with no label fills no record
  const auto values = [&](std::u16string_view label) {
    const VersionData* line = get_VersionData(game, label);
    return line ? std::vector(line->value.begin(), line->value.begin() + line->value_cnt)
                : std::vector{-1};
  };
  EXPECT_THAT(values(u"VER"), ElementsAre(1, 2, 3));
  EXPECT_THAT(values(u"A"), ElementsAre(10));
  EXPECT_THAT(values(u"X"), ElementsAre(5));
  EXPECT_THAT(values(u"Y"), ElementsAre(0, 5, 0, 0));
  EXPECT_THAT(values(u"Z"), ElementsAre(-1));
}

// The pause before a failed fetch is tried again is a second of frames, not a held frame.
TEST_F(NetworkTest, AFailedVersionFetchIsTriedAgainASecondLaterWithoutHoldingTheFrame) {
  file_down_init(game);
  file_down_set(game, "version.txt");
  game.coroutine_make_flg = task_request::kNone;
  ASSERT_EQ(Run(coroutine_ver_download(game)), download_end::kNetworkFailure);
  const int64_t failed_at = engine::UptimeMilliseconds();
  int frames = 0;
  while (file_down_get_state(game) == FetchState::kRunning &&
         game.coroutine_make_flg == task_request::kNone && frames < 120) {
    EXPECT_NEAR(engine::UptimeMilliseconds() - failed_at, frames * 1000 / 60, 1);
    engine_.Step();
    ++frames;
  }
  EXPECT_EQ(frames, 60);
  EXPECT_EQ(game.coroutine_make_flg, task_request::kVersionDownload);
  EXPECT_EQ(game.data_download_retry_cnt, 1);
  EXPECT_EQ(game.data_download_end_flg, download_end::kRunning);
}

// The frame that finds the deadline passed only marks the time-out; the next one ends the fetch.
TEST_F(NetworkTest, AStalledVersionFetchEndsTheFrameAfterItsDeadline) {
  Offer("version.txt", "");
  game.gameLibWork.download_file_name = "version.txt";
  game.data_download_end_flg = download_end::kRunning;
  engine::Task task = coroutine_ver_download(game);
  int frame = 0, overdue_at = -1;
  for (;; ++frame) {
    const bool done = task.Step();
    if (overdue_at < 0 && IsDownloadOverdue(game)) overdue_at = frame;
    if (done) break;
    engine_.Step();
  }
  EXPECT_GT(overdue_at, 0);
  EXPECT_EQ(frame, overdue_at + 1);
  EXPECT_EQ(game.data_download_end_flg, download_end::kNetworkFailure);
}

TEST_F(NetworkTest, AMalformedVersionFileIsSurvived) {
  std::u16string text = u"[START]\n";
  for (int line = 0; line < 40; ++line) text += u"L=" + std::u16string(100, u',') + u"\xD800=\n";
  ver_text_chk(game, text);
  EXPECT_FALSE(get_VersionData(game, u"L"));
  ver_text_chk(game, text + u"[END]");
  EXPECT_EQ(game.ver_data.back().value_cnt, 16);
}

TEST_F(NetworkTest, TheTrustedTimeIsTheServicesOrElseCarriedByTheUpTime) {
  game.model_name = "A B";
  game.ver_str2 = u"100g";
  const int64_t suspended_at = engine::UnixMilliseconds();
  for (const char* reply : {"", "2024-13-01 08:30", "<html>not a date</html>"}) {
    suspendTimeSave(game);
    engine::Sleep(5000);
    Offer("get_date.php", LoopbackServer::Ok(reply));
    ResetTrustedTime();
    EXPECT_EQ(game.keepSuspendUtcTime, suspended_at);
    EXPECT_NEAR(game.keepUtcTime, engine::UnixMilliseconds(), 1);
  }
  Offer("get_date.php", LoopbackServer::Ok("2024-01-01 08:30:59"));
  ResetTrustedTime();
  EXPECT_EQ(engine::ToDateTime(game.keepUtcTime), (engine::DateTime{2023, 12, 31, 23, 30}));
  EXPECT_FALSE(game.keepSuspendUtcTimeSaveFlg);
  EXPECT_EQ(server_.requests().back(),
            "/link/get_date.php?pname=morquel&lang=ja&device=A%20B&dbg=0&ver=100g");
}

// Only a whole answer of the date service starts a new day; the device's clock never does.
TEST_F(NetworkTest, TheDailyResetTakesTheServicesDateOnly) {
  auto& save = game.gameLibWork.sys_save;
  bdat_set(save, sys::kDailyResetDate + 1, 2020, 2);
  save[sys::kDailyResetDate + 3] = 1;
  save[sys::kDailyResetDate + 4] = 1;
  for (const char* reply : {"", "2020-01-02 00:0", "2020-01-01 23:59"}) {
    save[sys::kRouletteSpins] = 0;
    Offer("get_date.php", LoopbackServer::Ok(reply));
    CheckDailyBonus();
    EXPECT_EQ(game.reward_daily_bonus_err, std::string_view(reply).size() < 16) << reply;
    EXPECT_EQ(save[sys::kRouletteSpins], 0) << reply;
    EXPECT_EQ(save[sys::kDailyResetDate + 4], 1) << reply;
  }
  Offer("get_date.php", LoopbackServer::Ok("2020-01-02 00:05 and more" + std::string(5000, '.')));
  CheckDailyBonus();
  EXPECT_FALSE(game.reward_daily_bonus_err);
  EXPECT_EQ(save[sys::kRouletteSpins], 3);
  EXPECT_EQ(save[sys::kDailyResetDate + 4], 2);
  EXPECT_EQ(engine::ToDateTime(getUtcTime(game)).day, 1);  // 15:05 in UTC
}

// Neither the title's daily check nor a resume waits in a frame for the date service: each asks,
// and takes the answer in a later frame, or gives up after 3 s (180 frames) of the game's clock.
// A host that never answers, sends its head and stops, drips its bytes or answers too late changes
// nothing but the failure mark, and the trusted time falls back on the up-time.
TEST(DateService, IsAnsweredAcrossFramesWithinItsTimeLimit) {
  using Clock = std::chrono::steady_clock;
  const struct {
    const char* name;
    std::string reply;
    LoopbackServer::Pace pace;
  } hosts[] = {
      {"never answers", "", {}},
      {"sends its head and stops", "HTTP/1.1 200 OK\r\nContent-Length: 16\r\n\r\n", {}},
      {"drips a byte a second", LoopbackServer::Ok("2024-01-01 08:30"), {0, 1000}},
      {"answers after 8 s", LoopbackServer::Ok("2024-01-01 08:30"), {8000, 0}},
  };
  for (const auto& host : hosts) {
    SCOPED_TRACE(host.name);
    LoopbackServer server([&](const std::string&) { return host.reply; }, host.pace);
    TestEngine engine({}, {.date_host = server.host()});
    const auto owned_game = std::make_unique<gameSystem>();
    gameSystem& game = *owned_game;
    auto& save = game.gameLibWork.sys_save;
    Clock::duration longest{};
    // Each call is one frame's work, timed; the frames between them take none.
    const auto frame = [&](const std::function<bool()>& work) {
      const auto started = Clock::now();
      const bool ended = work();
      longest = std::max(longest, Clock::now() - started);
      if (!ended) engine.Step();
      return ended;
    };
    const auto frames_until = [&](const std::function<bool()>& step) {
      int frames = 0;
      while (frames < 600 && !frame(step)) ++frames;
      return frames;
    };

    frame([&] { return reward_daily_bonus_chk(game), false; });
    const int checking = frames_until([&] { return StepDailyBonusCheck(game); });
    EXPECT_GE(checking, 179);
    EXPECT_LE(checking, 181);
    EXPECT_TRUE(game.reward_daily_bonus_err);
    EXPECT_EQ(save[sys::kRouletteSpins], 0);

    suspendTimeSave(game);
    const int64_t suspended_at = game.keepSuspendUtcTime;
    engine::Sleep(5000);
    frame([&] { return keepUtcTimeReset(game), false; });
    const int resuming = frames_until([&] { return StepUtcTimeReset(game); });
    EXPECT_GE(resuming, 179);
    EXPECT_LE(resuming, 181);
    EXPECT_TRUE(game.keepSuspendUtcTimeSaveFlg);
    EXPECT_EQ(game.keepSuspendUtcTime, suspended_at);
    EXPECT_NEAR(game.keepUtcTime, engine::UnixMilliseconds(), 1);
    EXPECT_NEAR(getUtcTime(game), engine::UnixMilliseconds(), 1);
    EXPECT_LT(longest, std::chrono::milliseconds(100));
  }
}

// An answer that came before a suspension is taken after the resume, paired with the moment that
// it was asked: the trusted time is the host's of then, and all the time since, the suspension's
// hour too.
TEST_F(NetworkTest, ADateAwaitedAcrossASuspensionKeepsTheMomentOfAsking) {
  constexpr int kHour = 3'600'000;
  const int64_t host_time = engine::ToUnixMilliseconds({2023, 12, 31, 23, 30});
  Offer("get_date.php", LoopbackServer::Ok("2024-01-01 08:30"));
  const int64_t asked_at = engine::UnixMilliseconds();
  reward_daily_bonus_chk(game);
  engine_.Step();
  // It arrives while the game is paused; the resume's own question then hears nothing.
  ASSERT_TRUE(game.daily_date_question.request->Wait());
  suspendTimeSave(game);
  engine::Sleep(kHour);
  Offer("get_date.php", "");
  ResetTrustedTime();
  EXPECT_TRUE(game.keepSuspendUtcTimeSaveFlg);

  EXPECT_EQ(FramesUntil([&] { return StepDailyBonusCheck(game); }), 0);
  EXPECT_FALSE(game.reward_daily_bonus_err);
  EXPECT_EQ(game.gameLibWork.sys_save[sys::kRouletteSpins], 3);
  EXPECT_EQ(getUtcTime(game), host_time + engine::UnixMilliseconds() - asked_at);
  EXPECT_GT(engine::UnixMilliseconds() - asked_at, kHour);
}

// An answer that comes in a later frame is taken there, by each that asked.
TEST_F(NetworkTest, ADateAnsweredInALaterFrameIsTaken) {
  auto& save = game.gameLibWork.sys_save;
  Offer("get_date.php", LoopbackServer::Ok("2024-01-01 08:30"));
  game.reward_daily_bonus_err = true;
  CheckDailyBonus();
  EXPECT_FALSE(game.reward_daily_bonus_err);
  EXPECT_EQ(save[sys::kRouletteSpins], 3);
  EXPECT_EQ(engine::ToDateTime(getUtcTime(game)).hour, 23);

  suspendTimeSave(game);
  ResetTrustedTime();
  EXPECT_EQ(engine::ToDateTime(game.keepUtcTime), (engine::DateTime{2023, 12, 31, 23, 30}));
  EXPECT_FALSE(game.keepSuspendUtcTimeSaveFlg);
  EXPECT_EQ(server_.requests().size(), 2u);
}

TEST_F(NetworkTest, TheDevelopersTransferWritesWhatArrives) {
  Offer("netsave.rb", LoopbackServer::Ok("script"));
  EXPECT_EQ(trans_data_load_all(game.mem_path, "Q", 3, 4), 3);
  EXPECT_EQ(File("mstr_004.bin"), "script");
  EXPECT_EQ(server_.requests().front(),
            "/qxv/netsave.rb?GAME=SCR_Q30&ID=9999&MODE=LOAD&MACHINE=COMMON");
}

// A save longer than the room asked for is cut there, even past the largest script.
TEST_F(NetworkTest, TheDevelopersSaveIsCutAtTheLengthAsked) {
  Offer("netsave.rb", LoopbackServer::Ok("ab" + std::string(10'485'760, 'c')));
  std::vector<uint8_t> data(8, '-');
  EXPECT_EQ(net_data_load_fname("SCR_Q", 5, data, 6), 6);
  EXPECT_EQ(std::string(data.begin(), data.end()), "abcccc--");
  EXPECT_EQ(server_.requests().back(),
            "/qxv/netsave.rb?GAME=SCR_Q50&ID=9999&MODE=LOAD&MACHINE=COMMON");
}

// Emptying the lines leaves their values, which only the count made visible.
TEST_F(NetworkTest, EmptiedVersionLinesKeepTheirValuesUnseen) {
  ver_text_chk(game, u"[START]\nA=1,2,3\nB=4\n[END]");
  version_data_clear(game);
  for (const VersionData& line : game.ver_data) {
    EXPECT_EQ(line.value_cnt, 0);
    EXPECT_EQ(line.label, u"");
  }
  EXPECT_THAT(std::span(game.ver_data[0].value).first(3), ElementsAre(1, 2, 3));
  EXPECT_EQ(game.ver_data[1].value[0], 4);
  EXPECT_FALSE(get_VersionData(game, u"A"));
  EXPECT_THAT(VersionData().value, Each(0));
}

TEST_F(NetworkTest, TheNetworkIsAskedAnewOnlyInModeZero) {
  game.network_act = false;
  EXPECT_FALSE(network_act_chk(game, 1));
  EXPECT_TRUE(network_act_chk(game, 0));
  EXPECT_TRUE(game.network_act);
  game.network_act = false;
  EXPECT_FALSE(network_act_chk(game, 2));
}

}  // namespace
}  // namespace cathedrion
