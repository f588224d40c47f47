#pragma once
// "{0} of {1}"-style texts filled in by the caller: each {n} takes the n-th argument in the
// invariant form (numbers with a dot, booleans as "True"/"False"). A placeholder without an
// argument stays as it is, so a translation that asks for more than the code gives shows it.
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
template <class T>
std::string FormatArgument(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
  }
}
std::string FormatWith(std::string_view pattern, const std::vector<std::string>& arguments);
}  // namespace detail

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return detail::FormatWith(pattern, {detail::FormatArgument(args)...});
}

}  // namespace engine
