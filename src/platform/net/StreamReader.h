#pragma once
// Reads the values StreamWriter writes, in the same wire forms, from a byte array it holds. A
// read past the end throws std::out_of_range ("size N pos P": the data's length and the read
// position) and leaves the position where it was.
#include <cstdint>
#include <string>
#include <vector>

namespace Zelt::Net {

class StreamReader {
 public:
  StreamReader() = default;
  explicit StreamReader(std::vector<uint8_t> data) : data_(std::move(data)) {}

  uint8_t ReadByte();
  int8_t ReadSByte() { return static_cast<int8_t>(ReadByte()); }
  bool ReadBoolean() { return ReadByte() != 0; }
  int16_t ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }
  uint16_t ReadUInt16();
  int32_t ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }
  uint32_t ReadUInt32();
  int64_t ReadInt64() { return static_cast<int64_t>(ReadUInt64()); }
  uint64_t ReadUInt64();
  float ReadSingle();
  double ReadDouble();
  std::string ReadString();
  std::vector<uint8_t> ReadBytes(size_t size);
  // Every byte from the position to the end.
  std::vector<uint8_t> ReadBytes();
  // Skips that many bytes.
  void Read(size_t offset);
  // Starts over on new data.
  void Bind(std::vector<uint8_t> data) {
    data_ = std::move(data);
    pos_ = 0;
  }

  size_t remain() const { return data_.size() - pos_; }
  size_t position() const { return pos_; }
  size_t length() const { return data_.size(); }

 private:
  // Throws unless `count` bytes lie ahead; the position stays.
  void Need(size_t count) const;

  std::vector<uint8_t> data_;
  size_t pos_ = 0;
};

}  // namespace Zelt::Net
