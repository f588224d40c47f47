/*
 * Eases a grid onto a target offset worked out from its cell step, and scales the cell at the
 * centre. Start finds the grid, its rectangle and the nearest scroll view above it. Pointer events
 * and Update share targetPos and done: touchUp sets a target, and Update moves towards it until
 * done.
 */
#include "core/widgets/GridSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace core {

int gridsnap::CentreIndex(float localX, float step) {
  if (step == 0) return 0;
  // With a step of 100, x = 150 gives 2 and x = 250 also gives 2.
  return static_cast<int>(std::nearbyint(localX / step));  // the default rounding: half to even
}

float gridsnap::Step() const {
  return grid ? grid->cellSize.x + grid->spacing.x : 0.0f;
}

void gridsnap::Start() {
  grid = gameObject()->GetComponent<engine::GridLayoutGroup>();
  rect = engine::RectTransform::Of(gameObject());
  for (auto* o = gameObject()->parent(); o && !scrollRect; o = o->parent())
    scrollRect = o->GetComponent<engine::ScrollRect>();
  if (grid && rect) {
    const float children = static_cast<float>(gameObject()->children().size());
    // Two extra cell widths leave room at the ends: five cells of 100 with spacing 10 give 740.
    const float width = (children + 2) * grid->cellSize.x + (children - 1) * grid->spacing.x;
    rect->SetSize({width, rect->size().y});
  }
}

void gridsnap::Update() {
  if (!grid || !rect) return;
  // The cap at 1 keeps a long frame from overshooting the target.
  t = std::min(engine::Time::deltaTime() * 15, 1.0f);
  const float speed = scrollRect ? std::fabs(scrollRect->velocity().x) : 0.0f;
  // Retargeting during fast motion keeps the target near the moving content.
  if (speed > 800 && !done) touchUp();
  if (!done && speed < 800) {
    const engine::Vector2 p = transform().localPosition();
    engine::Vector2 next = p + (targetPos - p) * t;
    if ((targetPos - next).Length() < 0.001f) {
      next = targetPos;
      done = true;
    }
    transform().SetLocalPosition(next);
  }
  const float step = Step();
  const int k = CentreIndex(transform().localPosition().x, step);
  for (const auto& child : gameObject()->children()) {
    // Grid and cell offsets have opposite signs: a grid at 200 centres the cell at -200.
    const bool centre = child->transform().localPosition().x == -static_cast<float>(k) * step;
    const float goal = centre ? 1.5f : 1.0f;
    const engine::Vector2 s = child->transform().localScale();
    child->transform().SetLocalScale({s.x + (goal - s.x) * t, s.y + (goal - s.y) * t});
  }
}

void gridsnap::touchUp() {
  if (!rect) return;
  const float step = Step();
  const float b = static_cast<float>(CentreIndex(transform().localPosition().x, step)) * step;
  const float viewWidth = scrollRect ? engine::RectTransform::Of(scrollRect->gameObject())->size().x : 0.0f;
  // Content 740 wide in a view of 300 may shift 220 either way, so a target of 330 becomes 220.
  const float limit = (rect->size().x - viewWidth) / 2;
  const float sign = b >= 0 ? 1.0f : -1.0f;  // the sign of 0 counts as positive
  targetPos = {sign * std::min(std::fabs(b), limit), 0};
  done = false;
}

void gridsnap::touchDown() {
  // Also stops Update from retargeting until the next touchUp.
  done = true;
}

}  // namespace core
