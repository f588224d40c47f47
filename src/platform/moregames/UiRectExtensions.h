#pragma once
// Sizing and placing a UI rectangle by its sides: "position" is the rectangle's world position
// (its pivot's point on the canvas); each placement changes only the coordinates it names.
#include "engine/Math.h"

namespace engine {
class RectTransform;
}

namespace VornakMoreGames {

class UiRectExtensions {
 public:
  using Rect = engine::RectTransform;
  static float GetWidth(Rect& rect);
  static float GetHeight(Rect& rect);
  static engine::Vector2 GetSize(Rect& rect);
  // Keeps the pivot in place: the corners move apart by the change, shared out by the pivot.
  static void SetSize(Rect& rect, engine::Vector2 size);
  static void SetWidth(Rect& rect, float width);
  static void SetHeight(Rect& rect, float height);
  static void SetBottomPosition(Rect& rect, engine::Vector2 p);
  static void SetTopPosition(Rect& rect, engine::Vector2 p);
  static void SetLeftPosition(Rect& rect, engine::Vector2 p);
  static void SetRightPosition(Rect& rect, engine::Vector2 p);
  static void SetLeftBottomPosition(Rect& rect, engine::Vector2 p);
  static void SetLeftTopPosition(Rect& rect, engine::Vector2 p);
  static void SetRightBottomPosition(Rect& rect, engine::Vector2 p);
  static void SetRightTopPosition(Rect& rect, engine::Vector2 p);
  static void SetDefaultScale(Rect& rect);
  static void SetPivotAndAnchors(Rect& rect, engine::Vector2 pivot);
  static void SetPositionOfPivot(Rect& rect, engine::Vector2 p);

 private:
  static void SetX(Rect& rect, float x);
  static void SetY(Rect& rect, float y);
};

}  // namespace VornakMoreGames
