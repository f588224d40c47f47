/*
 * Sets its object's active state from a callback that compares the run's kind with `active`.
 */
#include "core/widgets/SetActiveIfDaily.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace core {

void SetActiveIfDaily::OnEnable() {
  if (!subscribeRunInitialized) return;
  engine::Ref<SetActiveIfDaily> self(this);
  handlers_.push_back(subscribeRunInitialized([self] {
    if (!self) return;
    // An unset hook counts as not daily, so `active` false then shows the object.
    const bool daily = isDailyChallengeRun && isDailyChallengeRun();
    self->gameObject()->SetActive(daily == self->active);
  }));
}

void SetActiveIfDaily::Configure(const engine::LayoutFields& fields) {
  active = fields.Bool("active", active);
}

}  // namespace core
