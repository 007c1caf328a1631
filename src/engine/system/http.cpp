/*
 * Runs one HTTP GET per request on libcurl's multi interface, driven by Poll from the caller's
 * thread. The constructor either answers a built-in address at once or sets up a Transfer; each
 * Poll then moves it on, with Receive adding bytes to body_, until Finish stores the outcome. A
 * null transfer_ is the sign that a request is over, for success and failure alike. The error text
 * tells the two apart: empty means success.
 */
#include "engine/system/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/runtime.h"
#include "engine/system/clock.h"
#include "engine/system/files.h"

namespace engine {
namespace {

const std::string kInstalledHost = "builtin://installed";
const std::string kClockHost = "builtin://clock";
constexpr long kMaxRedirects = 5;
constexpr int kWaitSliceMilliseconds = 50;

// The local static runs curl's global set-up once, at the first request that needs the network.
void StartCurlOnce() {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
}

// Adds the nine hours before the conversion, which itself applies no zone.
Bytes JapanTimeReply() {
  const DateTime now = ToDateTime(UnixMilliseconds() + kJapanOffsetMilliseconds);
  const std::string text = fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", now.year, now.month,
                                       now.day, now.hour, now.minute, now.second);
  return {text.begin(), text.end()};
}

}  // namespace

const std::string& DownloadHost() {
  const std::string& host = TheRuntime().settings.download_host;
  return host.empty() ? kInstalledHost : host;
}

const std::string& DateHost() {
  const std::string& host = TheRuntime().settings.date_host;
  return host.empty() ? kClockHost : host;
}

const std::string& ServiceHost() { return TheRuntime().settings.service_host; }

std::string UrlEncode(std::string_view text) {
  // curl takes a length of 0 to mean "measure the string", which a string_view need not allow as
  // it may lack a closing zero.
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

// Owns the two curl handles of a running request. Destroying it midway drops the connection, which
// is how a request is cancelled.
struct HttpRequest::Transfer {
  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle must leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  // Taking fewer bytes than were offered ends the transfer with an error.
  static size_t Receive(char* data, size_t, size_t count, void* context) {
    auto& request = *static_cast<HttpRequest*>(context);
    // With a limit of 100 and 90 bytes held, room is 10. A piece of 10 still fits, while one of 30
    // is refused, or with keep_head gives its first 10 bytes and sets `cut`.
    const int64_t room = request.limits_.max_bytes - std::ssize(request.body_);
    if (static_cast<int64_t>(count) <= room) {
      request.body_.insert(request.body_.end(), data, data + count);
      return count;
    }
    if (request.limits_.keep_head) {
      request.body_.insert(request.body_.end(), data, data + std::max<int64_t>(room, 0));
      request.transfer_->cut = true;
    }
    return 0;
  }

  // Empty for a success.
  std::string Outcome(CURLcode code) const {
    // A refused piece shows up as a write error in both cases, and `cut` tells a kept head from a
    // reply that is too long. A kept head still goes on to the status check, so a long 404 page
    // remains a failure.
    if (code == CURLE_WRITE_ERROR && !cut) return "the reply is too long";
    if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && cut)) return curl_easy_strerror(code);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
  }

  CURLM* multi = curl_multi_init();
  CURL* easy = curl_easy_init();
  bool cut = false;  // the reply was longer than the limit, and its head was kept
};

HttpRequest::HttpRequest(const std::string& url, HttpLimits limits) : limits_(limits) {
  if (url.starts_with(kInstalledHost) || url.starts_with(kClockHost)) {
    AnswerLocally(url);
    return;
  }

  StartCurlOnce();
  transfer_ = std::make_unique<Transfer>();
  CURL* easy = transfer_->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that began on https cannot be redirected to plain http.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                   url.starts_with("http:") ? "http,https" : "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // A name look-up that hangs must not hold up the frame in which the request is given up.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  // At least 1, because curl reads 0 as no time limit.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                   static_cast<long>(std::max(limits.timeout_milliseconds, 1)));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  // curl keeps this address for Receive, so the request must stay where it is while the transfer
  // runs.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  if (curl_multi_add_handle(transfer_->multi, easy) != CURLM_OK) Finish("cannot start a transfer");
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::AnswerLocally(const std::string& url) {
  const std::string file = url.substr(url.rfind('/') + 1);
  std::optional<Bytes> reply =
      url.starts_with(kClockHost)
          ? JapanTimeReply()
          : ReadFile(TheRuntime().settings.install_directory + "/bundles/" + file);
  if (!reply) return Finish(LastFileError());
  if (std::ssize(*reply) > limits_.max_bytes) {
    if (!limits_.keep_head) return Finish("the reply is too long");
    reply->resize(static_cast<size_t>(limits_.max_bytes));
  }
  body_ = std::move(*reply);
  Finish("");
}

// Frees the transfer, so the outcome has to be worked out before this is called. Progress stays
// where it was on a failure.
void HttpRequest::Finish(std::string error) {
  error_ = std::move(error);
  if (!failed()) progress_ = 1;
  transfer_.reset();
}

bool HttpRequest::Poll() {
  if (!transfer_) return true;
  TheRuntime().backend->WaitForNetwork();

  int running = 0;
  if (const CURLMcode code = curl_multi_perform(transfer_->multi, &running); code != CURLM_OK) {
    Finish(curl_multi_strerror(code));
    return true;
  }
  curl_off_t total = 0;
  curl_easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // Without a stated length the total is not positive, and progress stays at 0 until the end. With
  // 25 of 100 bytes it is 0.25.
  if (total > 0) progress_ = Clamp01(static_cast<float>(body_.size()) / static_cast<float>(total));

  int queued = 0;
  // The multi handle holds a single transfer, so one message is all there is to look for.
  const CURLMsg* message = curl_multi_info_read(transfer_->multi, &queued);
  if (message && message->msg == CURLMSG_DONE) Finish(transfer_->Outcome(message->data.result));
  return !transfer_;
}

// Between polls it sleeps until the connection has something to do, for 50 ms at most. transfer_
// is still there in the loop's body, because Poll has just returned false.
bool HttpRequest::Wait() {
  while (!Poll()) curl_multi_poll(transfer_->multi, nullptr, 0, kWaitSliceMilliseconds, nullptr);
  return !failed();
}

}  // namespace engine
