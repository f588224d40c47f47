#pragma once
// The terrain editor's pointer: the first touch, which on a desktop is the left mouse button.
// Positions are screen pixels, origin bottom left (the plane of the screen: no depth).
#include "engine/Math.h"

namespace devtools {

class TerrainEditorInput {
 public:
  static engine::Vector2 GetPointerPosition();
  // The touch began, or ended (released or cancelled), in this frame.
  static bool TapBegin();
  static bool TapEnd();
  // A touch is down, or ended in this frame.
  static bool TouchPresent();
};

}  // namespace devtools
