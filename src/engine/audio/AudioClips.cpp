#include "engine/audio/AudioClips.h"

#include <map>

#include "engine/EngineLog.h"
#include "engine/Resources.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>> cache;
  return cache;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClips::Load(const std::string& name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  std::optional<std::filesystem::path> path;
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
  cache[name] = clip;
  return clip;
}

void AudioClips::ClearCache() {
  Cache().clear();
}

}  // namespace engine
