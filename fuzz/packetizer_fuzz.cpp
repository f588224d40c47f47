// Any byte stream, cut into receives of any sizes: the packetizer hands out the same packets,
// each whole and within its bounds, as it does for the stream in one piece; what it holds never
// exceeds one packet; a length no packet can have stops it, wherever the cut falls.
// Input: one byte n, then n cut sizes (each 1 to 256 bytes, used in turn), then the stream.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/net/ProtocolPacketizer.h"

namespace {
using Project::Net::PacketHeader;
using Project::Net::ProtocolPacketizer;
constexpr int32_t kMax = 4096;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "packetizer: %s\n", what);
  std::abort();
}

std::vector<std::vector<uint8_t>> Drain(ProtocolPacketizer& p) {
  std::vector<std::vector<uint8_t>> out;
  while (auto packet = p.Pop()) {
    if (packet->size() < PacketHeader::kSize || packet->size() > static_cast<size_t>(kMax))
      Fail("a packet outside the bounds");
    if (static_cast<size_t>(PacketHeader::Read(packet->data()).length) != packet->size())
      Fail("a packet whose length field is not its size");
    out.push_back(std::move(*packet));
  }
  return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t cuts = std::min<size_t>(data[0] % 8, size - 1);
  const uint8_t* sizes = data + 1;
  const uint8_t* stream = data + 1 + cuts;
  const size_t length = size - 1 - cuts;

  ProtocolPacketizer whole(kMax);
  const int wholeCount = whole.InputBytes(stream, 0, length);
  const auto expected = Drain(whole);
  if (static_cast<size_t>(wholeCount) != expected.size()) Fail("the count is not the packets completed");

  ProtocolPacketizer split(kMax);
  std::vector<std::vector<uint8_t>> got;
  size_t offset = 0, consumed = 0;
  for (size_t i = 0; offset < length; ++i) {
    const size_t step = cuts ? 1 + sizes[i % cuts] : length;
    const size_t end = std::min(length, offset + step);
    split.InputBytes(stream, offset, end);
    offset = end;
    if (split.assembling() > static_cast<size_t>(kMax)) Fail("more than one packet held");
    for (auto& p : Drain(split)) {
      consumed += p.size();
      got.push_back(std::move(p));
    }
    if (split.error().empty() && consumed + split.assembling() != offset) Fail("bytes lost or made up");
  }
  if (got != expected) Fail("the cut changed the packets");
  if (split.error().empty() != whole.error().empty()) Fail("the cut changed whether the stream stops");
  return 0;
}
