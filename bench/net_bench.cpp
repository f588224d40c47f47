// The network client's packets on one core: small messages (a score upload of a few bytes)
// framed into packets as a connection sends them, and a stream of such packets cut back into
// packets and decoded into messages as a connection receives them. Items are messages.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/net/MessageBody.h"
#include "platform/net/ProtocolConfig.h"
#include "platform/net/ProtocolPacketizer.h"
#include "platform/net/StreamWriter.h"
#include "platform/net/proto/account.pb.h"

namespace {
using Project::Net::ProtocolPacketizer;

Quabb::game::MessageUploadScoreReq SmallMessage(int i) {
  Quabb::game::MessageUploadScoreReq m;
  m.set_mac("a4:5e:60:e1:0b:2c");
  m.set_newscore(1000 + i);
  return m;
}

void BM_EncodePackets(benchmark::State& state) {
  Project::Net::ProtocolConfig::Init();
  Zelt::Net::StreamWriter writer;
  const auto message = SmallMessage(7);
  for (auto _ : state) {
    auto packet = Project::Net::EncodePacket(writer, -1, message, ProtocolPacketizer::kDefaultMaxPacketBytes);
    benchmark::DoNotOptimize(packet);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodePackets);

// A received stream of 256 packets, cut into receives of `range(0)` bytes.
void BM_DecodePackets(benchmark::State& state) {
  Project::Net::ProtocolConfig::Init();
  Zelt::Net::StreamWriter writer;
  std::vector<uint8_t> stream;
  constexpr int kPackets = 256;
  for (int i = 0; i < kPackets; ++i) {
    auto packet =
        Project::Net::EncodePacket(writer, i, SmallMessage(i), ProtocolPacketizer::kDefaultMaxPacketBytes);
    stream.insert(stream.end(), packet->begin(), packet->end());
  }
  const size_t cut = static_cast<size_t>(state.range(0));
  ProtocolPacketizer packetizer;
  for (auto _ : state) {
    int decoded = 0;
    for (size_t offset = 0; offset < stream.size(); offset += cut) {
      packetizer.InputBytes(stream.data(), offset, std::min(stream.size(), offset + cut));
      while (auto packet = packetizer.Pop())
        decoded += Project::Net::DecodePacket(*packet).message != nullptr;
    }
    if (decoded != kPackets) state.SkipWithError("a packet did not decode");
  }
  state.SetItemsProcessed(state.iterations() * kPackets);
}
BENCHMARK(BM_DecodePackets)->Arg(7)->Arg(1460)->Arg(65536);

// Both ways: what one message costs from the sender's message to the receiver's.
void BM_RoundTrip(benchmark::State& state) {
  Project::Net::ProtocolConfig::Init();
  Zelt::Net::StreamWriter writer;
  ProtocolPacketizer packetizer;
  const auto message = SmallMessage(3);
  for (auto _ : state) {
    auto packet = Project::Net::EncodePacket(writer, 5, message, ProtocolPacketizer::kDefaultMaxPacketBytes);
    packetizer.InputBytes(*packet);
    auto decoded = Project::Net::DecodePacket(*packetizer.Pop());
    benchmark::DoNotOptimize(decoded);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoundTrip);

}  // namespace
