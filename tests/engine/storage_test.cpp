/*
 * Exercises files, bundles, HTTP requests and the clock against the real file system and a
 * loopback socket. Each file test puts an obstacle in the way of a write, then reads back both the
 * target and whatever a wrong write would have touched. Bundles are built with libzip and damaged
 * by hand. Request tests talk to a one-connection server running on its own thread, whose reply
 * decides whether the request may succeed.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "engine/system/clock.h"
#include "engine/system/files.h"
#include "engine/system/http.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using StorageTest = cathedrion::EngineTest;

// Answers one request with `reply`, and keeps the line open until the client hangs up.
class OneReplyServer {
 public:
  // The port is left at zero, so the system picks a free one and getsockname reads it back for the
  // URL. Each of the three calls returns 0 on success, hence the sum compared with 0. The socket
  // listens before the thread starts, so a client may connect before accept is reached.
  explicit OneReplyServer(std::string reply) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener_, generic, size) + listen(listener_, 1) +
                  getsockname(listener_, generic, &size),
              0);
    url_ = Format("http://127.0.0.1:{0}/file", ntohs(address.sin_port));
    thread_ = std::thread([this, reply] {
      const int client = accept(listener_, nullptr, nullptr);
      std::array<char, 4096> request;
      // After the reply the next recv blocks until the client closes. A reply shorter than its
      // Content-Length thus leaves the client waiting for its own timeout instead of seeing a
      // closed connection.
      while (recv(client, request.data(), request.size(), 0) > 0)
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(client);
    });
  }
  // Shutting the listener down wakes an accept that no client has reached, so the join can end.
  // The descriptor is closed only after the join, because the thread still uses it.
  ~OneReplyServer() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  const std::string& url() const { return url_; }

 private:
  int listener_;
  std::string url_;
  std::thread thread_;
};

TEST_F(StorageTest, AFailedWriteLeavesTheOldFile) {
  const std::string path = DataDirectory() + "/record";
  ASSERT_TRUE(WriteFile(path, AsBytes("a long one")));
  // The second text is shorter than the first, so bytes left over from the longer one would show
  // in the last comparison.
  ASSERT_TRUE(WriteFile(path, AsBytes("old")));
  // A folder at the draft's name makes the next write fail before it can touch the record.
  ASSERT_TRUE(MakeDirectories(path + ".tmp"));
  EXPECT_FALSE(WriteFile(path, AsBytes("new")));
  EXPECT_EQ(AsText(*ReadFile(path)), "old");
  EXPECT_FALSE(ReadFile(DataDirectory()));
}

// Whatever stands at the draft's name is a leftover: a pipe there holds up no write, and a link
// there leads the write nowhere else.
TEST_F(StorageTest, AWriteNeitherWaitsOnAPipeNorFollowsALink) {
  const std::string path = DataDirectory() + "/record";
  const std::string draft = path + ".tmp";
  ASSERT_EQ(mkfifo(draft.c_str(), 0644), 0);
  // Opening a pipe for writing can block until somebody reads it, so the write runs on a thread of
  // its own and gets five seconds.
  auto written = std::async(std::launch::async, [&] { return WriteFile(path, AsBytes("new")); });
  if (written.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    ADD_FAILURE() << "the write waits for a reader of the pipe";
    const int reader = open(draft.c_str(), O_RDONLY | O_NONBLOCK);  // which lets it go on
    written.wait();
    close(reader);
  }
  EXPECT_TRUE(written.get());
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(AsText(ReadFile(path).value_or(Bytes{})), "new");

  const std::string elsewhere = DataDirectory() + "/elsewhere";
  ASSERT_TRUE(WriteFile(elsewhere, AsBytes("kept")));
  // The first write has used up the draft's name, so a link can be put there; following it would
  // overwrite "kept".
  std::filesystem::create_symlink(elsewhere, draft);
  EXPECT_TRUE(WriteFile(path, AsBytes("newer")));
  EXPECT_EQ(AsText(*ReadFile(elsewhere)), "kept");
  EXPECT_FALSE(std::filesystem::is_symlink(path));
  EXPECT_EQ(AsText(ReadFile(path).value_or(Bytes{})), "newer");
  EXPECT_FALSE(PathExists(draft));
}

// A write over the start of a file writes a plain file only: neither a link, which would lead it
// elsewhere, nor a pipe, which would hold it up, nor a folder.
TEST_F(StorageTest, AWriteInPlaceTakesOnlyAPlainFile) {
  const std::string path = DataDirectory() + "/setting";
  const std::string elsewhere = DataDirectory() + "/elsewhere";
  ASSERT_TRUE(WriteFile(elsewhere, AsBytes("keep me")));
  for (const auto& [name, make] :
       std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"link", [&] { std::filesystem::create_symlink(elsewhere, path); }},
           {"link to nothing",
            [&] { std::filesystem::create_symlink(DataDirectory() + "/nothing", path); }},
           {"pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
           {"folder", [&] { std::filesystem::create_directory(path); }}}) {
    SCOPED_TRACE(name);
    make();
    auto written =
        std::async(std::launch::async, [&] { return WriteFileStart(path, AsBytes("x")); });
    ASSERT_EQ(written.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(written.get());
    EXPECT_EQ(AsText(*ReadFile(elsewhere)), "keep me");
    // Opening a dangling link with leave to create would make its target, so the target must still
    // be absent.
    EXPECT_FALSE(PathExists(DataDirectory() + "/nothing"));
    // This removes the link itself and not its target, and frees the name for the next kind and
    // for the plain write at the end.
    std::filesystem::remove(path);
  }
  EXPECT_TRUE(WriteFileStart(path, AsBytes("x")));
  EXPECT_TRUE(IsPlainFile(path));
}

TEST_F(StorageTest, BundlesAreCheckedAndMissingAssetsCounted) {
  const std::string path = DataDirectory() + "/data.bin";
  constexpr std::string_view kContent = "the content";
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  // The last argument of zip_source_buffer leaves the buffer to the caller. It must live until
  // zip_close, which does the writing.
  const zip_int64_t entry = zip_file_add(
      zip, "set_001.bin", zip_source_buffer(zip, kContent.data(), kContent.size(), 0), 0);
  // Stored without compression, the content stands in the archive byte for byte, and the search
  // below can find it.
  zip_set_file_compression(zip, entry, ZIP_CM_STORE, 0);
  ASSERT_EQ(zip_close(zip), 0);
  EXPECT_EQ(AsText(*Bundle::Open(path)->LoadBytes("set_001")), kContent);

  Bytes damaged = *ReadFile(path);
  // One flipped bit no longer agrees with the checksum that the archive keeps for the entry.
  damaged[AsText(damaged).find(kContent)] ^= 1;
  WriteFile(path, damaged);
  EXPECT_FALSE(Bundle::Open(path)->LoadBytes("set_001"));
  EXPECT_FALSE(Bundle::Open(path + "x"));

  EXPECT_FALSE(LoadTexture("nothing", Need::kOptional));
  EXPECT_FALSE(LoadAudioClip("../resources/jin_01"));
  // The optional texture is not listed, and the order is not that of the failures: set_001 failed
  // first but comes second.
  EXPECT_THAT(engine_->missing_assets(), ElementsAre("../resources/jin_01", "set_001"));
}

TEST_F(StorageTest, RequestsSucceedOnlyWithinTheirLimits) {
  struct Case {
    std::string reply;
    bool succeeds;
  };
  for (const Case& each :
       {Case{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", true},
        Case{"HTTP/1.1 404 No\r\nContent-Length: 5\r\n\r\nhello", false},
        Case{"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ntoo long!", false},
        Case{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhe", false},
        Case{"HTTP/1.1 302 Go\r\nLocation: file:///dev/null\r\nContent-Length: 0\r\n\r\n", false},
        Case{"rubbish\r\n\r\n", false}}) {
    const OneReplyServer server(each.reply);
    HttpRequest request(server.url(),
                        {.timeout_milliseconds = each.succeeds ? 10000 : 300, .max_bytes = 8});
    EXPECT_EQ(request.Wait(), each.succeeds) << each.reply << request.error();
    EXPECT_EQ(request.progress() == 1 && !request.failed(), each.succeeds);
  }
}

TEST_F(StorageTest, WithNoHostTheDateComesFromTheClock) {
  // 90 frames are 1.5 s and the sleep adds 0.5 s, which gives the two seconds past noon in the
  // answer.
  Step(90);
  Sleep(500);
  HttpRequest request(DateHost() + "/link/get_date.php?lang=ja");
  ASSERT_TRUE(request.Wait());
  EXPECT_EQ(AsText(request.body()), "2026/01/01 12:00:02");
  EXPECT_EQ(ToUnixMilliseconds(LocalNow()), UnixMilliseconds() + kJapanOffsetMilliseconds);
  EXPECT_FALSE(IsValid({2026, 2, 29}));
}

}  // namespace
}  // namespace engine
