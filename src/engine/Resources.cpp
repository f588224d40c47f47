/*
 * Turns resource names into files under the asset roots and keeps their text in memory. Text loads
 * take the mutex and go through LoadLocked, which asks Find for the path on the first request
 * only. JSON loads build on the text loads and parse again on each call, since only text is
 * cached. Find itself takes no lock and looks at the disk every time.
 */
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
  // Compared part by part: "a/../b" is refused, while "a..b" is an ordinary name.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// The caller holds g_mutex. A miss is cached too, as an empty optional, so a file added later
// stays unseen until ClearCache.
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
  // The bare name is tried first within a root, but an earlier root wins with any extension over a
  // later root's exact match.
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

std::optional<nlohmann::ordered_json> Resources::TryLoadJson(const std::string& name, std::string* why) {
  auto fail = [why](std::string reason) -> std::optional<nlohmann::ordered_json> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  auto text = TryLoadText(name);
  if (!text) {
    const auto path = Find(name);
    return fail(path ? path->string() + " cannot be read" : name + " (not found)");
  }
  try {
    return nlohmann::ordered_json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    // "[json.exception.parse_error.101] parse error at line 1, ...": the part after the tag.
    std::string detail = e.what();
    // Only a message that starts with the tag is cut, so a "] " further inside the detail is left
    // alone.
    if (const size_t tag = detail.find("] "); detail.rfind("[json.", 0) == 0 && tag != std::string::npos)
      detail.erase(0, tag + 2);
    const auto path = Find(name);
    return fail((path ? path->string() : name) + " is not valid JSON (" + detail + ")");
  }
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(const std::string& name) {
  std::string why;
  auto json = TryLoadJson(name, &why);
  if (json) return json;
  // A missing file is logged once per name through LoadText; one that is unreadable or malformed
  // is logged on every call.
  if (!Find(name)) {
    LoadText(name);  // reported once, as any missing resource
  } else {
    EngineLog::Error("resource " + why);
  }
  return std::nullopt;
}

void Resources::ClearCache() {
  std::lock_guard lock(g_mutex);
  g_textCache.clear();
  g_reportedMissing.clear();
}

}  // namespace engine
