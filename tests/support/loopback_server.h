#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cathedrion {

// A web server on this machine, which takes one connection at a time.
class LoopbackServer {
 public:
  // Makes the bytes to send for a path. The line then stays open, so too few of them is a stall.
  using Handler = std::function<std::string(const std::string& path)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();

  // A whole, successful reply.
  static std::string Ok(std::string_view body);

  const std::string& host() const { return host_; }
  // The paths asked for so far.
  std::vector<std::string> requests() const;

 private:
  void Serve(int client);

  Handler handler_;
  int listener_;
  std::string host_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace cathedrion
