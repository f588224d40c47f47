#include "engine/Resources.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
#include "engine/EngineLog.h"

namespace engine {
namespace {
std::mutex g_mutex;
std::map<std::string, std::optional<std::string>> g_textCache;
std::set<std::string> g_reportedMissing;

bool IsSafeName(const std::string& name) {
  if (name.empty()) return false;
  std::filesystem::path p(name);
  if (p.is_absolute()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::optional<std::string> LoadLocked(const std::string& name) {
  if (auto it = g_textCache.find(name); it != g_textCache.end()) return it->second;
  std::optional<std::string> text;
  if (auto path = Resources::Find(name)) text = AtomicFile::Read(*path);
  g_textCache[name] = text;
  return text;
}
}  // namespace

std::optional<std::filesystem::path> Resources::Find(const std::string& name) {
  if (!IsSafeName(name)) return std::nullopt;
  static const char* const kExtensions[] = {"", ".txt", ".json", ".bytes"};
  for (const auto& root : AppPaths::AssetRoots()) {
    for (const char* ext : kExtensions) {
      std::filesystem::path candidate = root / (name + ext);
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::TryLoadText(const std::string& name) {
  std::lock_guard lock(g_mutex);
  return LoadLocked(name);
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
  std::lock_guard lock(g_mutex);
  auto text = LoadLocked(name);
  if (!text && g_reportedMissing.insert(name).second) EngineLog::Warning("resource not found: " + name);
  return text;
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(const std::string& name) {
  auto text = LoadText(name);
  if (!text) return std::nullopt;
  auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    EngineLog::Error("resource is not valid JSON: " + name);
    return std::nullopt;
  }
  return json;
}

void Resources::ClearCache() {
  std::lock_guard lock(g_mutex);
  g_textCache.clear();
  g_reportedMissing.clear();
}

}  // namespace engine
