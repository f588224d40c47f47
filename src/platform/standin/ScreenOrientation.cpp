/*
 * Reports the orientation that was set, or derives one from the window's size at each ask. The
 * answer is therefore always a concrete orientation, never AutoRotation.
 */
#include "platform/standin/ScreenOrientation.h"

#include <optional>

#include "engine/render/Screen.h"

namespace platform {
namespace {
// Empty until SetOrientation and after Reset; empty and AutoRotation give the same answer.
std::optional<ScreenOrientation::Orientation> g_set;
}  // namespace

ScreenOrientation::Orientation ScreenOrientation::orientation() {
  if (g_set && *g_set != Orientation::AutoRotation) return *g_set;
  // Turning by itself, the screen takes the window's shape where a rotation to it is allowed.
  const bool tall = engine::Screen::height() > engine::Screen::width();
  // A 720 by 1280 window gives Portrait; a square one gives LandscapeLeft, as does a tall one
  // while portrait is forbidden.
  return tall && autorotateToPortrait ? Orientation::Portrait : Orientation::LandscapeLeft;
}

void ScreenOrientation::SetOrientation(Orientation orientation) {
  g_set = orientation;
}

const char* ScreenOrientation::Name(Orientation orientation) {
  switch (orientation) {
    case Orientation::Portrait:
      return "Portrait";
    case Orientation::PortraitUpsideDown:
      return "PortraitUpsideDown";
    case Orientation::LandscapeLeft:
      return "LandscapeLeft";
    case Orientation::LandscapeRight:
      return "LandscapeRight";
    case Orientation::AutoRotation:
      return "AutoRotation";
  }
  // Reached only by a value outside the enumeration.
  return "";
}

void ScreenOrientation::Reset() {
  g_set.reset();
  autorotateToPortrait = autorotateToPortraitUpsideDown = autorotateToLandscapeLeft =
      autorotateToLandscapeRight = true;
}

}  // namespace platform
