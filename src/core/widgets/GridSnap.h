#pragma once
// A grid of equal cells inside a horizontal scroll view that comes to rest on a whole cell and
// shows the cell at rest at 1.5 times its size. While the content moves faster than 800 units a
// second the scroll view's own motion carries it; below that the grid eases onto its target.
// The pointer going down stops the easing (touchDown), going up sets the target (touchUp).
// The class name is the one the layouts use.
#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace core {

class gridsnap : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::GridLayoutGroup> grid;
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Vector2 targetPos{0, 0};
  bool done = false;
  float t = 0;

  void touchDown();
  void touchUp();
  // The cell at rest for a local x: x over the cell step, rounded half to even.
  static int CentreIndex(float localX, float step);

  void OnPointerDown(engine::PointerEventData&) override { touchDown(); }
  void OnPointerUp(engine::PointerEventData&) override { touchUp(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  float Step() const;
};

}  // namespace core
