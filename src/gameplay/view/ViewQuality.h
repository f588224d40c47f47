#pragma once
// The graphics-quality record the run's view reads once at set-up: the scene's quality service,
// or the high preset in a scene without one.
#include "core/registries/QualitySettingsData.h"
#include "engine/Event.h"

namespace gameplay {

class ViewQuality {
 public:
  static core::QualitySettingsData Current();
  // Raised by the options screen right after a new graphics preset was stored.
  static engine::Event<>& onQualityChange();
};

}  // namespace gameplay
