#pragma once
// Appends one JSON value as one line to a log file of the data folder (the tracking points, the
// analytics events): one write per line, so lines never interleave, and text that is not valid
// UTF-8 is replaced rather than refused. False when the file cannot be written.
#include <filesystem>
#include <nlohmann/json.hpp>

namespace platform {

bool AppendJsonLine(const std::filesystem::path& file, const nlohmann::ordered_json& line);

}  // namespace platform
