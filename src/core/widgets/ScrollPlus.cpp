/*
 * Drags a row of pages sideways and settles it on one of them. Start derives the limits, the
 * threshold and the dots from the page width and count; OnBeginDrag notes the grab offset, OnDrag
 * moves the row within the limits, and OnEndDrag picks the page and starts a tween.
 * currentShowIndex changes at release, while the dots follow only when that tween completes.
 */
#include "core/widgets/ScrollPlus.h"

#include <algorithm>

#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/anim/Tween.h"

namespace core {

// Start uses this count once for minX and the dots, so the pages have to be in place by then.
int ScrollPlus::Pages() const {
  return slotParent ? static_cast<int>(slotParent->gameObject()->children().size()) : 0;
}

void ScrollPlus::Start() {
  if (limitArea) range = limitArea->size();
  if (slotParent) {
    // With the pivot on the left edge, the row's position means its left end, however many pages
    // it holds.
    slotParent->SetPivot({0, 0.5f});
    slotParent->transform().SetLocalPosition(slotParent->transform().localPosition() -
                                             engine::Vector2{range.x / 2, 0});
  }
  maxX = 0;
  // Three pages of 400 give minX = -800, the place where the last page shows.
  minX = range.x * static_cast<float>(1 - Pages());
  sensitivityX = range.x / 5;
  for (int i = 0; i < Pages(); ++i) {
    // Without a template or an anchor there are no dots, and paging still works.
    engine::GameObject* dot = circlePrefab.empty() || !circleAnchor
                                  ? nullptr
                                  : engine::Templates::Instantiate(circlePrefab, circleAnchor.get());
    if (!dot) continue;
    dot->transform().SetLocalScale({1, 1});
    circleList.emplace_back(dot);
  }
  ShowCircle(currentShowIndex);
}

void ScrollPlus::OnBeginDrag(engine::PointerEventData& data) {
  if (!slotParent) return;
  // Keeps the row's distance to the finger, so it does not jump when grabbed: a row at -400 held
  // at 300 gives -700, and a finger at 250 then puts it at -450.
  offsetX = slotParent->transform().localPosition().x - data.position.x;
  engine::EngineLog::Info("OnBeginDrag" + std::to_string(offsetX));
}

void ScrollPlus::OnDrag(engine::PointerEventData& data) {
  if (!slotParent) return;
  const float x = std::clamp(data.position.x + offsetX, minX, maxX);
  slotParent->transform().SetLocalPosition({x, slotParent->transform().localPosition().y});
}

void ScrollPlus::OnEndDrag(engine::PointerEventData&) {
  if (!slotParent) return;
  engine::EngineLog::Info("OnEndDrag" + std::to_string(offsetX));
  const int previous = currentShowIndex;
  const float x = slotParent->transform().localPosition().x;
  // Where the current page rests. For width 400 and page 1 this is -400 with a threshold of 80:
  // releasing at -490 goes to page 2, at -310 to page 0, and at -450 stays. One drag moves at most
  // one page.
  const float c = -range.x * static_cast<float>(currentShowIndex);
  if (x < c - sensitivityX)
    ++currentShowIndex;
  else if (x > c + sensitivityX)
    --currentShowIndex;
  // The inner max keeps the upper bound at 0 when there are no pages.
  currentShowIndex = std::clamp(currentShowIndex, 0, std::max(0, Pages() - 1));
  if (debugText) debugText->SetText("正在修正");
  const float worldX = -range.x * static_cast<float>(currentShowIndex) - range.x / 2;
  // The tween can outlive the pager, so the callback checks this reference first. It resets the
  // old dot before showing the new one; when the page did not change both are the same dot, and
  // the lit state must come last.
  engine::Ref<ScrollPlus> self(this);
  engine::Tween::MoveTo(
      slotParent->gameObject(), {worldX, slotParent->transform().position().y},
      {.time = 0.2f, .ease = engine::Ease::Linear, .isLocal = false, .onComplete = [self, previous] {
         if (!self) return;
         if (self->debugText) self->debugText->SetText("修正完成");
         self->ResetCircle(previous);
         self->ShowCircle(self->currentShowIndex);
       }});
}

void ScrollPlus::ShowCircle(int index) {
  // Also covers a pager without dots, where each index is out of range.
  if (index < 0 || index >= static_cast<int>(circleList.size()) || !circleList[index]) return;
  if (auto* image = circleList[index]->GetComponent<engine::Graphic>()) image->color = {0, 1, 0, 1};
  engine::Tween::ScaleTo(circleList[index].get(), {1.2f, 1.2f}, {.time = 0.5f});
}

void ScrollPlus::ResetCircle(int index) {
  if (index < 0 || index >= static_cast<int>(circleList.size()) || !circleList[index]) return;
  if (auto* image = circleList[index]->GetComponent<engine::Graphic>()) image->color = engine::Color::White();
  engine::Tween::ScaleTo(circleList[index].get(), {1, 1}, {.time = 0.5f});
}

float ScrollPlus::GetLeftX() const {
  // The left end of a band two thresholds wide around the page's settled x: for width 400 and page
  // 1, -400 - 200 - 80 = -680, with GetRightX at -520.
  return -range.x * static_cast<float>(currentShowIndex) - range.x / 2 - sensitivityX;
}

float ScrollPlus::GetRightX() const {
  return GetLeftX() + 2 * sensitivityX;
}

void ScrollPlus::Configure(const engine::LayoutFields& fields) {
  if (auto* a = fields.Get<engine::RectTransform>("limitArea")) limitArea = a;
  if (auto* o = fields.Object("circleAnchor")) circleAnchor = o;
  circlePrefab = fields.String("circlePrefab", circlePrefab);
  if (auto* p = fields.Get<engine::RectTransform>("slotParent")) slotParent = p;
  if (auto* t = fields.Get<engine::Text>("debugText")) debugText = t;
  currentShowIndex = fields.Int("currentShowIndex", currentShowIndex);
}

}  // namespace core
