/*
 * Moves one reel through a spin as a small state machine driven by Update. Play lays the symbols
 * out and sets the starting speed; Stop picks a target symbol and works out the accelerations for
 * the slowdown and the bounce. Update then integrates the speed each frame, and between phases
 * hands over to Snap, which alone moves the symbols while the status is Correct. The final Snap
 * reports to the handler, which counts settled reels. The symbol list has to stay ordered top to
 * bottom, because wrapping takes from its head and places below its tail.
 */
#include "meta/bandit/OneArmSlot.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "meta/bandit/OneArmMachine.h"

namespace meta {

// ---- a symbol ----

void OneArmContent::Configure(const engine::LayoutFields& fields) {
  id = fields.Int("id", id);
  // Left empty when the layout names none, so that Awake falls back to the object's own graphic.
  if (fields.Has("paint")) paint = fields.Get<engine::Graphic>("paint");
}

void OneArmContent::Awake() {
  if (!paint) paint = GetComponent<engine::Graphic>();
}

// ---- the reel ----

void OneArmSlot::Configure(const engine::LayoutFields& fields) {
  isDebug = fields.Bool("isDebug", isDebug);
  shineRayColor = fields.ColorOf("shineRayColor", shineRayColor);
}

void OneArmSlot::Awake() {
  // The nearest ancestor with a handler wins; the reel later reports its stop to it.
  for (auto* p = gameObject()->parent(); p && !oneArmHander; p = p->parent())
    oneArmHander = p->GetComponent<OneArmHandler>();
}

void OneArmSlot::Start() {
  Prepare();
}

void OneArmSlot::Prepare() {
  if (prepared_) return;
  // Reached from both Play and Start, whichever comes first. Without the flag the later one would
  // collect the symbols again in the middle of a spin.
  prepared_ = true;
  std::vector<OneArmContent*> found;
  gameObject()->GetComponentsInChildren<OneArmContent>(found, true);
  contentList.clear();
  for (auto* c : found) contentList.emplace_back(c);
  // The first frame's values stand whatever the layout or the construction said.
  spacing = 30;
  startVelocity = 600;
  rollbackVelocity = 50;
  if (auto* rt = gameObject()->GetComponent<engine::RectTransform>()) height = rt->size().y;
  if (!contentList.empty())
    if (auto* rt = contentList.front()->gameObject()->GetComponent<engine::RectTransform>())
      contentHeight = rt->size().y;
  // With symbols 100 high the bounce rises 20.
  rollbackDistance = contentHeight / 5;
}

float OneArmSlot::Y(const OneArmContent* symbol) {
  return symbol->transform().localPosition().y;
}

void OneArmSlot::SetY(OneArmContent* symbol, float y) {
  const engine::Vector2 p = symbol->transform().localPosition();
  symbol->transform().SetLocalPosition({p.x, y});
}

void OneArmSlot::Paint(OneArmContent* symbol, engine::Color color) {
  if (auto* g = symbol ? symbol->paint.get() : nullptr) g->color = color;
}

void OneArmSlot::Play() {
  Prepare();
  InitPara();
  ResetContentPosition();
}

void OneArmSlot::InitPara() {
  // Undoes the black that Stop painted on the last target in debug mode.
  if (isDebug && stopInPosList) Paint(stopInPosList.get(), engine::Color::White());
  stopInPosList.reset();
  myStatus = OneArmSlotStatus::Start;
  currentSpeed = startVelocity;
}

void OneArmSlot::ResetContentPosition() {
  for (size_t i = 0; i < contentList.size(); ++i) {
    OneArmContent* s = contentList[i].get();
    if (!s) continue;
    if (s->gameObject()->parent() != gameObject()) s->gameObject()->SetParent(gameObject());
    // The first symbol sits on the centre line and the others below it: with a window 100 high and
    // a spacing of 30 they start at 0, -130, -260 and so on.
    s->transform().SetLocalPosition({0, -static_cast<float>(i) * (height + spacing)});
  }
  // Update does nothing until this is set, so no symbol moves before the first layout.
  isResetOk = true;
}

void OneArmSlot::Move() {
  // At the starting speed of 600, a frame of 1/60 second moves the symbols up by 10.
  const float dy = currentSpeed * engine::Time::deltaTime();
  for (auto& s : contentList)
    if (s) SetY(s.get(), Y(s.get()) + dy);
}

bool OneArmSlot::CheckOneArmContent(const OneArmContent* symbol) const {
  // A symbol wraps once it is a full symbol and spacing beyond the top edge. With window and
  // symbol 100 high and a spacing of 30, that is above y = 180.
  return Y(symbol) - contentHeight - spacing > height * 0.5f;
}

OneArmContent* OneArmSlot::Dequeue(Symbols& list) {
  if (list.empty()) return nullptr;
  // Taken before the rotation, which moves the head to the end where it is dropped. The list is
  // one short until Enqueue puts the symbol back.
  OneArmContent* head = list.front().get();
  // In place: the list is the reel's own storage, and a spinning frame allocates nothing.
  std::rotate(list.begin(), list.begin() + 1, list.end());
  list.pop_back();
  return head;
}

void OneArmSlot::Enqueue(OneArmContent* symbol, Symbols& list) {
  if (symbol->gameObject()->parent() != gameObject()) symbol->gameObject()->SetParent(gameObject());
  if (!list.empty() && list.back()) {
    // Placed by the current tail, not a fixed position, so the gaps stay even however far a frame
    // moved the reel: below a tail at -600, with the sizes 100 and 30, it lands at -730.
    const engine::Vector2 last = list.back()->transform().localPosition();
    symbol->transform().SetLocalPosition({last.x, last.y - (contentHeight + spacing)});
  }
  list.emplace_back(symbol);
}

void OneArmSlot::Modify() {
  for (size_t i = 0; i < contentList.size(); ++i) {
    OneArmContent* s = contentList[i].get();
    // The head is the one moved, as the highest symbol is the first to pass the limit.
    if (s && CheckOneArmContent(s)) Enqueue(Dequeue(contentList), contentList);
  }
}

void OneArmSlot::Update() {
  if (!isResetOk) return;
  const float dt = engine::Time::deltaTime();
  switch (myStatus) {
    case OneArmSlotStatus::Start:
      Move();
      Modify();
      break;
    case OneArmSlotStatus::SlowDown:
      if (!stopInPosList) break;
      if (currentSpeed > rollbackVelocity) {
        // reduceAcc is negative for a target below the centre, so the speed falls from 600 towards
        // 50.
        currentSpeed += reduceAcc * dt;
        Move();
        Modify();
      } else {
        // Rounds off the last frame's overshoot, so the upward bounce starts at exactly the speed
        // its acceleration was worked out for.
        currentSpeed = rollbackVelocity;
        ModifyCenterPos(OneArmSlotStatus::RollBack00);
      }
      break;
    case OneArmSlotStatus::RollBack00:
      if (currentSpeed > 0) {
        currentSpeed += rollbackStep0Acc * dt;
        Move();
        Modify();
      } else {
        myStatus = OneArmSlotStatus::RollBack01;
        // Turns round at the top of the bounce; the positive acceleration then brings the downward
        // speed back to 0.
        currentSpeed = -rollbackVelocity;
      }
      break;
    case OneArmSlotStatus::RollBack01:
      if (currentSpeed <= 0) {
        currentSpeed += rollbackStep1Acc * dt;
        Move();
        Modify();
      } else {
        ModifyCenterPos(OneArmSlotStatus::Stop);
      }
      break;
    // Snap is moving the symbols; adding the reel's own speed here would throw the target off the
    // centre.
    case OneArmSlotStatus::Correct:
      break;
    case OneArmSlotStatus::Stop:
      currentSpeed = 0;
      break;
  }
}

void OneArmSlot::Stop(int index) {
  myStatus = OneArmSlotStatus::SlowDown;
  stopInPosList.reset();
  for (auto& s : contentList)
    if (s && s->id == index) {
      stopInPosList = s;
      break;
    }
  OneArmContent* target = stopInPosList.get();
  if (!target) return;  // no symbol of that id: the reel stays in SlowDown, as nothing can be aimed at
  if (isDebug) Paint(target, {0, 0, 0, 1});
  float a = Y(target);
  if (a >= 0 && !contentList.empty() && contentList.back()) {
    // Above the centre already: it has to leave the top and come round again first.
    const float tailY = Y(contentList.back().get());
    a = tailY - (contentHeight * 0.5f + spacing) - (contentHeight + spacing + height * 0.5f - a);
  }
  // From v² = u² + 2as, with -a as the way still to go: a target at -650 gives (2500 - 360000) /
  // 1300 = -275, so the speed drops from 600 to 50 in 2 seconds over those 650 units.
  reduceAcc = (rollbackVelocity * rollbackVelocity - startVelocity * startVelocity) / (2 * -a);
  // The same formula for the bounce, between 50 and 0 over rollbackDistance. For a distance of 20
  // it gives -62.5 going up and 62.5 coming down, 0.8 seconds each.
  rollbackStep0Acc = -rollbackVelocity * rollbackVelocity / (2 * rollbackDistance);
  rollbackStep1Acc = rollbackVelocity * rollbackVelocity / (2 * rollbackDistance);
}

void OneArmSlot::ModifyCenterPos(OneArmSlotStatus next) {
  StartTask(Snap(next));
}

engine::Task OneArmSlot::Snap(OneArmSlotStatus next) {
  myStatus = OneArmSlotStatus::Correct;
  // A copy of its own, as a new Play would clear stopInPosList during the waits below.
  engine::Ref<OneArmContent> target = stopInPosList;
  const float x = target ? Y(target.get()) : 0;
  constexpr int kFrames = 20;
  if (x != 0) {
    // Spreads the leftover offset over 20 frames and moves all symbols alike, which keeps their
    // gaps: a target 4 above the centre brings each one down 0.2 a frame.
    const float step = -x / kFrames;
    for (int frame = 0; frame < kFrames; ++frame) {
      co_await engine::Frames(1);
      for (auto& s : contentList)
        if (s) SetY(s.get(), Y(s.get()) + step);
    }
  }
  co_await engine::Frames(1);
  myStatus = next;
  // The first snap only leads into the bounce; reporting and the ray belong to the final stop.
  if (next != OneArmSlotStatus::Stop) co_return;
  if (auto* handler = oneArmHander.get()) handler->OpenGainButton();
  OneArmContent* symbol = target.get();
  auto* handler = oneArmHander.get();
  if (!symbol || !handler || handler->shineRayPrefab.empty()) co_return;
  // Parented to the winning symbol, so it is placed relative to that symbol.
  if (auto* ray = engine::Templates::Instantiate(handler->shineRayPrefab, symbol->gameObject())) {
    ray->transform().SetLocalPosition({0, 0});
    ray->SetSiblingIndex(0);  // beneath the symbol's own pictures
    if (auto* g = ray->GetComponent<engine::Graphic>()) g->color = shineRayColor;
    shineRay = ray;
  }
}

void OneArmSlot::OnDisable() {
  // Otherwise the ray would still sit on its symbol when the reel comes back for the next spin.
  if (auto* ray = shineRay.get()) engine::GameObject::Destroy(ray);
  shineRay.reset();
}

}  // namespace meta
