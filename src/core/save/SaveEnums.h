/*
 * Adapts the registries' lookup functions to the EnumNaming template, so that generic code can
 * turn these enumerations into names and back.
 */
#pragma once
// The names of the enumerations the save text stores, for those whose names the registries
// keep: characters and quality presets.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/ids/EnumNames.h"
#include "core/registries/CharacterId.h"
#include "core/registries/QualitySettingsData.h"

namespace core {

template <>
struct EnumNaming<CharacterId> {
  static std::optional<std::string_view> Name(CharacterId id) {
    auto name = CharacterIdName(id);
    // The registry answers an unknown id with an empty name; here that becomes nullopt, so a
    // caller cannot mistake it for a real name.
    if (name.empty()) return std::nullopt;
    return name;
  }
  static std::optional<CharacterId> FromName(std::string_view name) { return CharacterIdFromName(name); }
  static std::optional<CharacterId> FromInt(std::int64_t number) { return CharacterIdFromValue(number); }
};

template <>
struct EnumNaming<QualityPreset> {
  static std::optional<std::string_view> Name(QualityPreset preset) {
    auto name = QualityPresetName(preset);
    if (name.empty()) return std::nullopt;
    return name;
  }
  static std::optional<QualityPreset> FromName(std::string_view name) { return QualityPresetFromName(name); }
  static std::optional<QualityPreset> FromInt(std::int64_t number) {
    // The range is tested on the 64-bit number before the cast: 2 is accepted, while 3 and -1 give
    // nullopt. A preset added to the enumeration needs this bound raised.
    if (number < 0 || number > 2) return std::nullopt;
    return static_cast<QualityPreset>(number);
  }
};

}  // namespace core
