#pragma once
// A received block and its length, as a record; nothing in the game builds one yet.
#include <cstdint>
#include <vector>

namespace Zelt::Net {

struct StreamPacket {
  StreamPacket(uint32_t len, std::vector<uint8_t> data) : len(len), data(std::move(data)) {}
  uint32_t len;
  std::vector<uint8_t> data;
};

}  // namespace Zelt::Net
