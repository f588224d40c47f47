/*
 * Listens on a loopback port and lets one thread take connections in turn, record the request line
 * and then answer, hold or close. Tests read the results from their own thread, hence the mutex
 * around the line and the atomic counter. The destructor stops the thread and joins it.
 */
#pragma once
// A one-thread HTTP server on 127.0.0.1 for tests: answers every request with a fixed reply
// (optionally after a delay), holds the connection open without answering (to test time-outs),
// or closes it without a word. Remembers the last request line. Stops when destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class LoopbackServer {
 public:
  enum class Reply { Answer, Hold, CloseEarly };
  struct Options {
    Reply reply = Reply::Answer;
    std::chrono::milliseconds delay{0};  // before answering
    std::string status = "200 OK";
  };

  // Shorthand without a delay: true answers, false holds the connection open.
  explicit LoopbackServer(std::string body, bool answer = true, std::string status = "200 OK")
      : LoopbackServer(std::move(body),
                       Options{answer ? Reply::Answer : Reply::Hold, {}, std::move(status)}) {}
  LoopbackServer(std::string body, Options options)
      : body_(std::move(body)),
        status_(std::move(options.status)),
        reply_(options.reply),
        delay_(options.delay) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so several servers can run at once; getsockname
    // after the bind tells which one it was.
    addr.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    ::listen(fd_, 4);
    // Started last, when the socket already listens and the members the thread reads are set.
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // Set before the shutdown, so that a thread in a delay or hold loop leaves it within about 10
    // ms, while the shutdown wakes one blocked in accept.
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  std::string url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int port() const { return port_; }
  // "GET /path HTTP/1.1" of the last request; empty before the first.
  std::string requestLine() const {
    std::lock_guard lock(mutex_);
    return requestLine_;
  }
  int requests() const { return requests_; }

 private:
  void Serve() {
    while (!stop_) {
      int client = ::accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      char buf[4096];
      const auto n = ::recv(client, buf, sizeof buf, 0);
      {
        std::lock_guard lock(mutex_);
        const std::string head(buf, n > 0 ? static_cast<size_t>(n) : 0);
        // Keeps the text before the first line break: "GET /a HTTP/1.1" from a full request, or an
        // empty string if nothing was received.
        requestLine_ = head.substr(0, head.find("\r\n"));
      }
      // Raised after the line is stored, so a test that sees the new count can read the matching
      // line.
      ++requests_;
      if (reply_ == Reply::CloseEarly) {
        ::close(client);
      } else if (reply_ == Reply::Answer) {
        // Sleeps in 10 ms slices so that stopping needn't wait out the delay; a delay of 25 ms
        // takes three slices.
        for (auto waited = std::chrono::milliseconds(0); waited < delay_ && !stop_;
             waited += std::chrono::milliseconds(10))
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string reply = "HTTP/1.1 " + status_ + "\r\nContent-Length: " + std::to_string(body_.size()) +
                            "\r\nConnection: close\r\n\r\n" + body_;
        (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(client);
      } else {
        // The only serving thread stays here, so later connections aren't accepted while one is
        // held.
        held_ = client;  // never answered; closed when the server stops
        while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::close(client);
      }
    }
  }
  std::string body_, status_;
  Reply reply_;
  std::chrono::milliseconds delay_;
  int fd_ = -1, port_ = 0, held_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  mutable std::mutex mutex_;
  std::string requestLine_;
  std::thread thread_;
};

}  // namespace testsupport
