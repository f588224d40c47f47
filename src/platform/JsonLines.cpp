/*
 * Dumps the value compactly and appends it in one write.
 */
#include "platform/JsonLines.h"

#include <fstream>

namespace platform {

bool AppendJsonLine(const std::filesystem::path& file, const nlohmann::ordered_json& line) {
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Flushed here so that a write error already shows in the returned state.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace platform
