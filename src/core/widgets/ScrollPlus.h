#pragma once
// A drag pager with page dots: the pages are the children of slotParent, each as wide as
// limitArea; the finger drags them, and on release they settle (0.2 s) on the page the drag went
// far enough towards (a fifth of a page), its dot lit green and grown.
//
// Layout entry: "limitArea", "circleAnchor", "circlePrefab" (template), "slotParent", "debugText"
// (paths); "currentShowIndex".
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace core {

class ScrollPlus : public engine::Component,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
 public:
  engine::Ref<engine::RectTransform> limitArea;
  engine::Ref<engine::GameObject> circleAnchor;
  std::string circlePrefab;
  engine::Ref<engine::RectTransform> slotParent;
  float minX = 0, maxX = 0, offsetX = 0, sensitivityX = 0;
  int currentShowIndex = 0;
  engine::Vector2 range{0, 0};
  engine::Ref<engine::Text> debugText;
  std::vector<engine::Ref<engine::GameObject>> circleList;

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void ShowCircle(int index);
  void ResetCircle(int index);
  float GetLeftX() const;
  float GetRightX() const;
  int Pages() const;

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;
};

}  // namespace core
