#include "engine/ObjectRegistry.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/EngineLog.h"

namespace engine {
namespace {
// A stepped clock sums 1/60 s frames; without slack a wait of exactly three frames can miss
// its frame by a rounding error.
constexpr double kClockSlack = 1e-7;
}  // namespace

ObjectRegistry& ObjectRegistry::Get() {
  static ObjectRegistry registry;
  return registry;
}

void ObjectRegistry::Register(Component* c) {
  components_.push_back(c);
  if (c->phases() & Component::kFixedUpdate) fixedUpdaters_.push_back(c);
  if (c->phases() & Component::kUpdate) updaters_.push_back(c);
  if (c->phases() & Component::kLateUpdate) lateUpdaters_.push_back(c);
}

void ObjectRegistry::Unregister(Component* c) {
  auto clear = [c](std::vector<Component*>& list) {
    // Recent components go first (a scene's own objects, a burst that ends): search from the back.
    auto it = std::find(list.rbegin(), list.rend(), c);
    if (it != list.rend()) *it = nullptr;
  };
  clear(components_);
  if (c->phases() & Component::kFixedUpdate) clear(fixedUpdaters_);
  if (c->phases() & Component::kUpdate) clear(updaters_);
  if (c->phases() & Component::kLateUpdate) clear(lateUpdaters_);
  std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
  holes_ = true;
}

void ObjectRegistry::QueueStart(Component* c) {
  pendingStart_.push_back(c);
}
void ObjectRegistry::QueueDestroy(GameObject* o) {
  destroyObjects_.emplace_back(o);
}
void ObjectRegistry::QueueDestroy(Component* c) {
  destroyComponents_.emplace_back(c);
}

void ObjectRegistry::RunStarts() {
  // Starts queued by a Start run in the same pass, so objects made in Start start this frame.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  // A component waiting on an inactive object leaves the list; it is queued again when it next
  // becomes live (so a course of switched-off tiles costs nothing here).
  std::erase_if(pendingStart_, [](Component* c) { return !c || c->started_ || !c->isActiveAndEnabled(); });
}

void ObjectRegistry::RunFixedUpdates() {
  const size_t count = fixedUpdaters_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = fixedUpdaters_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
  }
}

void ObjectRegistry::RunUpdates() {
  const size_t count = updaters_.size();  // components added now first update next frame
  for (size_t i = 0; i < count; ++i) {
    Component* c = updaters_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
  }
}

void ObjectRegistry::RunLateUpdates() {
  const size_t count = lateUpdaters_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = lateUpdaters_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
  }
}

TaskHandle ObjectRegistry::StartTask(Component* owner, Task task) {
  if (!task.valid()) return {};
  auto entry = std::make_unique<RunningTask>(RunningTask{owner, std::move(task), nullptr});
  entry->state = entry->task.handle().promise().state;
  entry->state->leaf = entry->task.handle();
  entry->state->wait = {};
  TaskHandle handle = entry->state;
  if (!owner->isActiveAndEnabled()) {
    EngineLog::Warning("task not started: its component is not active (" + owner->name() + ")");
    return {};
  }
  if (Resume(*entry)) tasks_.push_back(std::move(entry));
  return handle;
}

// Runs the chain up to its next wait; false when it ended (or must end).
bool ObjectRegistry::Resume(RunningTask& t) {
  t.state->running = true;
  t.state->leaf.resume();
  t.state->running = false;
  if (t.state->done) {
    if (auto e = t.task.handle().promise().exception) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        EngineLog::Write(LogLevel::Exception,
                         std::string("task of ") + t.owner->name() + " failed: " + ex.what());
      } catch (...) {
        EngineLog::Write(LogLevel::Exception, "task of " + t.owner->name() + " failed");
      }
    }
    return false;
  }
  return !t.state->stopRequested;
}

void ObjectRegistry::ResumeTasks(bool endOfFrame) {
  const int64_t frame = Time::frameCount();
  iteratingTasks_ = true;
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    RunningTask* t = tasks_[i].get();
    if (!t || !t->owner) continue;
    const TaskWait& w = t->state->wait;
    bool ready = false;
    switch (w.kind) {
      case TaskWait::Kind::None:
        ready = true;
        break;
      case TaskWait::Kind::Frames:
        ready = !endOfFrame && frame >= w.frame;
        break;
      case TaskWait::Kind::Seconds:
        ready = !endOfFrame && frame > w.frame && Time::time() + kClockSlack >= w.until;
        break;
      case TaskWait::Kind::RealSeconds:
        ready = !endOfFrame && frame > w.frame && Time::unscaledTime() + kClockSlack >= w.until;
        break;
      case TaskWait::Kind::EndOfFrame:
        ready = endOfFrame;
        break;
      case TaskWait::Kind::Until:
        ready = !endOfFrame && frame > w.frame && w.predicate && w.predicate();
        break;
    }
    if (!ready) continue;
    if (!Resume(*t)) tasks_[i].reset();
  }
  iteratingTasks_ = false;
  std::erase_if(tasks_, [](const auto& t) { return !t || !t->owner; });
}

void ObjectRegistry::StopTask(Component* owner, const TaskHandle& handle) {
  auto state = handle.lock();
  if (!state) return;
  for (auto& t : tasks_) {
    if (!t || t->owner != owner || t->state != state) continue;
    if (state->running) {
      state->stopRequested = true;
    } else if (iteratingTasks_) {
      t->owner = nullptr;
      t->task = Task{};
    } else {
      t.reset();
    }
  }
  if (!iteratingTasks_) std::erase_if(tasks_, [](const auto& t) { return !t; });
}

void ObjectRegistry::StopTasks(Component* owner) {
  for (auto& t : tasks_) {
    if (!t || t->owner != owner) continue;
    if (t->state->running) {
      t->state->stopRequested = true;
    } else if (iteratingTasks_) {
      t->owner = nullptr;
      t->task = Task{};
    } else {
      t.reset();
    }
  }
  if (!iteratingTasks_) std::erase_if(tasks_, [](const auto& t) { return !t; });
}

size_t ObjectRegistry::taskCount() const {
  return std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t && t->owner; });
}

size_t ObjectRegistry::componentCount() const {
  return std::count_if(components_.begin(), components_.end(), [](Component* c) { return c != nullptr; });
}

size_t ObjectRegistry::PhaseCount(Component::Phase phase) const {
  const auto& list = phase == Component::kFixedUpdate ? fixedUpdaters_
                     : phase == Component::kUpdate    ? updaters_
                                                      : lateUpdaters_;
  return std::count_if(list.begin(), list.end(), [](Component* c) { return c != nullptr; });
}

void ObjectRegistry::FlushDestroyed() {
  // Destruction may queue more (OnDestroy destroying others); loop until settled.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto objects = std::move(destroyObjects_);
    auto comps = std::move(destroyComponents_);
    destroyObjects_.clear();
    destroyComponents_.clear();
    for (auto& c : comps)
      if (c) GameObject::DestroyImmediate(c.get());
    for (auto& o : objects)
      if (o) GameObject::DestroyImmediate(o.get());
  }
  Compact();
}

void ObjectRegistry::Compact() {
  std::erase(pendingStart_, nullptr);
  if (!holes_) return;
  holes_ = false;
  std::erase(components_, nullptr);
  std::erase(fixedUpdaters_, nullptr);
  std::erase(updaters_, nullptr);
  std::erase(lateUpdaters_, nullptr);
}

}  // namespace engine
