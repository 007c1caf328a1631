#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace cathedrion {

// A web server on this machine, which takes one connection at a time.
class LoopbackServer {
 public:
  // Makes the bytes to send for a path. The line then stays open, so too few of them is a stall.
  using Handler = std::function<std::string(const std::string& path)>;

  // How slowly the bytes go out: the first after `first_byte_milliseconds`, and each of the others
  // `between_bytes_milliseconds` after the one before. All at once by default.
  struct Pace {
    int first_byte_milliseconds = 0;
    int between_bytes_milliseconds = 0;
  };

  explicit LoopbackServer(Handler handler) : LoopbackServer(std::move(handler), Pace{}) {}
  LoopbackServer(Handler handler, Pace pace);
  ~LoopbackServer();

  // A whole, successful reply.
  static std::string Ok(std::string_view body);

  const std::string& host() const { return host_; }
  // The paths asked for so far.
  std::vector<std::string> requests() const;

 private:
  void Serve(int client);
  void Send(int client, const std::string& reply);
  // Answers false, at once, when the server is being closed.
  bool Pause(int milliseconds);

  Handler handler_;
  Pace pace_;
  std::atomic<bool> closing_ = false;
  int listener_;
  std::string host_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace cathedrion
