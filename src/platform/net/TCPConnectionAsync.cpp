/*
 * Moves bytes between a socket and the owner's thread through a shared Link. Incoming bytes go
 * from Receive into the link's packetizer, and Update pops, decodes and raises them; outgoing
 * blocks go from SendBytes into the link's queue, which Send empties. The state runs from Closed
 * through Connecting and Connected to Closing, and is never set back: Close puts a new Link, which
 * starts as Closed, in place of the old one. A thread that outlives a Close therefore touches only
 * its own old Link.
 */
#include "platform/net/TCPConnectionAsync.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "core/logging/Logger.h"
#include "platform/NetworkSettings.h"
#include "platform/net/DataBlock.h"
#include "platform/net/MessageBody.h"
#include "platform/net/ProtocolConfig.h"
#include "platform/net/ProtocolPacketizer.h"

namespace Project::Net {
using Zelt::Net::DataBlock;
using Zelt::Net::DataBlockQueue;
using Zelt::Net::SocketState;

// Serves one run of the connection. The owner and both threads hold it by shared_ptr, so the
// descriptors are closed only after the last of them has let go, and a thread never polls a number
// the system has given to another file.
struct TCPConnectionAsync::Link {
  explicit Link(int32_t maxPacketBytes)
      : packetizer(maxPacketBytes), queueLimit(kQueuedPackets * static_cast<size_t>(maxPacketBytes)) {
    // The counter is never read back, so the single write in Stop keeps it readable for both
    // threads, whether they are polling then or start to later.
    wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  }
  ~Link() {
    if (fd >= 0) ::close(fd);
    if (wake >= 0) ::close(wake);
  }

  std::atomic<SocketState> state{SocketState::Closed};
  std::atomic<bool> stopping{false};
  std::atomic<bool> sending{false};
  int fd = -1;  // changed under mutex; closed when the last holder lets go
  int wake = -1;
  ProtocolPacketizer packetizer;
  DataBlockQueue sendQueue;
  // One limit for each direction: with packets of at most 1 MiB it is 8 MiB, or 8388608 bytes.
  const size_t queueLimit;
  // The sending thread waits on cv for a block (or the end); the receiving thread for room.
  std::mutex mutex;
  std::condition_variable cv;
  std::mutex errorMutex;
  std::vector<std::string> errors;

  int socket() {
    std::lock_guard lock(mutex);
    return fd;
  }
  // The empty lock closes a gap. The state and the packet queue change without this mutex, so a
  // waiter could have tested its condition and not yet be asleep; it holds the mutex until it
  // sleeps, so the notification cannot fall in between and be lost.
  void Notify() {
    { std::lock_guard lock(mutex); }
    cv.notify_all();
  }
  // The owner asked for the end: every wait of the threads returns.
  void Stop() {
    // Set before the wake-up and the shutdown, so a thread roused by either already sees it.
    stopping = true;
    if (wake >= 0) {
      const uint64_t one = 1;
      (void)!::write(wake, &one, sizeof one);
    }
    {
      std::lock_guard lock(mutex);
      if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
    }
    cv.notify_all();
  }
  void Report(std::string error) {
    std::lock_guard lock(errorMutex);
    errors.push_back(std::move(error));
  }
  // Moves from `from` to Closing; the error (if any) is reported only when it did, so a
  // connection that is already going reports nothing more. The move and the report are one step
  // under errorMutex, under which Update also reads the state: an Update that sees Closing has
  // the error too, and never closes the connection before raising it.
  bool Fail(SocketState from, const std::string& error) {
    // The shutdown in Stop makes pending socket calls fail; those failures are expected and are
    // not reported.
    if (stopping) return false;
    {
      std::lock_guard lock(errorMutex);
      SocketState expected = from;
      if (!state.compare_exchange_strong(expected, SocketState::Closing)) return false;
      if (!error.empty()) errors.push_back(error);
    }
    cv.notify_all();
    return true;
  }
  // Waits until the socket can be read (or written); false when the owner stops the link.
  bool WaitFor(short events) {
    pollfd fds[2] = {{socket(), events, 0}, {wake, POLLIN, 0}};
    while (!stopping) {
      const int n = ::poll(fds, 2, -1);
      if (n < 0 && errno == EINTR) continue;
      // The wake descriptor is looked at before the socket, so a stop wins when both are ready.
      if (n < 0 || (fds[1].revents & POLLIN)) return false;
      // Errors and hang-ups count as ready too; the caller's next socket call finds out which it
      // is.
      if (fds[0].revents) return true;
    }
    return false;
  }
};

namespace {
using Link = TCPConnectionAsync::Link;

std::string ErrorText(const char* what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}

void Receive(const std::shared_ptr<Link>& link) {
  const int fd = link->socket();
  int bufferSize = 0;
  socklen_t optionLength = sizeof bufferSize;
  if (::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bufferSize, &optionLength) != 0) bufferSize = 0;
  // The buffer follows the kernel's receive buffer within 4 KiB and 1 MiB; if the size cannot be
  // read, 0 becomes 4096.
  std::vector<uint8_t> buffer(static_cast<size_t>(std::clamp(bufferSize, 4096, 1 << 20)));
  while (link->WaitFor(POLLIN)) {
    const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
    if (n == 0) {
      // With an empty error text the state moves to Closing, and the owner gets Closed without an
      // ErrorOccured.
      link->Fail(SocketState::Connected, "");  // the peer closed the connection
      return;
    }
    if (n < 0) {
      // Readiness is only a hint, so finding nothing to read leads back to the wait.
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      link->Fail(SocketState::Connected, ErrorText("receive failed", errno));
      return;
    }
    link->packetizer.InputBytes(buffer.data(), 0, static_cast<size_t>(n));
    if (!link->packetizer.error().empty()) {
      link->Fail(SocketState::Connected, link->packetizer.error() + "; the connection is closed");
      return;
    }
    std::unique_lock lock(link->mutex);
    // The limit is tested after the bytes are stored, so one read may carry the queue past it;
    // reading goes on once Update has popped enough to be at or below it.
    link->cv.wait(lock, [&] { return link->stopping || link->packetizer.queuedBytes() <= link->queueLimit; });
  }
}

// Tries the addresses found one after another until one accepts, then turns into the receiving
// thread. Only the last address's error is reported, and only if none worked.
void Connect(const std::shared_ptr<Link>& link, const std::string& address, int port) {
  const auto fail = [&](const std::string& error) { link->Fail(SocketState::Connecting, error); };
  if (port < 1 || port > 65535)
    return fail("cannot connect to " + address + ": " + std::to_string(port) + " is not a port");
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int rc = ::getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found); rc != 0)
    return fail("cannot find " + address + ": " + ::gai_strerror(rc));
  std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
  std::string lastError = "no address";
  for (const addrinfo* a = found; a && !link->stopping; a = a->ai_next) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return fail(ErrorText("cannot make a socket", errno));
    {
      std::lock_guard lock(link->mutex);
      // The socket of the failed attempt is closed here. The sending thread cannot be using it,
      // since it takes the descriptor only after the state is Connected.
      if (link->fd >= 0) ::close(link->fd);
      link->fd = fd;
    }
    int error = 0;
    if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
      error = errno;
      // A non-blocking connect usually ends later: the socket turns writable, and SO_ERROR then
      // tells success (0) from failure.
      if (error == EINPROGRESS) {
        if (!link->WaitFor(POLLOUT)) return;
        socklen_t length = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
      }
    }
    if (error == 0) {
      SocketState expected = SocketState::Connecting;
      // Comes after the descriptor is stored, so whoever sees Connected also finds the socket.
      if (!link->state.compare_exchange_strong(expected, SocketState::Connected)) return;
      link->Notify();  // blocks queued before now may go
      Receive(link);
      return;
    }
    lastError = ErrorText(("cannot connect to " + address + ":" + std::to_string(port)).c_str(), error);
  }
  // Also reached when a stop ended the loop; Fail then reports nothing.
  fail(lastError);
}

void Send(const std::shared_ptr<Link>& link) {
  while (true) {
    DataBlock block;
    {
      std::unique_lock lock(link->mutex);
      // Blocks stay queued while connecting. After a failure the state is Closing, which does not
      // satisfy this condition, so the thread sleeps until Close or the destructor calls Stop.
      link->cv.wait(lock, [&] {
        return link->stopping || (link->state == SocketState::Connected && link->sendQueue.count() > 0);
      });
      if (link->stopping) return;
      block = link->sendQueue.Pop();
      link->sending = true;
    }
    const int fd = link->socket();
    while (block.size() > 0) {
      // MSG_NOSIGNAL turns a write to a closed peer into an error; the default SIGPIPE would end
      // the process.
      const ssize_t n = ::send(fd, block.next(), block.size(), MSG_NOSIGNAL);
      if (n > 0) {
        // The socket may take only part of a block; the rest must go out before another block is
        // popped, or packets would mix.
        block.readOffset += static_cast<size_t>(n);
      } else if (n == 0) {
        link->Fail(SocketState::Connected, "");
        return;
      } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
        if (!link->WaitFor(POLLOUT)) return;
      } else if (errno != EINTR) {
        link->Fail(SocketState::Connected, ErrorText("send failed", errno));
        return;
      }
    }
    link->sending = false;
  }
}

int32_t ConfiguredMaxPacketBytes() {
  const int value = platform::NetworkSettingInt("Network.MaxPacketBytes", "netMaxPacketBytes",
                                                ProtocolPacketizer::kDefaultMaxPacketBytes);
  // A setting of 5 becomes 12, so a bare header still fits, and anything above 64 MiB becomes 64
  // MiB.
  return std::clamp(value, PacketHeader::kSize, 64 << 20);
}
}  // namespace

// link_ is declared before maxPacketBytes_, so it exists when the limit is read from it. The limit
// is kept here because Close builds later links with it.
TCPConnectionAsync::TCPConnectionAsync()
    : link_(std::make_shared<Link>(ConfiguredMaxPacketBytes())),
      cipher_(BlowfishCipher::ConfiguredKey()),
      maxPacketBytes_(link_->packetizer.maxPacketBytes()) {}

// Takes over the socket, which the link closes in the end. It is made non-blocking because the
// threads must wait in poll, where Stop can wake them, and not inside recv or send. A negative
// socket leaves the connection Closed.
TCPConnectionAsync::TCPConnectionAsync(int32_t id, int socket, bool /*compress*/, bool /*encrypt*/)
    : TCPConnectionAsync() {
  this->id = id;
  if (socket < 0) return;
  ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
  link_->fd = socket;
  link_->state = SocketState::Connected;
  Start(false, "", 0);
}

// Does not raise Closed; the threads finish on their own share of the link.
TCPConnectionAsync::~TCPConnectionAsync() {
  link_->Stop();
}

void TCPConnectionAsync::Start(bool connect, const std::string& address, int port) {
  // The threads capture this copy and never the connection itself, which may be destroyed while
  // they run.
  std::shared_ptr<Link> link = link_;
  if (connect)
    std::thread([link, address, port] { Connect(link, address, port); }).detach();
  else
    std::thread([link] { Receive(link); }).detach();
  std::thread([link] { Send(link); }).detach();
}

void TCPConnectionAsync::BeginConnect(const std::string& address, int port) {
  Close();
  // Must precede Start: both success and failure in Connect take effect only from Connecting.
  link_->state = SocketState::Connecting;
  Start(true, address, port);
}

void TCPConnectionAsync::Close() {
  if (state() == SocketState::Closed) return;
  // A fresh link: the threads of the old one end on their own, and what it held (the packet
  // being assembled, the complete packets, the blocks not sent) goes with it.
  std::shared_ptr<Link> old = std::exchange(link_, std::make_shared<Link>(maxPacketBytes_));
  old->Stop();
  // Raised last, when link_ is already the new one, so a handler sees Closed and may call
  // BeginConnect.
  Closed.Raise();
}

// Handlers may call Close or BeginConnect: the local copy keeps the old link alive, and a changed
// link_ ends the update. They must not destroy the connection, whose members are read after each
// raise.
void TCPConnectionAsync::Update() {
  const std::shared_ptr<Link> link = link_;
  std::vector<std::string> errors;
  SocketState observed;
  {
    std::lock_guard lock(link->errorMutex);
    errors.swap(link->errors);
    observed = link->state;
  }
  for (const auto& error : errors) {
    PrintError(error);
    ErrorOccured.Raise(PacketObject{nullptr, error}, -1, *this);
    if (link_ != link) return;
  }
  // Uses the state taken together with the errors. A failure during this update is left to the
  // next one, which gets its error as well.
  if (observed == SocketState::Connected) {
    DeliverPackets();
    if (link_ != link) return;
    std::vector<std::shared_ptr<const google::protobuf::Message>> pushed;
    // A message pushed by a handler lands in the emptied list and waits for the next update, so
    // this loop ends.
    pushed.swap(pushed_);
    for (const auto& message : pushed) {
      MessageReceived.Raise(PacketObject{message, {}}, -1, *this);
      if (link_ != link) return;
    }
  }
  if (observed == SocketState::Closing) Close();
}

void TCPConnectionAsync::DeliverPackets() {
  const std::shared_ptr<Link> link = link_;
  bool popped = false;
  while (auto packet = link->packetizer.Pop()) {
    popped = true;
    // Without a handler packets are still popped, undecoded, so that the queue does not fill and
    // halt the receiving thread.
    if (MessageReceived.size() == 0) continue;
    auto decoded = DecodePacket(*packet);
    if (!decoded.message) {
      PrintError(decoded.error + "; the packet is dropped");
      continue;
    }
    MessageReceived.Raise(PacketObject{std::move(decoded.message), {}}, decoded.header.sessionId, *this);
    // No Notify is needed here, since Stop has already woken the old link's threads.
    if (link_ != link) return;
  }
  if (popped) link->Notify();  // the receiving thread may be waiting for room
}

void TCPConnectionAsync::SentProtocol(int32_t sessionID, const google::protobuf::Message& message) {
  auto packet = EncodePacket(writer_, sessionID, message, maxPacketBytes_);
  // An oversized message is only logged, whereas a full send queue in SendBytes also reaches
  // ErrorOccured at the next Update.
  if (!packet) {
    PrintError("a " + message.GetDescriptor()->full_name() + " does not fit a packet of " +
               std::to_string(maxPacketBytes_) + " bytes; it is not sent");
    return;
  }
  SendBytes(std::move(*packet));
}

void TCPConnectionAsync::SendBytes(std::vector<uint8_t> bytes) {
  if (bytes.empty()) return;
  // Tested outside the mutex because only the owner's thread adds blocks; the sending thread can
  // only make the sum smaller. With a limit of 8388608, 8388000 bytes queued and a block of 1000,
  // the block is refused and the connection stays up.
  if (link_->sendQueue.bytes() + bytes.size() > link_->queueLimit) {
    link_->Report("the send queue is full; a block of " + std::to_string(bytes.size()) +
                  " bytes is not sent");
    return;
  }
  {
    std::lock_guard lock(link_->mutex);
    link_->sendQueue.PushBack(DataBlock(std::move(bytes)));
  }
  link_->cv.notify_all();
}

// A null message is ignored; others wait until an update finds the connection Connected.
void TCPConnectionAsync::PushMessage(std::shared_ptr<const google::protobuf::Message> message) {
  if (message) pushed_.push_back(std::move(message));
}

void TCPConnectionAsync::PrintError(const std::string& message) {
  core::Logger::LogError("network: " + message);
}

SocketState TCPConnectionAsync::state() const {
  return link_->state;
}

int TCPConnectionAsync::socket() const {
  return link_->socket();
}

bool TCPConnectionAsync::isSending() const {
  return link_->sending;
}

size_t TCPConnectionAsync::queuedBlocks() const {
  return link_->sendQueue.count();
}

}  // namespace Project::Net
