#pragma once
// A one-thread HTTP server on 127.0.0.1 for tests: answers every request with a fixed reply,
// or holds the connection open without answering (to test time-outs). Stops when destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace testsupport {

class LoopbackServer {
 public:
  explicit LoopbackServer(std::string body, bool answer = true, std::string status = "200 OK")
      : body_(std::move(body)), status_(std::move(status)), answer_(answer) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    ::listen(fd_, 4);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  std::string url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void Serve() {
    while (!stop_) {
      int client = ::accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      char buf[4096];
      (void)::recv(client, buf, sizeof buf, 0);
      if (answer_) {
        std::string reply = "HTTP/1.1 " + status_ + "\r\nContent-Length: " + std::to_string(body_.size()) +
                            "\r\nConnection: close\r\n\r\n" + body_;
        (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(client);
      } else {
        held_ = client;  // never answered; closed when the server stops
        while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::close(client);
      }
    }
  }
  std::string body_, status_;
  bool answer_;
  int fd_ = -1, port_ = 0, held_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace testsupport
