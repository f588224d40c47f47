/*
 * Cuts an arriving byte stream into whole packets, each led by a big-endian length that counts its
 * own four bytes. InputBytes keeps an unfinished packet in buffer_ between calls, with len_
 * negative until the length is known. Only the queue and its byte count are under the lock: Pop
 * may run beside InputBytes, but Clear must not.
 */
#include "platform/net/ProtocolPacketizer.h"

#include <algorithm>

namespace Project::Net {
namespace {
int32_t BigEndian32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
                              static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[3]));
}
}  // namespace

PacketHeader PacketHeader::Read(const uint8_t* packet) {
  return {BigEndian32(packet), BigEndian32(packet + 4), BigEndian32(packet + 8)};
}

// The limit is raised to at least the header size, so the range of accepted lengths is never
// empty.
ProtocolPacketizer::ProtocolPacketizer(int32_t maxPacketBytes)
    : maxPacketBytes_(std::max(maxPacketBytes, PacketHeader::kSize)) {}

int ProtocolPacketizer::InputBytes(const uint8_t* data, size_t offset, size_t end) {
  int completed = 0;
  while (offset < end && error_.empty()) {
    if (len_ < 0) {
      // The length may itself arrive in pieces: with 3 bytes held, one more is taken here.
      const size_t take = std::min<size_t>(4 - buffer_.size(), end - offset);
      buffer_.insert(buffer_.end(), data + offset, data + offset + take);
      offset += take;
      if (buffer_.size() < 4) break;
      const int32_t total = BigEndian32(buffer_.data());
      // Tested before the reserve, so a wild length allocates nothing. Without a valid length the
      // next packet's start is unknown, so the error stops all input until Clear.
      if (total < PacketHeader::kSize || total > maxPacketBytes_) {
        error_ = "a packet length of " + std::to_string(total) + " bytes lies outside " +
                 std::to_string(PacketHeader::kSize) + " to " + std::to_string(maxPacketBytes_);
        buffer_.clear();
        break;
      }
      len_ = total - 4;
      buffer_.reserve(static_cast<size_t>(total));
    }
    // A length of 20 gives len_ 16 and want 20. From a chunk of 25 bytes, 4 and then 16 are taken,
    // and the last 5 begin the next packet.
    const size_t want = 4 + static_cast<size_t>(len_);
    const size_t take = std::min(want - buffer_.size(), end - offset);
    buffer_.insert(buffer_.end(), data + offset, data + offset + take);
    offset += take;
    if (buffer_.size() < want) break;
    {
      std::lock_guard lock(queueMutex_);
      queuedBytes_ += buffer_.size();
      queue_.push_back(std::move(buffer_));
    }
    // Gives the moved-from vector a known empty state before the next length is gathered.
    buffer_ = {};
    len_ = -1;
    ++completed;
  }
  return completed;
}

std::optional<std::vector<uint8_t>> ProtocolPacketizer::Pop() {
  std::lock_guard lock(queueMutex_);
  if (queue_.empty()) return std::nullopt;
  std::vector<uint8_t> packet = std::move(queue_.front());
  queue_.pop_front();
  queuedBytes_ -= packet.size();
  return packet;
}

void ProtocolPacketizer::Clear() {
  {
    std::lock_guard lock(queueMutex_);
    queue_.clear();
    queuedBytes_ = 0;
  }
  buffer_.clear();
  len_ = -1;
  error_.clear();
}

size_t ProtocolPacketizer::queuedBytes() const {
  std::lock_guard lock(queueMutex_);
  return queuedBytes_;
}

}  // namespace Project::Net
