#pragma once
// The far end of a TCP connection for tests: listens on 127.0.0.1 on a port the system picks,
// accepts one client and sends and receives bytes on the test's own thread, each wait bounded.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace testsupport {

class TcpPeer {
 public:
  TcpPeer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    ::listen(listener_, 4);
  }
  ~TcpPeer() {
    CloseClient();
    ::close(listener_);
  }
  TcpPeer(const TcpPeer&) = delete;
  TcpPeer& operator=(const TcpPeer&) = delete;

  int port() const { return port_; }
  bool Accept(int milliseconds = 5000) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, milliseconds) != 1) return false;
    client_ = ::accept(listener_, nullptr, nullptr);
    return client_ >= 0;
  }
  bool Send(const std::vector<uint8_t>& bytes) {
    return ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // Exactly `count` bytes, or what came before the wait ran out or the client closed.
  std::vector<uint8_t> Receive(size_t count, int milliseconds = 5000) {
    std::vector<uint8_t> bytes;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (bytes.size() < count) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      pollfd p{client_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) != 1) break;
      uint8_t buffer[4096];
      const ssize_t n = ::recv(client_, buffer, std::min(sizeof buffer, count - bytes.size()), 0);
      if (n <= 0) break;
      bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
  }
  // Whether the client has closed its end (a read finds the end of the stream).
  bool ClientClosed(int milliseconds = 5000) {
    pollfd p{client_, POLLIN, 0};
    if (::poll(&p, 1, milliseconds) != 1) return false;
    uint8_t byte;
    return ::recv(client_, &byte, 1, MSG_PEEK) <= 0;
  }
  void CloseClient() {
    if (client_ >= 0) ::close(client_);
    client_ = -1;
  }

 private:
  int listener_ = -1, client_ = -1, port_ = 0;
};

}  // namespace testsupport
