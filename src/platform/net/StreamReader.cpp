/*
 * Decodes values by shifting bytes together, so the host's own byte order plays no part. Need
 * guards the reads before the position moves, and the signed and boolean reads in the header go
 * through the unsigned ones here. Calls must come in the order the values were written, since the
 * bytes carry no type marks.
 */
#include "platform/net/StreamReader.h"

#include <bit>
#include <stdexcept>

namespace Zelt::Net {

void StreamReader::Need(size_t count) const {
  // pos_ never passes the size, so this subtraction cannot wrap, while pos_ + count could for a
  // huge count.
  if (count > data_.size() - pos_)
    throw std::out_of_range("size " + std::to_string(data_.size()) + " pos " + std::to_string(pos_));
}

uint8_t StreamReader::ReadByte() {
  Need(1);
  return data_[pos_++];
}

uint16_t StreamReader::ReadUInt16() {
  Need(2);
  const uint16_t v = static_cast<uint16_t>(data_[pos_] << 8 | data_[pos_ + 1]);
  pos_ += 2;
  return v;
}

uint32_t StreamReader::ReadUInt32() {
  Need(4);
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = v << 8 | data_[pos_ + i];
  pos_ += 4;
  return v;
}

uint64_t StreamReader::ReadUInt64() {
  // Checks both words at once; otherwise a missing second word would throw with the first already
  // consumed. 00 00 00 02 00 00 00 01 gives low 2, high 1 and so 0x100000002.
  Need(8);
  const uint64_t low = ReadUInt32();
  const uint64_t high = ReadUInt32();
  return high << 32 | low;
}

float StreamReader::ReadSingle() {
  Need(4);
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
  pos_ += 4;
  return std::bit_cast<float>(bits);
}

double StreamReader::ReadDouble() {
  Need(8);
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
  pos_ += 8;
  return std::bit_cast<double>(bits);
}

std::string StreamReader::ReadString() {
  // The count is only peeked at until the text is known to be there too, so a cut string consumes
  // nothing.
  Need(2);
  const size_t count = static_cast<size_t>(data_[pos_] << 8 | data_[pos_ + 1]);
  Need(2 + count);
  std::string text(reinterpret_cast<const char*>(data_.data() + pos_ + 2), count);
  pos_ += 2 + count;
  return text;
}

std::vector<uint8_t> StreamReader::ReadBytes(size_t size) {
  Need(size);
  std::vector<uint8_t> out(data_.begin() + static_cast<std::ptrdiff_t>(pos_),
                           data_.begin() + static_cast<std::ptrdiff_t>(pos_ + size));
  pos_ += size;
  return out;
}

std::vector<uint8_t> StreamReader::ReadBytes() {
  return ReadBytes(remain());
}

void StreamReader::Read(size_t offset) {
  Need(offset);
  pos_ += offset;
}

}  // namespace Zelt::Net
