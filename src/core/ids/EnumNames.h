#pragma once
// Name tables of the enumerations whose names are stored in files (the save text, level and
// registry data). A table lists every defined value once; the stored name is the table's.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace core {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// Specialised next to each enumeration with a static constexpr array `entries`.
template <class E>
struct EnumTable;

template <class E>
std::optional<std::string_view> EnumName(E value) {
  for (const auto& e : EnumTable<E>::entries)
    if (e.value == value) return e.name;
  return std::nullopt;
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& e : EnumTable<E>::entries)
    if (e.name == name) return e.value;
  return std::nullopt;
}

// Only defined values: a number outside the table is no value of the enumeration.
template <class E>
std::optional<E> EnumFromInt(std::int64_t number) {
  for (const auto& e : EnumTable<E>::entries)
    if (static_cast<std::int64_t>(e.value) == number) return e.value;
  return std::nullopt;
}

template <class E>
bool IsDefined(E value) {
  return EnumName(value).has_value();
}

}  // namespace core
