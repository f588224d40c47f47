#pragma once
// The values a scene change (and a panel's opening) hands over: values of any type by key. A
// reader takes a value by its type and treats a value of another type as absent.
#include <any>
#include <map>
#include <string>

namespace core {

using HandOffTable = std::map<std::string, std::any>;

// The value under key when it is a T, else none.
template <class T>
const T* HandOffValue(const HandOffTable& table, const std::string& key) {
  auto it = table.find(key);
  return it == table.end() ? nullptr : std::any_cast<T>(&it->second);
}

}  // namespace core
