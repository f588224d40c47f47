#pragma once
// The rectangle of a UI element inside its parent's rectangle: anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own), the anchored position of the pivot
// relative to the anchors, and the size delta (its size minus the anchors' span). The object's
// transform holds the resulting local position, so tweens and code that move the transform
// keep working: a move made directly on the transform becomes the new anchored position.
//
// The canvas lays its tree out before drawing and before input is routed; changes made here
// apply to the element and its children at once.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

class RectTransform : public Component {
 public:
  // The element's rectangle, adding one when the object has none.
  static RectTransform* Of(GameObject* object);
  // A new object with a rectangle under a UI parent (keeping nothing of a world placement).
  static RectTransform* Create(const std::string& name, GameObject* parent);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition();
  void SetAnchors(Vector2 min, Vector2 max);
  void SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
  void SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }
  void SetPivot(Vector2 pivot);
  void SetSizeDelta(Vector2 size);
  void SetAnchoredPosition(Vector2 position);
  // Offsets of the lower-left and upper-right corners from their anchors.
  Vector2 offsetMin();
  Vector2 offsetMax();
  void SetOffsets(Vector2 offsetMin, Vector2 offsetMax);
  // Stretched over the whole parent (anchors (0, 0) to (1, 1), offsets 0).
  void Stretch();
  // Sets the size whatever the anchors (the size delta absorbs the anchors' span).
  void SetSize(Vector2 size);
  // Moves the element under another UI parent with its corners staying where they are on the
  // screen: the anchors are kept and the offsets take up the difference between the parents.
  void SetParentKeepingCorners(GameObject* parent);

  // The rectangle in the element's own space (relative to its pivot).
  Rect rect() const;
  Vector2 size() const;
  // Corners in canvas (screen pixel) space: lower left, upper left, upper right, lower right.
  void GetWorldCorners(Vector2 out[4]) const;
  // The axis-aligned box around the corners.
  Rect worldRect() const;
  bool ContainsWorldPoint(Vector2 point) const;

  // Re-applies the anchors to the transform after the parent's rectangle changed.
  void Apply();
  // Apply for the element and everything below it.
  void ApplyTree();

 private:
  Vector2 AnchorReference() const;  // the anchors' reference point in the parent's space
  void Sync();                      // takes over a move made directly on the transform
  Rect ParentRect() const;

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 anchoredPosition_{0, 0};
  Vector2 appliedLocal_{0, 0};  // the transform's local position as last written here
  Vector2 appliedReference_{0, 0};
  bool applied_ = false;
};

}  // namespace engine
