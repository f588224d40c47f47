#pragma once
// A growable byte buffer that values are written into in the network client's wire forms:
// integers of 16 and 32 bits big-endian, 64-bit integers as two big-endian 32-bit words with the
// low word first, floating point little-endian IEEE 754, strings as a 16-bit big-endian byte
// count followed by their UTF-8 bytes. One connection's writer is used on the main thread only.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Zelt::Net {

class StreamWriter {
 public:
  // A string's byte count must fit the signed 16-bit count of its prefix.
  static constexpr size_t kMaxStringBytes = 32767;

  void WriteByte(uint8_t value) { buffer_.push_back(value); }
  void WriteSByte(int8_t value) { buffer_.push_back(static_cast<uint8_t>(value)); }
  void WriteBoolean(bool value) { buffer_.push_back(value ? 1 : 0); }
  void WriteInt16(int16_t value) { WriteUInt16(static_cast<uint16_t>(value)); }
  void WriteUInt16(uint16_t value);
  void WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }
  void WriteUInt32(uint32_t value);
  void WriteInt64(int64_t value) { WriteUInt64(static_cast<uint64_t>(value)); }
  void WriteUInt64(uint64_t value);
  void WriteSingle(float value);
  void WriteDouble(double value);
  // False, and nothing written, for a string of more than kMaxStringBytes bytes: cutting it
  // would split a character and the reader would take the rest for the next value.
  bool WriteString(std::string_view value);
  void WriteBytes(std::span<const uint8_t> bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  }

  void Clear() { buffer_.clear(); }
  // Overwrites the first four bytes with the buffer's whole length (big-endian); writing goes
  // on at the end. False, and nothing changed, while fewer than four bytes are written.
  bool WriteLength();
  // The bytes written so far, leaving the buffer empty; nothing when nothing was written.
  std::optional<std::vector<uint8_t>> Flush();

  size_t size() const { return buffer_.size(); }
  const std::vector<uint8_t>& bytes() const { return buffer_; }

 private:
  std::vector<uint8_t> buffer_;
};

}  // namespace Zelt::Net
