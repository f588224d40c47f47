/*
 * Fades graphics in a scroll view by gradients that depend on the scroll position. A scroll event
 * makes OnScrollViewValueChanged choose the view's current gradients, and each BaseGradient reads
 * them from the view when ModifyMesh handles its graphic's corners, so nothing is pushed to the
 * items. UIGradient makes the link: Awake gathers the graphics, Start finds the view and attaches
 * the BaseGradients, and OnDisable removes them.
 */
#include "core/widgets/ScrollGradients.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace core {

// --- ScrollViewGradient ---

void ScrollViewGradient::Start() {
  Collect();
  gradientHorizontal = gradientHorizontalDisabled;
  gradientVertical = gradientVerticalDisabled;
  if (auto* scroll = gameObject()->GetComponent<engine::ScrollRect>())
    scrolled_ = scroll->onValueChanged.Subscribe([this](engine::Vector2 v) { OnScrollViewValueChanged(v); });
}

void ScrollViewGradient::OnDisable() {
  // These stay in use until a scroll event on an enabled axis picks others.
  gradientHorizontal = gradientHorizontalDisabled;
  gradientVertical = gradientVerticalDisabled;
}

void ScrollViewGradient::Collect() {
  // Emptied first, so collecting again does not list an item twice.
  images.clear();
  std::vector<UIGradient*> found;
  gameObject()->GetComponentsInChildren(found, false);
  for (auto* g : found) images.emplace_back(g);
}

void ScrollViewGradient::OnScrollViewValueChanged(engine::Vector2 value) {
  // An x of 0.005 picks the left gradient, 0.5 the moving one and 0.995 the right one. An axis
  // that is not enabled keeps the gradient it has.
  if (isHorizontalEnabled)
    gradientHorizontal = value.x < 0.01f   ? gradientHorizontalLeft
                         : value.x > 0.99f ? gradientHorizontalRight
                                           : gradientHorizontalMove;
  if (isVerticalEnabled)
    gradientVertical = value.y < 0.01f   ? gradientVerticalBottom
                       : value.y > 0.99f ? gradientVerticalTop
                                         : gradientVerticalMove;
  RefreshUIGradient();
}

void ScrollViewGradient::RefreshUIGradient() {
  // Corners are built again every time a graphic is drawn, so the new gradients show at once.
}

void ScrollViewGradient::ReGetUIGradient() {
  if (isActiveAndEnabled()) StartTask(ReGet());
}

engine::Task ScrollViewGradient::ReGet() {
  co_await engine::Frames(2);
  Collect();
}

void ScrollViewGradient::DebugTest() {
  // Local positions under this object: an area of {0, 0, 100, 50} gives (0,0), (100,0), (0,50) and
  // (100,50). Each call adds four more objects.
  const engine::Vector2 corners[4] = {{area.x, area.y},
                                      {area.x + area.width, area.y},
                                      {area.x, area.y + area.height},
                                      {area.x + area.width, area.y + area.height}};
  for (int i = 0; i < 4; ++i)
    engine::GameObject::Create("Marker" + std::to_string(i), gameObject())
        ->transform()
        .SetLocalPosition(corners[i]);
}

void ScrollViewGradient::Configure(const engine::LayoutFields& fields) {
  const auto a = fields.Floats("area");
  // Any other count of numbers leaves the area as it was.
  if (a.size() == 4) area = {a[0], a[1], a[2], a[3]};
  if (auto* p = fields.Object("parent")) parent = p;
  auto read = [&](const char* key, ColorGradient& g) {
    if (fields.Has(key)) g = ColorGradient::FromJson(fields.json()[key]);
  };
  read("gradientHorizontalDisabled", gradientHorizontalDisabled);
  read("gradientHorizontalLeft", gradientHorizontalLeft);
  read("gradientHorizontalMove", gradientHorizontalMove);
  read("gradientHorizontalRight", gradientHorizontalRight);
  read("gradientVerticalDisabled", gradientVerticalDisabled);
  read("gradientVerticalBottom", gradientVerticalBottom);
  read("gradientVerticalMove", gradientVerticalMove);
  read("gradientVerticalTop", gradientVerticalTop);
  isHorizontalEnabled = fields.Bool("isHorizontalEnabled", isHorizontalEnabled);
  isVerticalEnabled = fields.Bool("isVerticalEnabled", isVerticalEnabled);
}

// --- BaseGradient ---

void BaseGradient::SetScrollViewGradient(ScrollViewGradient* view, UIGradient* item) {
  scrollViewGradient = view;
  uiGradient = item;
  graphic = gameObject()->GetComponent<engine::Graphic>();
}

void BaseGradient::ModifyMesh(std::vector<engine::Vertex>& corners) {
  ScrollViewGradient* view = scrollViewGradient.get();
  if (!view || !isActiveAndEnabled() || corners.empty()) return;
  const engine::GameObject* reference = view->parent ? view->parent.get() : view->gameObject();
  // The reference point in the graphic's own space, the space the corner positions are compared
  // in.
  const engine::Vector2 p = transform().InverseTransformPoint(reference->transform().position());
  const engine::Rect& a = view->area;
  // The corner's alpha is overwritten below, not multiplied, so the fade of the canvas groups has
  // to be put back in.
  const float groupAlpha = graphic ? graphic->drawGroupAlpha() : 1.0f;
  for (auto& v : corners) {
    // With the reference at x 100, a.x 0 and a width of 200, a corner at -50 is evaluated at (100
    // + 50) / 200 = 0.75 and one at 50 at 0.25. A zero width is evaluated at 0 to avoid the
    // division.
    const engine::Color h =
        view->gradientHorizontal.Evaluate(a.width != 0 ? (p.x - v.position.x - a.x) / a.width : 0.0f);
    const engine::Color g =
        view->gradientVertical.Evaluate(a.height != 0 ? (p.y - v.position.y - a.y) / a.height : 0.0f);
    // Its own colour, the gradients' alpha (in whole 8-bit steps), faded with its canvas groups.
    v.color.a = static_cast<float>(engine::Color::ToByte(h.a * g.a)) / 255.0f * groupAlpha;
  }
}

// --- UIGradient ---

void UIGradient::Awake() {
  std::vector<engine::Graphic*> found;
  gameObject()->GetComponentsInChildren(found, false);
  for (auto* g : found) graphicList.emplace_back(g);
}

void UIGradient::Start() {
  // The search begins at the parent and stops at the nearest ancestor with a view. If there is
  // none, the BaseGradients get null and ModifyMesh leaves the corners unchanged.
  for (auto* o = gameObject()->parent(); o && !scrollViewGradient; o = o->parent())
    scrollViewGradient = o->GetComponent<ScrollViewGradient>();
  AddBaseGradients();
  isInited = true;
}

void UIGradient::AddBaseGradients() {
  for (auto& g : graphicList) {
    if (!g) continue;
    // An existing BaseGradient is reused, so calling this again does not stack a second fade on
    // the graphic.
    auto* base = g->gameObject()->GetComponent<BaseGradient>();
    if (!base) base = g->gameObject()->AddComponent<BaseGradient>();
    base->SetScrollViewGradient(scrollViewGradient.get(), this);
  }
}

void UIGradient::Enable() {
  // Before Start has finished this does nothing; Start attaches the gradients itself.
  if (isInited) AddBaseGradients();
}

void UIGradient::OnDisable() {
  for (auto& g : graphicList)
    if (g)
      if (auto* base = g->gameObject()->GetComponent<BaseGradient>()) engine::GameObject::Destroy(base);
  graphicList.clear();
  scrollViewGradient.reset();
}

}  // namespace core
