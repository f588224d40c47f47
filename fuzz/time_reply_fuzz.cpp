// The time service's reply, whatever the network brings: it reads as a time of the save's range
// or as nothing, and a reply that reads twice reads the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/EngineLog.h"
#include "meta/ActivityDateCenter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::EngineLog::SetEchoToStderr(false);
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto reply = meta::ActivityDateCenter::ReadReply(text);
  if (!reply || !reply->fromServer) return 0;
  const auto ticks = reply->time.ticks;
  if (ticks < 0 || ticks > core::SaveDateTime::MaxTicks) {
    std::fprintf(stderr, "time reply: %lld ticks lie outside the save's range\n",
                 static_cast<long long>(ticks));
    std::abort();
  }
  const auto second = meta::ActivityDateCenter::ReadReply(text);
  if (!second || second->time.ticks != ticks) std::abort();
  return 0;
}
