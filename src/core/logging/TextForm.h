#pragma once
// The text form of any loggable value: strings as they are, numbers in invariant form,
// anything with operator<< through a stream.
#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace core {

template <class T>
std::string TextForm(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}

}  // namespace core
