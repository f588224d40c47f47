/*
 * Reads the settings from the quality manager anew on each call; onQualityChange gives all callers
 * the same event object.
 */
#include "gameplay/view/ViewQuality.h"

#include "core/registries/QualityManager.h"

namespace gameplay {

core::QualitySettingsData ViewQuality::Current() {
  if (auto* quality = core::QualityManager::Instance()) return quality->GetQuality();
  return core::QualitySettingsData();
}

engine::Event<>& ViewQuality::onQualityChange() {
  static engine::Event<> e;
  return e;
}

}  // namespace gameplay
