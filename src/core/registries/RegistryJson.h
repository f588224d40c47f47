#pragma once
// Reads a registry's data file into its fields. A key that is missing keeps the field's default;
// a value of the wrong kind keeps the default too and is noted, so one bad value never loses
// the rest of the table. The caller logs the notes and decides what a note means.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids/EnumNames.h"
#include "engine/Math.h"

namespace core {

class RegistryJson {
 public:
  using Json = nlohmann::ordered_json;

  RegistryJson(const Json& object, std::string where, std::vector<std::string>& notes);

  bool Has(const char* key) const;
  void Int(const char* key, int32_t& out);
  void Float(const char* key, float& out);
  void Bool(const char* key, bool& out);
  void String(const char* key, std::string& out);
  void IntArray(const char* key, std::vector<int32_t>& out);
  void FloatArray(const char* key, std::vector<float>& out);
  void StringArray(const char* key, std::vector<std::string>& out);
  // Four floats red, green, blue, alpha.
  void Color(const char* key, engine::Color& out);
  // A nested object read by the given function.
  void Object(const char* key, const std::function<void(RegistryJson&)>& read);
  // An array of objects: each element read into a fresh default value and appended.
  template <class T>
  void Objects(const char* key, std::vector<T>& out, const std::function<void(RegistryJson&, T&)>& read) {
    const Json* array = Member(key, "an array", &Json::is_array);
    if (!array) return;
    out.clear();
    for (size_t i = 0; i < array->size(); ++i) {
      const Json& element = (*array)[i];
      std::string here = where_ + "." + key + "[" + std::to_string(i) + "]";
      if (!element.is_object()) {
        Note(here + " is not an object");
        continue;
      }
      T value{};
      RegistryJson nested(element, here, notes_);
      read(nested, value);
      out.push_back(std::move(value));
    }
  }
  // An enumerated value stored by its name.
  template <class E>
  void Enum(const char* key, E& out, std::optional<E> (*fromName)(std::string_view)) {
    std::string name;
    if (!Has(key)) return;
    String(key, name);
    if (auto value = fromName(name))
      out = *value;
    else
      Note(where_ + "." + key + ": unknown name \"" + name + "\"");
  }
  // An enumerated value stored by its number; a number that names no value is noted.
  template <class E>
  void EnumNumber(const char* key, E& out) {
    if (!Has(key)) return;
    const size_t notesBefore = notes_.size();
    auto number = static_cast<int32_t>(out);
    Int(key, number);
    if (notes_.size() != notesBefore) return;
    if (auto value = EnumFromInt<E>(number))
      out = *value;
    else
      Note(where_ + "." + key + ": " + std::to_string(number) + " names no value");
  }
  template <class E>
  void EnumArray(const char* key, std::vector<E>& out, std::optional<E> (*fromName)(std::string_view)) {
    std::vector<std::string> names;
    if (!Has(key)) return;
    StringArray(key, names);
    out.clear();
    for (const auto& name : names) {
      if (auto value = fromName(name))
        out.push_back(*value);
      else
        Note(where_ + "." + key + ": unknown name \"" + name + "\"");
    }
  }

  void Note(std::string text) { notes_.push_back(std::move(text)); }
  const std::string& where() const { return where_; }

 private:
  const Json* Member(const char* key, const char* kind, bool (Json::*test)() const noexcept);

  const Json& object_;
  std::string where_;
  std::vector<std::string>& notes_;
};

// Loads a packaged JSON resource that must hold an object; nothing otherwise, with an error line
// naming the file and why.
std::optional<nlohmann::ordered_json> LoadRegistryData(const std::string& resourceName);
// Logs the notes as errors naming the registry's data file (the first few, then how many more);
// true when there were none.
bool ReportRegistryNotes(const std::string& resourceName, const std::vector<std::string>& notes);

}  // namespace core
