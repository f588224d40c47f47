#pragma once
// Settings for a whole branch of the UI tree: its alpha (multiplied down the tree), whether its
// controls can be used, and whether its elements catch the pointer at all. A group that ignores
// its parents' groups starts afresh.
#include <cstdint>
#include <vector>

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
  // The groups that climb meets, in order, taken from the tree's shape and kept while it stays
  // (GameObject::shapeChanges): a control asks every frame, and looking through each object's
  // components again was the dearest part of its frame.
  struct Climb {
    uint64_t takenAt = UINT64_MAX;
    std::vector<const CanvasGroup*> groups;
  };
  static bool AllowsInteraction(const class GameObject* object, Climb& climb);
};

// Clips the drawing and the pointer of everything below it to its own rectangle (the viewport
// of a scroll view).
class RectMask2D : public Component {};

}  // namespace engine
