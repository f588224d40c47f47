#pragma once
// The engine's bookkeeping of live components: the update order (creation order), components
// waiting for Start, deferred destruction, and the running tasks. Each per-frame phase walks only
// the components whose type overrides its handler. Main thread only; the main loop drives its
// phases.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Task.h"

namespace engine {

class ObjectRegistry {
 public:
  static ObjectRegistry& Get();

  void Register(Component* c);
  void Unregister(Component* c);
  void QueueStart(Component* c);
  void QueueDestroy(GameObject* o);
  void QueueDestroy(Component* c);

  // Frame phases, in the order the main loop calls them.
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void ResumeTasks(bool endOfFrame);
  void RunLateUpdates();
  void FlushDestroyed();

  template <class F>
  void ForEachLive(F&& f) {
    for (size_t i = 0; i < components_.size(); ++i)
      if (components_[i] && components_[i]->isActiveAndEnabled()) f(components_[i]);
  }
  template <class T>
  T* FindFirst(bool includeInactive) {
    for (auto* c : components_)
      if (auto* t = ComponentCast<T>(c);
          t && !t->destroyed_ && (includeInactive || c->gameObject()->activeInHierarchy()))
        return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAll(bool includeInactive) {
    std::vector<T*> out;
    for (auto* c : components_)
      if (auto* t = ComponentCast<T>(c);
          t && !t->destroyed_ && (includeInactive || c->gameObject()->activeInHierarchy()))
        out.push_back(t);
    return out;
  }

  TaskHandle StartTask(Component* owner, Task task);
  void StopTask(Component* owner, const TaskHandle& handle);
  void StopTasks(Component* owner);
  size_t taskCount() const;
  size_t componentCount() const;
  // How many components a per-frame phase visits.
  size_t PhaseCount(Component::Phase phase) const;

 private:
  struct RunningTask {
    static void* operator new(std::size_t size) { return TaskAllocate(size); }
    static void operator delete(void* entry, std::size_t size) noexcept { TaskFree(entry, size); }
    Component* owner;
    Task task;
    std::shared_ptr<TaskState> state;
  };
  bool Resume(RunningTask& t);
  void Compact();

  // The components whose type has a per-frame handler, in creation order, in blocks that know how
  // many of theirs are live: a phase passes over a block of none in one step, so components on
  // inactive objects (the tiles out of view of a long course) cost nothing per frame.
  struct PhaseList {
    static constexpr size_t kBlock = 64;
    std::vector<Component*> items;  // nulls are compacted at the end of the frame
    std::vector<uint32_t> live;     // live components per block of items
    std::vector<uint8_t> isLive;    // each item's live flag, beside it: a pass reads no dead one
    void Add(Component* c, uint32_t& slot);
    void Remove(Component* c, uint32_t slot);
    void Live(uint32_t slot, bool nowLive);
    void Compact(int which);
    template <class F>
    void Run(F&& f) const;
  };
  friend class Component;
  void LiveChanged(Component* c, bool live);

  std::vector<Component*> components_;  // nulls are compacted at the end of the frame
  PhaseList fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<Component*> pendingStart_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<Ref<GameObject>> spareObjects_;  // the queues' room between flushes
  std::vector<Ref<Component>> spareComponents_;
  std::vector<std::unique_ptr<RunningTask>> tasks_;
  bool iteratingTasks_ = false;
  size_t holes_ = 0;                                // components gone since the last compaction
  static constexpr size_t kHolesPerCompaction = 8;  // compacted once holes are 1/8 of the components
};

}  // namespace engine
