/*
 * Finds typefaces by name or path and hands out shared descriptions of them, without opening the
 * font files.
 */
#include "engine/render/Font.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/EngineLog.h"
#include "engine/Resources.h"

namespace engine {
namespace {
const char* const kDefaultPaths[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
};
}  // namespace

// Picks the first path that exists, once per run. If none does, it still returns a face naming the
// first path, so callers get no null pointer.
FontPtr Font::Default() {
  static const FontPtr face = [] {
    for (const char* p : kDefaultPaths) {
      std::error_code ec;
      if (std::filesystem::is_regular_file(p, ec)) return std::make_shared<const Font>("Default", p);
    }
    return std::make_shared<const Font>("Default", kDefaultPaths[0]);
  }();
  return face;
}

// One lock guards both the cache and the names already reported. A missing name is not cached, so
// a later call searches again and can find a file added since.
FontPtr Font::Load(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, FontPtr> cache;
  static std::set<std::string> reported;
  std::lock_guard lock(mutex);
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  // The empty ending comes last and lets a name that carries its own extension be found.
  for (const char* ext : {".ttf", ".ttc", ".otf", ""}) {
    if (auto path = Resources::Find(name + ext))
      return cache[name] = std::make_shared<const Font>(name, *path);
  }
  if (reported.insert(name).second)
    EngineLog::Warning("font not found: " + name + " (using the default face)");
  return Default();
}

FontPtr Font::FromFile(std::string name, std::filesystem::path path) {
  return std::make_shared<const Font>(std::move(name), std::move(path));
}

}  // namespace engine
