/*
 * Serves HTTP on the loopback interface from a thread of its own, one connection at a time. Each
 * request's path is recorded and handed to the handler, whose reply goes out at once or byte by
 * byte, as the pace says.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>

namespace cathedrion {

LoopbackServer::LoopbackServer(Handler handler, Pace pace)
    : handler_(std::move(handler)), pace_(pace), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The port is still 0, so bind picks a free one and getsockname writes it into the address for
  // host_.
  if (bind(listener_, generic, size) != 0 || listen(listener_, 8) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw std::runtime_error("cannot listen on the loopback interface");
  }
  host_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  thread_ = std::thread([this] {
    for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client))
      Serve(client);
  });
}

LoopbackServer::~LoopbackServer() {
  // The flag ends a running Pause, and on Linux shutdown wakes a blocked accept. The socket is
  // closed only after the thread that uses it has ended.
  closing_ = true;
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}

std::string LoopbackServer::Ok(std::string_view body) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
         std::string(body);
}

std::vector<std::string> LoopbackServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::Serve(int client) {
  std::array<char, 4096> buffer;
  for (ssize_t size; (size = recv(client, buffer.data(), buffer.size(), 0)) > 0;) {
    const std::string request(buffer.data(), size);
    // Each recv counts as one request. In "GET /a HTTP/1.1" the path starts at 4 and ends before
    // the space at 6.
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    {
      // Released before the handler runs, so a handler may call requests().
      const std::lock_guard lock(mutex_);
      requests_.push_back(path);
    }
    Send(client, handler_(path));
  }
}

void LoopbackServer::Send(int client, const std::string& reply) {
  if (pace_.first_byte_milliseconds == 0 && pace_.between_bytes_milliseconds == 0) {
    // With MSG_NOSIGNAL, a client that has hung up causes an error instead of a SIGPIPE that would
    // end the process.
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    return;
  }
  if (!Pause(pace_.first_byte_milliseconds)) return;
  for (size_t sent = 0; sent < reply.size(); ++sent) {
    if (sent > 0 && !Pause(pace_.between_bytes_milliseconds)) return;
    if (send(client, reply.data() + sent, 1, MSG_NOSIGNAL) != 1) return;
  }
}

bool LoopbackServer::Pause(int milliseconds) {
  constexpr int kSlice = 10;
  // Short slices let the destructor interrupt a long wait. Times round up to whole slices: 25 ms
  // takes three.
  for (int waited = 0; waited < milliseconds && !closing_; waited += kSlice)
    std::this_thread::sleep_for(std::chrono::milliseconds(kSlice));
  return !closing_;
}

}  // namespace cathedrion
