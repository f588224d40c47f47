#pragma once
// A value between a minimum and a maximum, shown by a fill stretched to it and a handle at it.
// The pointer sets the value where it presses or drags; arrow keys along the slider's axis step
// it by a tenth, other arrows move the focus on.
#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect, handleRect;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value);  // raises onValueChanged when it changes
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnMove(AxisEventData& data) override;

 protected:
  void Start() override;

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(Vector2 screenPoint);
  bool horizontal() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  float value_ = 0;
};

}  // namespace engine
