/*
 * Appends values to one buffer, splitting numbers by shifts so that the result is the same on any
 * host. For a block that starts with its own length, a caller writes four bytes of any value, then
 * the content, then calls WriteLength and last Flush, which leaves the writer ready for the next
 * block.
 */
#include "platform/net/StreamWriter.h"

#include <bit>
#include <cstring>

namespace Zelt::Net {

void StreamWriter::WriteUInt16(uint16_t value) {
  buffer_.push_back(static_cast<uint8_t>(value >> 8));
  buffer_.push_back(static_cast<uint8_t>(value));
}

void StreamWriter::WriteUInt32(uint32_t value) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                            static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
  buffer_.insert(buffer_.end(), bytes, bytes + 4);
}

void StreamWriter::WriteUInt64(uint64_t value) {
  // The peers' word order: the low 32 bits first, each word big-endian.
  WriteUInt32(static_cast<uint32_t>(value));
  WriteUInt32(static_cast<uint32_t>(value >> 32));
}

void StreamWriter::WriteSingle(float value) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  // Low byte first, unlike the integers: 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
  for (int i = 0; i < 4; ++i) buffer_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void StreamWriter::WriteDouble(double value) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  for (int i = 0; i < 8; ++i) buffer_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

bool StreamWriter::WriteString(std::string_view value) {
  // Tested before the prefix goes in, so a refused string leaves no stray count behind.
  if (value.size() > kMaxStringBytes) return false;
  WriteUInt16(static_cast<uint16_t>(value.size()));
  buffer_.insert(buffer_.end(), value.begin(), value.end());
  return true;
}

bool StreamWriter::WriteLength() {
  if (buffer_.size() < 4) return false;
  const auto length = static_cast<uint32_t>(buffer_.size());
  // The length counts these four bytes too: with six bytes of content it is 10, written 00 00 00
  // 0A.
  for (int i = 0; i < 4; ++i) buffer_[i] = static_cast<uint8_t>(length >> (24 - 8 * i));
  return true;
}

std::optional<std::vector<uint8_t>> StreamWriter::Flush() {
  if (buffer_.empty()) return std::nullopt;
  std::vector<uint8_t> out;
  out.swap(buffer_);
  return out;
}

}  // namespace Zelt::Net
