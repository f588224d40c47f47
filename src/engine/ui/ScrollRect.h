#pragma once
// A scroll view: content dragged inside a viewport, on either axis, coasting on after release
// (inertia, slowing by the deceleration rate per second) and pulled back when dragged past its
// ends (elastic) or stopped there (clamped). Its position is normalised per axis: 0 is the
// content's left (bottom) end in view, 1 its right (top) end. Runs on unscaled time, so lists
// keep scrolling while the game is paused.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: the scroll view's own rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  Event<Vector2> onValueChanged;  // the normalised position, whenever the content moved
  Event<> onBeginDrag;
  Event<> onEndDrag;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool isDragging() const { return dragging_; }

  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value);

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  RectTransform* View();
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  float NormalizedAxis(int axis);
  void SetNormalizedAxis(float value, int axis);
  void SetContentPosition(Vector2 position);

  Vector2 velocity_{0, 0};
  bool dragging_ = false;
  Vector2 pointerStartLocal_, contentStartPosition_;
  Bounds viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace engine
