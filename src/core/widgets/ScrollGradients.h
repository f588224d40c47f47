#pragma once
// Edge fades of scroll views. ScrollViewGradient sits on the scroll view and picks, from the
// scroll position, the horizontal and vertical gradients in use (at the left end, moving, at the
// right end; the same for bottom and top; the "disabled" ones while nothing scrolls). UIGradient
// sits on an item inside it and gives each graphic below it a BaseGradient, which fades the
// graphic's corners by where they stand in the view's area: the alpha of horizontal x vertical
// gradient at the corner's place.
//
// Layout entries: ScrollViewGradient "area" [x, y, width, height], "parent" (path; the reference
// point), the gradients "gradientHorizontalDisabled", "...Left", "...Move", "...Right",
// "gradientVerticalDisabled", "...Bottom", "...Move", "...Top" (see ColorGradient), the switches
// "isHorizontalEnabled", "isVerticalEnabled". It follows the scroll view on its object.
// UIGradient has no fields.
#include <vector>

#include "core/widgets/ColorGradient.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace core {

class UIGradient;

class ScrollViewGradient : public engine::Component {
 public:
  engine::Rect area{0, 0, 1, 1};
  engine::Ref<engine::GameObject> parent;
  ColorGradient gradientHorizontal, gradientHorizontalDisabled, gradientHorizontalLeft,
      gradientHorizontalMove, gradientHorizontalRight;
  ColorGradient gradientVertical, gradientVerticalDisabled, gradientVerticalBottom, gradientVerticalMove,
      gradientVerticalTop;
  bool isHorizontalEnabled = false;
  bool isVerticalEnabled = false;
  std::vector<engine::Ref<UIGradient>> images;

  void OnScrollViewValueChanged(engine::Vector2 value);
  // Marks every collected graphic for new corners (they are rebuilt as they are drawn).
  void RefreshUIGradient();
  // Two frames later, collects the items again (after a list was rebuilt).
  void ReGetUIGradient();
  // Four empty markers at the corners of the area, to see it in a debugger.
  void DebugTest();

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Collect();
  engine::Task ReGet();
  engine::Subscription scrolled_;
};

class BaseGradient : public engine::Component, public engine::IMeshModifier {
 public:
  engine::Ref<ScrollViewGradient> scrollViewGradient;
  engine::Ref<UIGradient> uiGradient;
  engine::Ref<engine::Graphic> graphic;

  void SetScrollViewGradient(ScrollViewGradient* view, UIGradient* item);
  void ModifyMesh(std::vector<engine::Vertex>& corners) override;
};

class UIGradient : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Graphic>> graphicList;
  engine::Ref<ScrollViewGradient> scrollViewGradient;
  bool isInited = false;

  void Enable();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void AddBaseGradients();
};

}  // namespace core
