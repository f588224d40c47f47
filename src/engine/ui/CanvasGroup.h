#pragma once
// Settings for a whole branch of the UI tree: its alpha (multiplied down the tree), whether its
// controls can be used, and whether its elements catch the pointer at all. A group that ignores
// its parents' groups starts afresh.
#include "engine/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Whether the groups from this object up to the canvas let controls below be used.
  static bool AllowsInteraction(const class GameObject* object);
};

// Clips the drawing and the pointer of everything below it to its own rectangle (the viewport
// of a scroll view).
class RectMask2D : public Component {};

}  // namespace engine
