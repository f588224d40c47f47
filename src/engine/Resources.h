#pragma once
// Packaged assets by name, cached. A name is a path relative to an asset root, with or
// without its extension ("debugMode" finds "debugMode.txt"). Safe to call from any thread.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

class Resources {
 public:
  // The text of a resource, or nothing when no root holds it (logged once per name).
  static std::optional<std::string> LoadText(const std::string& name);
  // Parsed JSON (declared key order kept), or nothing when missing or malformed (logged).
  static std::optional<nlohmann::ordered_json> LoadJson(const std::string& name);
  // The same without a log line: nothing, with `why` naming the resource and the reason ("<name>
  // (not found)", or "<file> is not valid JSON (<where and what>)").
  static std::optional<nlohmann::ordered_json> TryLoadJson(const std::string& name, std::string* why);
  // The file a name resolves to, or nothing.
  static std::optional<std::filesystem::path> Find(const std::string& name);
  // Missing resources are expected in places (switch files); this variant does not log.
  static std::optional<std::string> TryLoadText(const std::string& name);

  static void ClearCache();
};

}  // namespace engine
