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

void ObjectRegistry::PhaseList::Add(Component* c, uint32_t& slot) {
  slot = static_cast<uint32_t>(items.size());
  items.push_back(c);
  isLive.push_back(c->live_);
  if (live.size() * kBlock < items.size()) live.push_back(0);
  if (c->live_) ++live[slot / kBlock];
}

void ObjectRegistry::PhaseList::Remove(Component* c, uint32_t slot) {
  if (slot >= items.size() || items[slot] != c) return;
  items[slot] = nullptr;
  isLive[slot] = false;
  if (c->live_) --live[slot / kBlock];
}

void ObjectRegistry::PhaseList::Live(uint32_t slot, bool nowLive) {
  if (slot >= items.size() || !items[slot]) return;
  isLive[slot] = nowLive;
  if (nowLive)
    ++live[slot / kBlock];
  else
    --live[slot / kBlock];
}

void ObjectRegistry::PhaseList::Compact(int which) {
  std::erase(items, nullptr);
  live.assign((items.size() + kBlock - 1) / kBlock, 0);
  isLive.assign(items.size(), false);
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->slots_[which] = static_cast<uint32_t>(i);
    isLive[i] = items[i]->live_;
    if (items[i]->live_) ++live[i / kBlock];
  }
}

template <class F>
void ObjectRegistry::PhaseList::Run(F&& f) const {
  const size_t count = items.size();  // components added now first run next frame
  for (size_t block = 0; block * kBlock < count; ++block) {
    if (live[block] == 0) continue;
    const size_t end = std::min(count, (block + 1) * kBlock);
    for (size_t i = block * kBlock; i < end; ++i) {
      if (!isLive[i]) continue;  // without reading the component: most in a live block are off
      Component* c = items[i];
      if (c && c->started_ && c->isActiveAndEnabled()) f(c);
    }
  }
}

void ObjectRegistry::Register(Component* c) {
  c->slots_[0] = static_cast<uint32_t>(components_.size());
  components_.push_back(c);
  if (c->phases() & Component::kFixedUpdate) fixedUpdaters_.Add(c, c->slots_[1]);
  if (c->phases() & Component::kUpdate) updaters_.Add(c, c->slots_[2]);
  if (c->phases() & Component::kLateUpdate) lateUpdaters_.Add(c, c->slots_[3]);
}

void ObjectRegistry::Unregister(Component* c) {
  // Found by the places it was given, so a course's thousands of tiles go in linear time.
  if (c->slots_[0] < components_.size() && components_[c->slots_[0]] == c)
    components_[c->slots_[0]] = nullptr;
  if (c->phases() & Component::kFixedUpdate) fixedUpdaters_.Remove(c, c->slots_[1]);
  if (c->phases() & Component::kUpdate) updaters_.Remove(c, c->slots_[2]);
  if (c->phases() & Component::kLateUpdate) lateUpdaters_.Remove(c, c->slots_[3]);
  std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
  ++holes_;
}

void ObjectRegistry::LiveChanged(Component* c, bool isLive) {
  if (c->phases() & Component::kFixedUpdate) fixedUpdaters_.Live(c->slots_[1], isLive);
  if (c->phases() & Component::kUpdate) updaters_.Live(c->slots_[2], isLive);
  if (c->phases() & Component::kLateUpdate) lateUpdaters_.Live(c->slots_[3], isLive);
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
  fixedUpdaters_.Run([](Component* c) { c->FixedUpdate(); });
}

void ObjectRegistry::RunUpdates() {
  updaters_.Run([](Component* c) { c->Update(); });
}

void ObjectRegistry::RunLateUpdates() {
  lateUpdaters_.Run([](Component* c) { c->LateUpdate(); });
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
  const auto& list = phase == Component::kFixedUpdate ? fixedUpdaters_.items
                     : phase == Component::kUpdate    ? updaters_.items
                                                      : lateUpdaters_.items;
  return std::count_if(list.begin(), list.end(), [](Component* c) { return c != nullptr; });
}

void ObjectRegistry::FlushDestroyed() {
  // Destruction may queue more (OnDestroy destroying others); loop until settled.
  // The queues swap with buffers kept here, so neither gives up its room and a warm frame that
  // destroys something allocates nothing.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<Component>> comps;
    objects.swap(spareObjects_);
    comps.swap(spareComponents_);
    objects.swap(destroyObjects_);
    comps.swap(destroyComponents_);
    for (auto& c : comps)
      if (c) GameObject::DestroyImmediate(c.get());
    for (auto& o : objects)
      if (o) GameObject::DestroyImmediate(o.get());
    objects.clear();
    comps.clear();
    if (spareObjects_.capacity() < objects.capacity()) spareObjects_.swap(objects);
    if (spareComponents_.capacity() < comps.capacity()) spareComponents_.swap(comps);
  }
  Compact();
}

void ObjectRegistry::Compact() {
  std::erase(pendingStart_, nullptr);
  // The lists are passed over whole (every component of a long course): a few holes, from the
  // sounds and numbers that come and go in a run, wait until they are worth a pass. The passes
  // step over holes, and compacting keeps the order, so when it happens changes nothing.
  if (holes_ == 0 || holes_ * kHolesPerCompaction < components_.size()) return;
  holes_ = 0;
  std::erase(components_, nullptr);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->slots_[0] = static_cast<uint32_t>(i);
  fixedUpdaters_.Compact(1);
  updaters_.Compact(2);
  lateUpdaters_.Compact(3);
}

}  // namespace engine
