#pragma once
// Packaged audio clips by name ("Sound/Game_Coins" finds Sound/Game_Coins.wav or .ogg under an
// asset root), decoded once and cached: a short clip for good, a long one (over 10 s, a song)
// while something still holds it. A clip that is missing or cannot be decoded is logged once and
// answers nothing from then on. Main thread only.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
 public:
  static std::shared_ptr<AudioClip> Load(const std::string& name);
  static void ClearCache();
};

}  // namespace engine
