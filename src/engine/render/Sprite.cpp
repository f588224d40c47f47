/*
 * Finds sprites by name among registered frames, then cached ones, then the asset files, and
 * caches the frames that files yield. Load and LoadAll both go through Find and differ in how they
 * answer a miss: with a placeholder or with an empty list. The state they share is one Library,
 * changed without a lock, so calls must not overlap between threads.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/AppPaths.h"
#include "engine/EngineLog.h"
#include "engine/Resources.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
struct Library {
  std::map<std::string, std::vector<SpritePtr>> registered;
  std::map<std::string, std::vector<SpritePtr>> loaded;
  // Names whose miss has been logged, so a sprite asked for repeatedly warns once.
  std::set<std::string> reported;
  SpritePtr placeholder;
};
Library& Lib() {
  static Library lib;
  return lib;
}

// Refuses an empty name, an absolute path or one with a ".." part: "ui/button" passes, "../button"
// does not. Registered names are matched before this check.
bool SafeName(const std::string& name) {
  if (name.empty()) return false;
  const std::filesystem::path p(name);
  if (p.is_absolute()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

SpritePtr Make(std::string name, TexturePtr texture, Rect rect) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->texture = std::move(texture);
  s->rect = rect;
  return s;
}

// With a renderer, a file that fails to load gives null. Without one the sprite is still made,
// with no texture and an empty rectangle, so names and frame counts stay usable.
SpritePtr FromFile(const std::filesystem::path& file, std::string name) {
  Renderer* r = Renderer::Current();
  TexturePtr tex = r ? r->LoadTextureFile(file) : nullptr;
  if (r && !tex) return nullptr;
  const Rect rect =
      tex ? Rect{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())} : Rect{};
  return Make(std::move(name), tex, rect);
}

std::vector<SpritePtr> FromSheet(const std::string& name, const nlohmann::ordered_json& sheet) {
  std::vector<SpritePtr> frames;
  if (!sheet.is_object() || !sheet.contains("texture") || !sheet["texture"].is_string() ||
      !sheet.contains("frames") || !sheet["frames"].is_array()) {
    EngineLog::Error("sprite sheet " + name + " lacks its texture or frames");
    return frames;
  }
  const std::string texName = sheet["texture"].get<std::string>();
  auto path = Resources::Find(texName);
  if (!path) path = Resources::Find(texName + ".png");
  if (!path) {
    EngineLog::Error("sprite sheet " + name + ": texture not found: " + texName);
    return frames;
  }
  Renderer* r = Renderer::Current();
  TexturePtr tex = r ? r->LoadTextureFile(*path) : nullptr;
  for (const auto& f : sheet["frames"]) {
    if (!f.is_object() || !f.contains("name") || !f["name"].is_string()) continue;
    // A missing or non-numeric field reads as 0, so a frame without "w" or "h" is logged and left
    // out below.
    auto num = [&](const char* key) {
      return f.contains(key) && f[key].is_number() ? f[key].get<float>() : 0.0f;
    };
    auto s = std::make_shared<Sprite>();
    s->name = f["name"].get<std::string>();
    // The sheet's frames share one texture and differ in their rectangles.
    s->texture = tex;
    s->rect = {num("x"), num("y"), num("w"), num("h")};
    if (f.contains("pivot") && f["pivot"].is_array() && f["pivot"].size() == 2)
      s->pivot = {f["pivot"][0].get<float>(), f["pivot"][1].get<float>()};
    if (s->rect.width <= 0 || s->rect.height <= 0) {
      EngineLog::Error("sprite sheet " + name + ": frame " + s->name + " has no size");
      continue;
    }
    frames.push_back(s);
  }
  return frames;
}

std::vector<SpritePtr> Find(const std::string& name) {
  auto& lib = Lib();
  if (auto it = lib.registered.find(name); it != lib.registered.end()) return it->second;
  if (auto it = lib.loaded.find(name); it != lib.loaded.end()) return it->second;
  std::vector<SpritePtr> frames;
  if (!SafeName(name)) return frames;
  // A sheet is tried first, then a single PNG, then a folder. Once the .json is found the other
  // two are not tried, even if it yields no frames.
  if (Resources::Find(name + ".json")) {
    if (auto sheet = Resources::LoadJson(name + ".json")) frames = FromSheet(name, *sheet);
  } else if (auto png = Resources::Find(name + ".png")) {
    if (auto s = FromFile(*png, std::filesystem::path(name).filename().string())) frames.push_back(s);
  } else {
    // The first root that has the folder supplies the frames; folders of the same name in later
    // roots are not merged in.
    for (const auto& root : AppPaths::AssetRoots()) {
      std::error_code ec;
      const auto folder = root / name;
      if (!std::filesystem::is_directory(folder, ec)) continue;
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
      for (const auto& file : files)
        if (auto s = FromFile(file, file.stem().string())) frames.push_back(s);
      break;
    }
  }
  // Directory iteration has no specified order, so the names decide it. Frames that compare equal
  // keep the order they were gathered in.
  std::stable_sort(frames.begin(), frames.end(), [](const SpritePtr& a, const SpritePtr& b) {
    return Sprites::NaturalLess(a->name, b->name);
  });
  // Only a find is cached; a missing name is searched for again at the next request.
  if (!frames.empty()) lib.loaded[name] = frames;
  return frames;
}
}  // namespace

// Walks both names together, comparing digit runs as numbers and other characters one by one.
// "f02" and "f2" are equal here, since neither comes before the other.
bool Sprites::NaturalLess(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const bool da = std::isdigit(static_cast<unsigned char>(a[i])),
               db = std::isdigit(static_cast<unsigned char>(b[j]));
    if (da && db) {
      size_t ei = i, ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      // Compare by value without converting: strip leading zeros, then length, then digits.
      size_t zi = i, zj = j;
      while (zi + 1 < ei && a[zi] == '0') ++zi;
      while (zj + 1 < ej && b[zj] == '0') ++zj;
      // Without leading zeros the longer run is the larger number: for "f2" and "f10" the lengths
      // are 1 and 2, so "f2" comes first. No conversion means long runs cannot overflow.
      if (ei - zi != ej - zj) return ei - zi < ej - zj;
      if (int c = a.compare(zi, ei - zi, b, zj, ej - zj); c != 0) return c < 0;
      i = ei;
      j = ej;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  // One name has run out: "run" comes before "run2", and two used-up names give false, as sorting
  // requires.
  return a.size() - i < b.size() - j;
}

SpritePtr Sprites::Load(const std::string& name) {
  auto frames = Find(name);
  if (!frames.empty()) return frames.front();
  if (Lib().reported.insert(name).second)
    EngineLog::Warning("sprite not found: " + name + " (showing a placeholder)");
  return Placeholder();
}

std::vector<SpritePtr> Sprites::LoadAll(const std::string& name) {
  auto frames = Find(name);
  if (frames.empty() && Lib().reported.insert(name).second)
    EngineLog::Warning("sprite frames not found: " + name);
  return frames;
}

// An empty list still counts as registered: Find returns it without looking at the files.
void Sprites::Register(const std::string& name, std::vector<SpritePtr> frames) {
  Lib().registered[name] = std::move(frames);
  Lib().reported.erase(name);
}

SpritePtr Sprites::FromTexture(TexturePtr texture, std::string name) {
  // Measured before the texture is moved from, which leaves the pointer null.
  const Rect rect =
      texture ? Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}
              : Rect{};
  return Make(std::move(name), std::move(texture), rect);
}

SpritePtr Sprites::Placeholder() {
  auto& lib = Lib();
  Renderer* r = Renderer::Current();
  // A placeholder made before there was a renderer has no texture, so it is replaced once a
  // renderer exists.
  if (!lib.placeholder || (r && !lib.placeholder->texture)) {
    auto s = std::make_shared<Sprite>();
    s->name = "placeholder";
    s->texture = r ? r->Placeholder() : nullptr;
    s->rect = {0, 0, 8, 8};
    s->placeholder = true;
    lib.placeholder = s;
  }
  return lib.placeholder;
}

void Sprites::Clear() {
  // Sprites already handed out live on through their shared pointers; the log of misses starts
  // afresh as well.
  Lib() = Library{};
}

}  // namespace engine
