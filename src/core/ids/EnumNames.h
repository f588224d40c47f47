#pragma once
// Names of the enumerations whose names are stored in files (the save text above all). Each
// enumeration gives either a table of its values and names (EnumTable) or its own name lookups
// (a specialisation of EnumNaming); the stored name is always that one.
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// Specialised next to an enumeration with a static constexpr array `entries`.
template <class E>
struct EnumTable;

template <class E>
struct EnumNaming {
  static std::optional<std::string_view> Name(E value) {
    for (const auto& e : EnumTable<E>::entries)
      if (e.value == value) return e.name;
    return std::nullopt;
  }
  static std::optional<E> FromName(std::string_view name) {
    for (const auto& e : EnumTable<E>::entries)
      if (e.name == name) return e.value;
    return std::nullopt;
  }
  // Only defined values: a number outside the enumeration is none of its values.
  static std::optional<E> FromInt(std::int64_t number) {
    for (const auto& e : EnumTable<E>::entries)
      if (static_cast<std::int64_t>(e.value) == number) return e.value;
    return std::nullopt;
  }
};

template <class E>
std::optional<std::string_view> EnumName(E value) {
  return EnumNaming<E>::Name(value);
}
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  return EnumNaming<E>::FromName(name);
}
template <class E>
std::optional<E> EnumFromInt(std::int64_t number) {
  return EnumNaming<E>::FromInt(number);
}

}  // namespace core
