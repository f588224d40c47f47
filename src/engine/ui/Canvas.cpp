/*
 * Lays out, walks and draws the UI trees, and answers whether the groups above a control let it be
 * used. Layout fits a root canvas to the screen and then places its tree from the top down; Draw
 * runs Layout first, so the walk clips with current rectangles. The walk hands its state down by
 * value, so what one branch changes does not reach its siblings. Constructor and destructor keep a
 * shared list of canvases in order of making, from which the drawing order is sorted.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ObjectRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// No clip so far means no limit, so b alone is the result. Rectangles that do not meet give one of
// zero size, not an empty optional, which would mean unclipped: x from 0 to 10 against 20 to 30
// gives x0 = 20, x1 = 10 and width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Parent before children: the object's own rectangle is applied, then its group arranges the
// children, and only then are they visited. The descent stops at a nested canvas, which lays out
// its own tree.
void LayoutNode(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) rt->Apply();
  if (auto* group = object.GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled())
    group->SetLayout();
  for (const auto& child : object.children())
    if (child->activeSelf() && !child->GetComponent<Canvas>()) LayoutNode(*child);
}

void WalkNode(GameObject& object, Canvas::WalkState state, const Canvas::Visitor& visit, bool root) {
  if (!root && object.GetComponent<Canvas>()) return;
  // Groups get a pass of their own before any graphic is visited, so a group counts for a graphic
  // on the same object whichever component comes first.
  for (const auto& c : object.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
      // Starting afresh drops the alpha and flags from above but keeps the clip, so a mask still
      // cuts this branch. Under a parent at 0.5, a group of 0.8 gives 0.4, or 0.8 when it ignores
      // its parents.
      if (group->ignoreParentGroups) state = {1, true, true, state.clip};
      state.alpha *= group->alpha;
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
  }
  for (const auto& c : object.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c.get())) visit(*g, state);
  }
  // A mask clips what lies below it, not its own graphic.
  if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled())
    if (auto* rt = object.GetComponent<RectTransform>()) state.clip = Intersect(state.clip, rt->worldRect());
  for (const auto& child : object.children())
    if (child->activeSelf() && !child->destroyPending()) WalkNode(*child, state, visit, false);
}
}  // namespace

void Canvas::Awake() {
  Layout();  // children placed before the first frame already see the screen's size
  EventSystem::Ensure();
}

void Canvas::Layout() {
  auto* rt = RectTransform::Of(gameObject());
  // Only a canvas without a RectTransform directly above it is fitted to the screen; a nested one
  // keeps its own rectangle and takes over the outer scale.
  if (!gameObject()->parent() || !gameObject()->parent()->GetComponent<RectTransform>()) {
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const auto* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->isActiveAndEnabled() ? scaler->ScaleFor(screen) : 1.0f;
    // Each setter here is called only when its value differs, so a frame with an unchanged screen
    // changes nothing.
    if (!(rt->pivot() == Vector2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
    if (!(rt->anchorMin() == Vector2{0, 0}) || !(rt->anchorMax() == Vector2{0, 0}))
      rt->SetAnchors({0, 0}, {0, 0});
    // The size is in reference units and the position in pixels. A 1280x720 screen with a
    // 1920x1080 reference has a factor of 2/3: the size is 1920x1080, the centre (640, 360), and
    // the local scale brings the size back to 1280x720.
    if (!(rt->sizeDelta() == screen / scaleFactor_)) rt->SetSizeDelta(screen / scaleFactor_);
    if (!(rt->anchoredPosition() == screen / 2)) rt->SetAnchoredPosition(screen / 2);
    if (!(transform().localScale() == Vector2{scaleFactor_, scaleFactor_}))
      transform().SetLocalScale({scaleFactor_, scaleFactor_});
  } else if (const Canvas* outer = gameObject()->parent() ? Of(gameObject()->parent()) : nullptr) {
    scaleFactor_ = outer->scaleFactor();
  }
  LayoutNode(*gameObject());
}

void Canvas::Walk(const Visitor& visit) {
  WalkNode(*gameObject(), WalkState{}, visit, true);
}

void Canvas::Draw(Renderer& renderer, const Camera*) {
  Layout();
  // One pointer captured: the visitor fits in the function's own storage, so a frame's walk
  // allocates nothing.
  struct Drawing {
    Renderer& renderer;
    std::optional<Rect> current;
    bool clipped = false;
  } d{renderer, std::nullopt, false};
  Walk([p = &d](Graphic& g, const WalkState& state) {
    // The clip is set only when it differs from the last graphic's. The walk starts from "no
    // clip", so the renderer must come in without one, and the line after the walk leaves it that
    // way for the next canvas.
    if (state.clip != p->current) {
      p->renderer.SetClip(state.clip);
      p->current = state.clip;
      p->clipped = p->clipped || state.clip.has_value();
    }
    g.DrawOnCanvas(p->renderer, state.alpha);
  });
  if (d.clipped) renderer.SetClip(std::nullopt);
}

namespace {
std::vector<Canvas*>& Canvases() {
  static std::vector<Canvas*> list;
  return list;
}
}  // namespace

Canvas::Canvas() {
  space = RenderSpace::Screen;
  Canvases().push_back(this);
}

Canvas::~Canvas() {
  std::erase(Canvases(), this);
}

// The strict comparison keeps equals in place: canvases made as A, B, C with orders 2, 0, 2 come
// out as B, A, C.
void Canvas::AllInDrawOrder(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* canvas : Canvases())
    if (canvas->isActiveAndEnabled()) out.push_back(canvas);
  // A few canvases, sorted in place keeping their order of making among equals (stable_sort
  // would take a buffer every time the pointer is routed).
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j)
      std::swap(out[j - 1], out[j]);
}

// The smaller ratio wins, so the reference area fits on both axes: 2560x1080 against 1920x1080
// gives min(1.33, 1) = 1, and the canvas is 2560 units wide. Sizes of zero or less give 1, as
// Layout divides by the result.
float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

// The search starts at the object itself, which is why Layout passes the parent to find the outer
// canvas.
Canvas* Canvas::Of(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object, Climb& climb) {
  // The object is not part of this test, so a Climb must be kept for one object only. Its starting
  // value of UINT64_MAX makes the first call fill the list.
  if (climb.takenAt != GameObject::shapeChanges()) {
    climb.groups.clear();
    for (const GameObject* o = object; o; o = o->parent()) {
      bool canvas = false;
      for (const auto& c : o->components()) {
        if (auto* g = ComponentCast<CanvasGroup>(c.get()))
          climb.groups.push_back(g);
        else
          canvas = canvas || ComponentCast<Canvas>(c.get());
      }
      if (canvas && o->GetComponent<Canvas>()) break;  // a destroyed one does not count
    }
    climb.takenAt = GameObject::shapeChanges();
  }
  // Only the list is kept; the flags are read on every call, since they can change while the
  // tree's shape stays. The nearest group comes first, and one that is not interactable refuses
  // even if it ignores its parents.
  for (const CanvasGroup* g : climb.groups) {
    if (!g->isActiveAndEnabled()) continue;
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) return true;
  }
  return true;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  // Every control asks this every frame: the components are looked through in place.
  // One pass over each object's components answers both questions (its groups, and whether a
  // canvas ends the climb there).
  for (const GameObject* o = object; o; o = o->parent()) {
    bool canvas = false;
    for (const auto& c : o->components()) {
      auto* g = ComponentCast<CanvasGroup>(c.get());
      if (!g) {
        canvas = canvas || ComponentCast<Canvas>(c.get());
        continue;
      }
      if (!g->isActiveAndEnabled()) continue;
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) return true;
    }
    if (canvas && o->GetComponent<Canvas>()) break;  // a destroyed one does not count
  }
  return true;
}

}  // namespace engine
