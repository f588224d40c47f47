#pragma once
// Cuts the connection's byte stream into packets. A packet is a 12-byte header of three signed
// 32-bit big-endian integers (the whole packet's length, header included; the protocol id; the
// session id, -1 for none) and a Protocol Buffers body. Bytes arrive in any split; a packet is
// complete once its length is in, and comes out whole, length field included.
//
// A length field below 12 or above maxPacketBytes cannot be a packet of this protocol: the
// packetizer stops (error() says why) and takes nothing more until Clear, so a hostile or
// out-of-step peer can neither make it read a header that is not there nor make it buffer
// without bound. The receive path (one thread at a time) feeds it; the queue of complete
// packets has its own lock, so another thread may Pop and Clear.
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/IPacketizer.h"

namespace Project::Net {

struct PacketHeader {
  static constexpr int32_t kSize = 12;
  int32_t length = 0;
  int32_t protocolId = 0;
  int32_t sessionId = -1;

  // The header of a whole packet (at least kSize bytes).
  static PacketHeader Read(const uint8_t* packet);
};

class ProtocolPacketizer : public Zelt::Net::IPacketizer {
 public:
  static constexpr int32_t kDefaultMaxPacketBytes = 1 << 20;

  explicit ProtocolPacketizer(int32_t maxPacketBytes = kDefaultMaxPacketBytes);

  int InputBytes(const uint8_t* data, size_t offset, size_t end) override;
  int InputBytes(const std::vector<uint8_t>& data) { return InputBytes(data.data(), 0, data.size()); }
  std::optional<std::vector<uint8_t>> Pop() override;
  // Forgets the packet being assembled, every complete one and a stop.
  void Clear() override;

  // Why the packetizer stopped; empty while it takes bytes.
  const std::string& error() const { return error_; }
  // Bytes of the complete packets waiting to be popped.
  size_t queuedBytes() const;
  // Bytes of the packet being assembled.
  size_t assembling() const { return buffer_.size(); }
  int32_t maxPacketBytes() const { return maxPacketBytes_; }

 private:
  int32_t maxPacketBytes_;
  int32_t len_ = -1;  // bytes after the length field; -1 until the length field is in
  std::vector<uint8_t> buffer_;
  std::string error_;
  mutable std::mutex queueMutex_;
  std::deque<std::vector<uint8_t>> queue_;
  size_t queuedBytes_ = 0;
};

}  // namespace Project::Net
