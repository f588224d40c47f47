#pragma once
// What cuts a byte stream into packets: bytes go in as they arrive, whole packets come out.
#include <cstdint>
#include <optional>
#include <vector>

namespace Zelt::Net {

class IPacketizer {
 public:
  virtual ~IPacketizer() = default;
  virtual void Clear() = 0;
  // Takes data[offset, end); answers how many packets it completed.
  virtual int InputBytes(const uint8_t* data, size_t offset, size_t end) = 0;
  // The oldest complete packet, or nothing.
  virtual std::optional<std::vector<uint8_t>> Pop() = 0;
};

}  // namespace Zelt::Net
