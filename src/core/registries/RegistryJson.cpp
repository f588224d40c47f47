/*
 * Pulls typed values out of a parsed JSON object into fields that already hold their defaults. The
 * typed readers go through Member, which filters out missing keys and wrong kinds, and they write
 * the output only once the whole value has passed its checks. Problems collect in a note list that
 * nested readers share, so one report covers the whole tree. The free functions frame that pass:
 * LoadRegistryData supplies the object beforehand, ReportRegistryNotes logs the notes afterwards.
 */
#include "core/registries/RegistryJson.h"

#include <cmath>
#include <limits>

#include "core/logging/Logger.h"
#include "core/util/JsonInt32.h"
#include "engine/Resources.h"

namespace core {

// Holds references to the object and the note list, so both must outlive the reader; only the path
// is its own.
RegistryJson::RegistryJson(const Json& object, std::string where, std::vector<std::string>& notes)
    : object_(object), where_(std::move(where)), notes_(notes) {}

bool RegistryJson::Has(const char* key) const {
  return object_.is_object() && object_.contains(key);
}

// A missing key gives null silently, while a present value of the wrong kind, JSON null included,
// gives null and a note. The pointer refers into the parsed document and must not outlive it.
const RegistryJson::Json* RegistryJson::Member(const char* key, const char* kind,
                                               bool (Json::*test)() const noexcept) {
  if (!Has(key)) return nullptr;
  const Json& value = object_.at(key);
  if (!(value.*test)()) {
    Note(where_ + "." + key + " is not " + kind);
    return nullptr;
  }
  return &value;
}

void RegistryJson::Int(const char* key, int32_t& out) {
  const Json* v = Member(key, "an integer", &Json::is_number_integer);
  if (!v) return;
  // is_number_integer also accepts integers wider than 32 bits, so the range is a second check;
  // failing it leaves out untouched.
  if (auto value = JsonInt32(*v))
    out = *value;
  else
    Note(where_ + "." + key + " is out of range");
}

void RegistryJson::Float(const char* key, float& out) {
  const Json* v = Member(key, "a number", &Json::is_number);
  if (!v) return;
  double d = v->get<double>();
  // Tested as a double because converting a value beyond float's range is undefined: 1e39 is
  // noted, while 0.1 passes and is merely rounded.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
    Note(where_ + "." + key + " is out of range");
    return;
  }
  out = static_cast<float>(d);
}

void RegistryJson::Bool(const char* key, bool& out) {
  if (const Json* v = Member(key, "a boolean", &Json::is_boolean)) out = v->get<bool>();
}

void RegistryJson::String(const char* key, std::string& out) {
  if (const Json* v = Member(key, "a string", &Json::is_string)) out = v->get<std::string>();
}

void RegistryJson::IntArray(const char* key, std::vector<int32_t>& out) {
  const Json* v = Member(key, "an array", &Json::is_array);
  if (!v) return;
  // A bad element must leave out untouched, so values gather here and replace it only after the
  // loop. An empty array does replace it, with an empty list.
  std::vector<int32_t> values;
  for (const auto& element : *v) {
    const auto value = JsonInt32(element);
    if (!value) {
      Note(where_ + "." + key + " holds a value that is not a 32-bit integer");
      return;
    }
    values.push_back(*value);
  }
  out = std::move(values);
}

void RegistryJson::FloatArray(const char* key, std::vector<float>& out) {
  const Json* v = Member(key, "an array", &Json::is_array);
  if (!v) return;
  std::vector<float> values;
  for (const auto& element : *v) {
    if (!element.is_number()) {
      Note(where_ + "." + key + " holds a value that is not a number");
      return;
    }
    values.push_back(element.get<float>());
  }
  out = std::move(values);
}

void RegistryJson::StringArray(const char* key, std::vector<std::string>& out) {
  const Json* v = Member(key, "an array", &Json::is_array);
  if (!v) return;
  std::vector<std::string> values;
  for (const auto& element : *v) {
    if (!element.is_string()) {
      Note(where_ + "." + key + " holds a value that is not a string");
      return;
    }
    values.push_back(element.get<std::string>());
  }
  out = std::move(values);
}

void RegistryJson::Color(const char* key, engine::Color& out) {
  const Json* v = Member(key, "an array", &Json::is_array);
  if (!v) return;
  if (v->size() != 4) {
    Note(where_ + "." + key + " must hold four numbers");
    return;
  }
  float parts[4];
  for (size_t i = 0; i < 4; ++i) {
    const Json& element = (*v)[i];
    if (!element.is_number() || !std::isfinite(element.get<double>())) {
      Note(where_ + "." + key + " must hold four numbers");
      return;
    }
    parts[i] = static_cast<float>(element.get<double>());
  }
  out = engine::Color(parts[0], parts[1], parts[2], parts[3]);
}

void RegistryJson::Object(const char* key, const std::function<void(RegistryJson&)>& read) {
  const Json* v = Member(key, "an object", &Json::is_object);
  if (!v) return;
  // The path grows with each level, so a bad field c inside b of the root a is noted as a.b.c.
  RegistryJson nested(*v, where_ + "." + key, notes_);
  read(nested);
}

namespace {
// The file a registry's data comes from, as a player would look for it.
std::string DataFile(const std::string& resourceName) {
  const auto path = engine::Resources::Find(resourceName);
  return path ? path->string() : resourceName + " (not found)";
}
}  // namespace

// What goes wrong here is said on the engine's log whatever the switches: a registry that lost
// its data plays on defaults (no packs, no stages) that nothing else would explain.
std::optional<nlohmann::ordered_json> LoadRegistryData(const std::string& resourceName) {
  std::string why;
  auto json = engine::Resources::TryLoadJson(resourceName, &why);
  if (!json) {
    engine::EngineLog::Error("registry data " + why + "; its defaults are used");
    return std::nullopt;
  }
  // An array or a bare number is valid JSON too, but Has would find no key in it and the fields
  // would keep their defaults without a note.
  if (!json->is_object()) {
    engine::EngineLog::Error("registry data " + DataFile(resourceName) +
                             " does not hold an object; its defaults are used");
    return std::nullopt;
  }
  return json;
}

// Seven notes give five detailed lines and one that counts the other 2. False means that something
// was noted, not that nothing was read: accepted values are already in their fields.
bool ReportRegistryNotes(const std::string& resourceName, const std::vector<std::string>& notes) {
  if (notes.empty()) return true;
  constexpr size_t kShown = 5;
  const std::string file = DataFile(resourceName);
  for (size_t i = 0; i < notes.size() && i < kShown; ++i)
    engine::EngineLog::Error("registry data " + file + ": " + notes[i] + "; its default is used");
  if (notes.size() > kShown)
    engine::EngineLog::Error("registry data " + file + ": " + std::to_string(notes.size() - kShown) +
                             " more values of the wrong kind");
  return false;
}

}  // namespace core
