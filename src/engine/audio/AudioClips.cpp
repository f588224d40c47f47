/*
 * Looks a name up in a map of decoded clips and, on a miss, finds the packaged file and loads it.
 * The outcome, failure included, is stored under the name as it was asked for.
 */
#include "engine/audio/AudioClips.h"

#include <map>

#include "engine/EngineLog.h"
#include "engine/Resources.h"

namespace engine {
namespace {
// Short clips stay decoded; a long one (a whole song) only while something plays or holds it.
constexpr double kKeptSeconds = 10;
struct Entry {
  std::shared_ptr<AudioClip> kept;
  std::weak_ptr<AudioClip> held;
  bool failed = false;
};
std::map<std::string, Entry>& Cache() {
  static std::map<std::string, Entry> cache;
  return cache;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClips::Load(const std::string& name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) {
    if (it->second.failed) return nullptr;
    // A long clip that everyone has let go of no longer locks; the code then goes on to load it
    // again and renews the entry.
    if (auto clip = it->second.held.lock()) return clip;
  }
  std::shared_ptr<AudioClip> clip;
  std::optional<std::filesystem::path> path;
  // The bare name goes first, so a name that already carries its extension is found too.
  for (const char* ext : {"", ".wav", ".ogg"}) {
    path = Resources::Find(name + ext);
    if (path) break;
  }
  if (!path) {
    EngineLog::Warning("audio clip not found: " + name);
  } else {
    std::string error;
    clip = AudioClip::LoadFile(*path, &error);
    if (clip)
      clip->SetName(std::filesystem::path(name).filename().string());
    else
      EngineLog::Error("audio clip " + path->string() + " cannot be loaded: " + error);
  }
  Entry& entry = cache[name];
  entry.failed = !clip;
  entry.held = clip;
  entry.kept = clip && clip->length() <= kKeptSeconds ? clip : nullptr;
  return clip;
}

void AudioClips::ClearCache() {
  Cache().clear();
}

}  // namespace engine
