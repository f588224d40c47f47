#pragma once
// Placed on each sound template's object: the name of the sound file it plays, without folder
// and extension.
#include <string>

#include "engine/Component.h"

namespace audio {

class ClipNameHolder : public engine::Component {
 public:
  const std::string& ClipName() const { return clipName; }
  void ClipName(std::string name) { clipName = std::move(name); }

  std::string clipName;
  std::string assetPath;  // not read
};

}  // namespace audio
