/*
 * Places an element from its anchors, pivot, size delta and anchored position, and writes the
 * result as the transform's local position. Sizes are not stored but computed through the chain of
 * parents on each request. Setters first call Sync to take in moves made directly on the
 * transform, then change their value and apply it, down the subtree where the rectangle may
 * change.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"

namespace engine {

RectTransform* RectTransform::Of(GameObject* object) {
  if (!object) return nullptr;
  if (auto* rt = object->GetComponent<RectTransform>()) return rt;
  auto* rt = object->AddComponent<RectTransform>();
  // Takes the object's present position as the anchored position, so gaining the component does
  // not move it.
  rt->Sync();
  return rt;
}

RectTransform* RectTransform::Create(const std::string& name, GameObject* parent) {
  return Of(GameObject::Create(name, parent));
}

// An empty rectangle without a parent element, which leaves the size delta as the whole size.
Rect RectTransform::ParentRect() const {
  const GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
  if (!parent) return {};
  const auto* prt = parent->GetComponent<RectTransform>();
  return prt ? prt->rect() : Rect{};
}

Vector2 RectTransform::size() const {
  const Rect pr = ParentRect();
  // A parent 800 wide, anchors 0 to 1 and a delta of -20 give 780.
  return {pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
  const Vector2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The point between the anchors at the pivot's share, from which the anchored position is
// measured.
Vector2 RectTransform::AnchorReference() const {
  const Rect pr = ParentRect();
  return {pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
          pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

void RectTransform::Sync() {
  if (!gameObject()) return;
  const Vector2 local = transform().localPosition();
  if (!applied_) {
    appliedReference_ = AnchorReference();
    anchoredPosition_ = local - appliedReference_;
    appliedLocal_ = local;
    applied_ = true;
  } else if (!(local == appliedLocal_)) {
    // Measured from the reference last applied, not a fresh one, as the parent may have been
    // resized since.
    anchoredPosition_ = local - appliedReference_;
    appliedLocal_ = local;
  }
}

void RectTransform::Apply() {
  if (!gameObject()) return;
  // Must come before the new position is written, or a direct move of the transform would be lost.
  Sync();
  appliedReference_ = AnchorReference();
  appliedLocal_ = appliedReference_ + anchoredPosition_;
  transform().SetLocalPosition(appliedLocal_);
}

// Parents go first because children measure from their rectangle. The walk stops at a child
// without a RectTransform.
void RectTransform::ApplyTree() {
  Apply();
  for (const auto& child : gameObject()->children())
    if (auto* rt = child->GetComponent<RectTransform>()) rt->ApplyTree();
}

Vector2 RectTransform::anchoredPosition() {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Sync();
  anchoredPosition_ = position;
  // Moving changes no rectangle, so the children need no update.
  Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  ApplyTree();
}

void RectTransform::SetPivot(Vector2 pivot) {
  Sync();
  pivot_ = pivot;
  ApplyTree();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  Sync();
  sizeDelta_ = size;
  ApplyTree();
}

// Solves size() for the delta: 300 wanted in a stretched parent of 800 gives -500.
void RectTransform::SetSize(Vector2 s) {
  const Rect pr = ParentRect();
  SetSizeDelta(
      {s.x - pr.width * (anchorMax_.x - anchorMin_.x), s.y - pr.height * (anchorMax_.y - anchorMin_.y)});
}

Vector2 RectTransform::offsetMin() {
  Sync();
  return anchoredPosition_ - sizeDelta_.Scale(pivot_);
}

Vector2 RectTransform::offsetMax() {
  Sync();
  return anchoredPosition_ + sizeDelta_.Scale(Vector2{1, 1} - pivot_);
}

// The reverse of the two getters: offsets 10 and -10 with a centred pivot give a delta of -20 and
// position 0.
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  Sync();
  sizeDelta_ = max - min;
  anchoredPosition_ = min + sizeDelta_.Scale(pivot_);
  ApplyTree();
}

void RectTransform::SetParentKeepingCorners(GameObject* parent) {
  GameObject* self = gameObject();
  GameObject* old = self->parent();
  const auto* from = old ? old->GetComponent<RectTransform>() : nullptr;
  const auto* to = parent ? parent->GetComponent<RectTransform>() : nullptr;
  if (!from || !to) {
    self->SetParent(parent);
    return;
  }
  // The corners of the anchors' span plus the offsets, in one parent's space and then the other's.
  auto corner = [](const Rect& r, Vector2 anchor, Vector2 offset) {
    return Vector2{r.x, r.y} + Vector2{r.width, r.height}.Scale(anchor) + offset;
  };
  const Rect fromRect = from->rect();
  // Both corners are taken to world space before the parent changes, while the old anchors' span
  // can still be measured.
  const Vector2 low = old->transform().TransformPoint(corner(fromRect, anchorMin_, offsetMin()));
  const Vector2 high = old->transform().TransformPoint(corner(fromRect, anchorMax_, offsetMax()));
  self->SetParent(parent);
  const Rect toRect = to->rect();
  // Removing the anchor corner in the new parent leaves just the offsets; the anchors stay as they
  // were.
  SetOffsets(parent->transform().InverseTransformPoint(low) - corner(toRect, anchorMin_, {0, 0}),
             parent->transform().InverseTransformPoint(high) - corner(toRect, anchorMax_, {0, 0}));
}

void RectTransform::Stretch() {
  Sync();
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  SetOffsets({0, 0}, {0, 0});
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
  const Rect r = rect();
  const Transform& t = transform();
  out[0] = t.TransformPoint({r.x, r.y});
  out[1] = t.TransformPoint({r.x, r.y + r.height});
  out[2] = t.TransformPoint({r.x + r.width, r.y + r.height});
  out[3] = t.TransformPoint({r.x + r.width, r.y});
}

// The upright box around the four corners: a square of 100 turned by 45 degrees gives about 141.
Rect RectTransform::worldRect() const {
  Vector2 c[4];
  GetWorldCorners(c);
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
  const Vector2 local = transform().InverseTransformPoint(point);
  const Rect r = rect();
  // Ordering the edges lets a negative size still be hit; points on an edge count as inside.
  const float x0 = std::min(r.x, r.x + r.width), x1 = std::max(r.x, r.x + r.width);
  const float y0 = std::min(r.y, r.y + r.height), y1 = std::max(r.y, r.y + r.height);
  return local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1;
}

}  // namespace engine
