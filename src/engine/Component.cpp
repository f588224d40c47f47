/*
 * Carries a component through its lifecycle and passes its tasks and live state on to the
 * ObjectRegistry. `live_` is the pivot: Activate sets it and Deactivate clears it, so OnEnable and
 * OnDisable come in pairs.
 */
#include "engine/Component.h"

#include <atomic>

#include "engine/GameObject.h"
#include "engine/ObjectRegistry.h"

namespace engine {

uint16_t Component::NextTypeNumber() {
  static std::atomic<uint16_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Component::~Component() {
  ObjectRegistry::Get().StopTasks(this);
}

Transform& Component::transform() const {
  return owner_->transform();
}
const std::string& Component::name() const {
  static const std::string none = "(detached)";
  return owner_ ? owner_->name() : none;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; Activate reads it once the object becomes active.
  if (!owner_ || !owner_->activeInHierarchy()) return;
  if (enabled)
    Activate();
  else
    Deactivate();
}

void Component::Activate() {
  if (destroyed_) return;
  if (!awoken_) {
    // Set before the call, so an Activate reached from inside Awake does not run Awake again.
    awoken_ = true;
    Awake();
    // Awake may have destroyed the component or deactivated its object, and then it must not go
    // live.
    if (destroyed_ || !owner_->activeInHierarchy()) return;
  }
  if (enabled_ && !live_) {
    live_ = true;
    ObjectRegistry::Get().LiveChanged(this, true);
    OnEnable();
    if (!started_) ObjectRegistry::Get().QueueStart(this);
  }
}

void Component::Deactivate() {
  if (!live_) return;
  // Cleared first, so a nested Deactivate returns at once.
  live_ = false;
  ObjectRegistry::Get().LiveChanged(this, false);
  ObjectRegistry::Get().StopTasks(this);
  OnDisable();
}

TaskHandle Component::StartTask(Task task) {
  return ObjectRegistry::Get().StartTask(this, std::move(task));
}
void Component::StopTask(const TaskHandle& handle) {
  ObjectRegistry::Get().StopTask(this, handle);
}
void Component::StopAllTasks() {
  ObjectRegistry::Get().StopTasks(this);
}

bool Component::ReceiveMessage(const std::string& name, const std::any& value) {
  auto it = messages_.find(name);
  if (it == messages_.end() || destroyed_) return false;
  auto handler = it->second;  // the handler may replace itself
  handler(value);
  return true;
}

}  // namespace engine
