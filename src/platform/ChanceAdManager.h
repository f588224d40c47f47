#pragma once
// The receiver of rewarded-video results, kept across scenes (found in the scene, else made under
// the name "ChanceAd"). In this edition it only answers which market the build is for: IsChina()
// is always true, which makes simplified Chinese the fallback language.
#include "engine/Component.h"

namespace platform {

class ChanceAdManager : public engine::Component {
 public:
  static ChanceAdManager* Instance();
  bool IsChina() const { return true; }
};

}  // namespace platform
