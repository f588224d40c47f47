#pragma once
// A JSON number as a 32-bit integer, or nothing when it is not an integer or does not fit. An
// unsigned value is tested as unsigned, so a huge one never wraps into a small one.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace core {

inline std::optional<std::int32_t> JsonInt32(const nlohmann::ordered_json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<std::int32_t>(u);
  }
  const auto i = value.get<std::int64_t>();
  if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(i);
}

}  // namespace core
