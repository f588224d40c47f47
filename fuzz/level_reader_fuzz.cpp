// The level reader on arbitrary text: it must never crash, and what it reads must survive a
// write and a second read unchanged (parse, write, parse again gives the same text).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/levels/SerializedLevelDataManager.h"
#include "engine/EngineLog.h"

namespace {
std::string RoundTrip(std::string_view text, bool& ok) {
  using core::SerializedLevelDataManager;
  ok = false;
  auto record = SerializedLevelDataManager::Deserialize(text);
  if (!record) return {};
  auto level = SerializedLevelDataManager::Decode(*record);
  if (!level) return {};
  ok = true;
  return SerializedLevelDataManager::Serialize(SerializedLevelDataManager::Encode(*level));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::EngineLog::SetEchoToStderr(false);
    return true;
  }();
  (void)quiet;
  bool ok = false;
  const std::string first = RoundTrip(std::string_view(reinterpret_cast<const char*>(data), size), ok);
  if (!ok) return 0;
  bool again = false;
  const std::string second = RoundTrip(first, again);
  if (!again || second != first) std::abort();
  return 0;
}
