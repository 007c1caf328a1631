#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace engine {

// The scheme and host of each service, with no trailing slash. Where none is set these name the
// engine's own stand-ins, so callers need no second path: one answers a download from the
// installed bundles by the last part of its address, and one answers with the time in Japan, as
// "YYYY/MM/DD hh:mm:ss".
const std::string& DownloadHost();
const std::string& DateHost();
// The developers' save service has no stand-in: empty where none is set.
const std::string& ServiceHost();

// `text` made safe as one value of a query.
std::string UrlEncode(std::string_view text);

// A request that passes either limit fails, unless it asks to keep the head of a longer reply.
struct HttpLimits {
  int timeout_milliseconds = 10 * 60 * 1000;
  int64_t max_bytes = 256 << 20;
  bool keep_head = false;  // a longer reply ends as a success with its first max_bytes
};

// An HTTP or HTTPS GET that runs beside the frames. Destroying it cancels it.
class HttpRequest {
 public:
  explicit HttpRequest(const std::string& url, HttpLimits limits = {});
  ~HttpRequest();

  // Moves the transfer on without blocking; true once it has succeeded or failed.
  bool Poll();
  // Blocks until it has succeeded (true) or failed.
  bool Wait();

  // A status other than 2xx is a failure too.
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // From 0 to 1.
  float progress() const { return progress_; }
  // What has arrived so far.
  const Bytes& body() const { return body_; }

 private:
  struct Transfer;

  void AnswerLocally(const std::string& url);
  void Finish(std::string error);

  HttpLimits limits_;
  std::unique_ptr<Transfer> transfer_;
  Bytes body_;
  std::string error_;
  float progress_ = 0;
};

}  // namespace engine
