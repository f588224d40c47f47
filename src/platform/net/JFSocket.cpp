/*
 * Opens a TCP connection with a bounded wait, then reads it on its own thread while the main
 * thread sends. Both sides share the descriptor and the atomic connected_ flag. Closed flips the
 * flag and shuts the socket down, which wakes a blocked recv and lets ReceiveLoop end.
 */
#include "platform/net/JFSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "core/logging/DebugMode.h"
#include "core/logging/Logger.h"
#include "platform/NetworkSettings.h"

namespace {
void Log(const std::string& line) {
  core::Logger::Log(line);
}

// A non-blocking connect given at most the wait; the socket is blocking again afterwards.
bool ConnectWithin(int fd, const sockaddr* address, socklen_t length, int milliseconds) {
  const int flags = ::fcntl(fd, F_GETFL);
  ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  bool done = ::connect(fd, address, length) == 0;
  if (!done && errno == EINPROGRESS) {
    // A pending connect ends by making the socket writable, on failure too, so SO_ERROR has to
    // tell which it was. A poll result of 0 means the wait ran out and leaves done false.
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, milliseconds) == 1) {
      int error = 0;
      socklen_t size = sizeof error;
      done = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
  }
  ::fcntl(fd, F_SETFL, flags);
  return done;
}
}  // namespace

JFSocket* JFSocket::GetInstance() {
  if (!Ulvat::DebugMode::active()) return nullptr;
  // An instance whose connect failed is kept as well: later calls return it unconnected, and no
  // new attempt is made until Release.
  if (!instance_)
    instance_.reset(new JFSocket(platform::NetworkSetting("JFSocket.Host", "lanTestHost"),
                                 platform::NetworkSettingInt("JFSocket.Port", "lanTestPort", 81)));
  return instance_.get();
}

void JFSocket::Release() {
  instance_.reset();
}

JFSocket::JFSocket(const std::string& host, int port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  // The 16-bit cast above would turn port 65537 into 1; the range test keeps such a value from
  // being used.
  const bool valid =
      fd_ >= 0 && port > 0 && port < 65536 && ::inet_pton(AF_INET, host.c_str(), &address.sin_addr) == 1;
  if (valid &&
      ConnectWithin(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address, kWaitMilliseconds)) {
    Log("connectSuccess");
    // Set before the thread starts, because ReceiveLoop ends at once when it finds the flag false.
    connected_ = true;
    // Bounds a blocking send to 5 seconds; SendAll sees the expiry as EAGAIN and answers TimedOut.
    const timeval wait{kWaitMilliseconds / 1000, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    receiver_ = std::thread([this] { ReceiveLoop(); });
    return;
  }
  Closed();
  Log("connect Time Out");
}

JFSocket::~JFSocket() {
  // The shutdown comes first, or the join could wait on a recv that never returns. The descriptor
  // is closed last, so its number cannot be reused while the thread still reads from it.
  Closed();
  if (receiver_.joinable()) receiver_.join();
  if (fd_ >= 0) ::close(fd_);
}

void JFSocket::ReceiveLoop() {
  while (connected_) {
    std::vector<char> buffer(kReceiveBytes);
    const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
    // Zero bytes means that the peer has ended its side of the connection.
    if (n == 0) return Closed();
    if (n < 0) {
      if (errno == EINTR) continue;
      Log(std::string("Failed to clientSocket error.") + std::strerror(errno));
      break;  // the socket is broken: it is no longer connected
    }
    // Only what arrived: the rest of the buffer is zeros, not text.
    Log(std::string(buffer.data(), static_cast<size_t>(n)));
  }
  Log("Failed to clientSocket server.");
  Closed();
}

JFSocket::SendResult JFSocket::SendAll(const char* data, size_t size) {
  while (size > 0) {
    // MSG_NOSIGNAL makes a broken connection an error result instead of a SIGPIPE. A send may take
    // only part: if 4 of 10 bytes go out, the next pass sends the other 6.
    const ssize_t n = ::send(fd_, data, size, MSG_NOSIGNAL);
    if (n > 0) {
      data += n;
      size -= static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? SendResult::TimedOut : SendResult::Failed;
    }
  }
  return SendResult::Sent;
}

void JFSocket::SendMessage(const std::string& text) {
  if (!connected_) return Closed();
  switch (SendAll(text.data(), text.size())) {
    case SendResult::Sent:
      break;
    case SendResult::TimedOut:
      Closed();
      Log("Failed to SendMessage server.");
      break;
    case SendResult::Failed:
      Log("send message error");
      break;
  }
}

void JFSocket::SendStructure(size_t byteCount) {
  if (!connected_) return Closed();
  Log("data len " + std::to_string(byteCount));
  static const char kTest[] = "1234";
  switch (SendAll(kTest, 4)) {
    case SendResult::Sent:
      break;
    case SendResult::TimedOut:
      Closed();
      Log("Time Out !");
      break;
    case SendResult::Failed:
      Log(std::string("send message error: ") + std::strerror(errno));
      break;
  }
}

void JFSocket::LogStructError(const std::string& error) {
  Log("StructToBytes->" + error);
}

void JFSocket::Closed() {
  // Cut both ways; the descriptor stays until the instance goes, as the receiving thread may
  // still be reading from it.
  if (connected_.exchange(false) && fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

std::vector<JFPackage::WorldPackage> JFSocket::worldPackages() const {
  std::lock_guard lock(mutex_);
  return worldPackages_;
}
