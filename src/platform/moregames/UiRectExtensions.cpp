#include "platform/moregames/UiRectExtensions.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace VornakMoreGames {
using engine::Vector2;

float UiRectExtensions::GetWidth(Rect& rect) {
  return rect.rect().width;
}

float UiRectExtensions::GetHeight(Rect& rect) {
  return rect.rect().height;
}

Vector2 UiRectExtensions::GetSize(Rect& rect) {
  return {GetWidth(rect), GetHeight(rect)};
}

void UiRectExtensions::SetSize(Rect& rect, Vector2 size) {
  const Vector2 change = size - GetSize(rect), pivot = rect.pivot();
  rect.SetOffsets(rect.offsetMin() - Vector2(change.x * pivot.x, change.y * pivot.y),
                  rect.offsetMax() + Vector2(change.x * (1 - pivot.x), change.y * (1 - pivot.y)));
}

void UiRectExtensions::SetWidth(Rect& rect, float width) {
  SetSize(rect, {width, GetHeight(rect)});
}

void UiRectExtensions::SetHeight(Rect& rect, float height) {
  SetSize(rect, {GetWidth(rect), height});
}

void UiRectExtensions::SetX(Rect& rect, float x) {
  const Vector2 at = rect.transform().position();
  rect.transform().SetPosition({x, at.y});
}

void UiRectExtensions::SetY(Rect& rect, float y) {
  const Vector2 at = rect.transform().position();
  rect.transform().SetPosition({at.x, y});
}

void UiRectExtensions::SetBottomPosition(Rect& rect, Vector2 p) {
  SetY(rect, p.y + rect.pivot().y * GetHeight(rect));
}

void UiRectExtensions::SetTopPosition(Rect& rect, Vector2 p) {
  SetY(rect, p.y - (1 - rect.pivot().y) * GetHeight(rect));
}

void UiRectExtensions::SetLeftPosition(Rect& rect, Vector2 p) {
  SetX(rect, p.x + rect.pivot().x * GetWidth(rect));
}

void UiRectExtensions::SetRightPosition(Rect& rect, Vector2 p) {
  SetX(rect, p.x - (1 - rect.pivot().x) * GetWidth(rect));
}

void UiRectExtensions::SetLeftBottomPosition(Rect& rect, Vector2 p) {
  SetLeftPosition(rect, p);
  SetBottomPosition(rect, p);
}

void UiRectExtensions::SetLeftTopPosition(Rect& rect, Vector2 p) {
  SetLeftPosition(rect, p);
  SetTopPosition(rect, p);
}

void UiRectExtensions::SetRightBottomPosition(Rect& rect, Vector2 p) {
  SetRightPosition(rect, p);
  SetBottomPosition(rect, p);
}

void UiRectExtensions::SetRightTopPosition(Rect& rect, Vector2 p) {
  SetRightPosition(rect, p);
  SetTopPosition(rect, p);
}

void UiRectExtensions::SetDefaultScale(Rect& rect) {
  rect.transform().SetLocalScale({1, 1});
}

void UiRectExtensions::SetPivotAndAnchors(Rect& rect, Vector2 pivot) {
  rect.SetPivot(pivot);
  rect.SetAnchors(pivot, pivot);
}

void UiRectExtensions::SetPositionOfPivot(Rect& rect, Vector2 p) {
  rect.transform().SetPosition(p);
}

}  // namespace VornakMoreGames
