#pragma once
// The base of every behaviour attached to a game object.
//
// Lifecycle, in this order for one component:
//   Awake       once, when it is first on an active object (at once when added to one)
//   OnEnable    each time it becomes active and enabled (right after Awake the first time)
//   Start       once, before its first Update, at the start of the next frame's update phase
//   FixedUpdate at each fixed step (50 a second of game time), before the frame's Updates
//   Update      every frame while active and enabled, in creation order
//   LateUpdate  every frame after all Updates and after tasks resumed
//   OnDisable   each time it stops being active and enabled; its tasks end here
//   OnDestroy   once, when destroyed (after OnDisable), if Awake ran
// And, to every live component: OnApplicationFocus(bool), OnApplicationPause(bool) when the
// window gains/loses focus or is minimised, OnApplicationQuit before the loop shuts down.
#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Ref.h"
#include "engine/Task.h"

namespace engine {

class GameObject;
class Transform;
using TaskHandle = std::weak_ptr<TaskState>;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }

  template <class T>
  T* GetComponent() const;

  // Runs the task now up to its first wait; it then lives with this component.
  TaskHandle StartTask(Task task);
  void StopTask(const TaskHandle& handle);
  void StopAllTasks();

  // Receives BroadcastMessage/SendMessage of that name (one handler per name).
  void OnMessage(const std::string& name, std::function<void(const std::any&)> handler) {
    messages_[name] = std::move(handler);
  }
  bool ReceiveMessage(const std::string& name, const std::any& value);
  bool Receives(const std::string& name) const { return messages_.count(name) > 0; }

  // Which per-frame handlers a component type overrides, worked out when it is added; the main
  // loop calls only those, so a course of a thousand plain tiles costs nothing per frame.
  enum Phase : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
  template <class T>
  static constexpr uint8_t PhasesOf() {
    uint8_t phases = 0;
    // Not overridden, `&T::Update` is the base's own handler; overridden, it is another type (or
    // not accessible here), which counts as overridden.
    if constexpr (!requires {
                    { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
                  })
      phases |= kFixedUpdate;
    if constexpr (!requires {
                    { &T::Update } -> std::same_as<void (Component::*)()>;
                  })
      phases |= kUpdate;
    if constexpr (!requires {
                    { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
                  })
      phases |= kLateUpdate;
    return phases;
  }
  uint8_t phases() const { return phases_; }

  // Which concrete type the component is, numbered as types are first added (kNoType for one made
  // outside AddComponent).
  static constexpr uint16_t kNoType = 0xFFFF;
  uint16_t typeNumber() const { return typeNumber_; }
  template <class T>
  static uint16_t TypeNumberOf() {
    static const uint16_t number = NextTypeNumber();
    return number;
  }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}

 private:
  friend class GameObject;
  friend class ObjectRegistry;
  friend class Engine;
  // 0: quit, 1: focus, 2: pause.
  void SendApplicationEvent(int kind, bool value) {
    if (kind == 0) OnApplicationQuit();
    if (kind == 1) OnApplicationFocus(value);
    if (kind == 2) OnApplicationPause(value);
  }
  void Activate();    // the object became active in the hierarchy (or the component was added)
  void Deactivate();  // the object stopped being active (or the component is going away)

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyed_ = false;
  uint8_t phases_ = kFixedUpdate | kUpdate | kLateUpdate;
  uint16_t typeNumber_ = kNoType;
  // Its places in the registry's lists (all components, then each per-frame phase).
  uint32_t slots_[4] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
  static uint16_t NextTypeNumber();
  std::map<std::string, std::function<void(const std::any&)>> messages_;
};

// The component as a T, or nothing: what dynamic_cast answers. dynamic_cast walks the type's
// bases comparing their names as strings, which made it the dearest part of the lookups done every
// frame; whether a component type is a T never changes, so it is asked once per type and then
// remembered (per thread, as the casts themselves may come from any).
template <class T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return c;
  } else {
    const uint16_t type = c ? c->typeNumber() : Component::kNoType;
    if (type == Component::kNoType) return dynamic_cast<T*>(c);
    thread_local std::vector<uint8_t> known;  // by type number: 0 not asked yet, 1 not a T, 2 a T
    if (type >= known.size()) known.resize(type + 1u, 0);
    uint8_t& answer = known[type];
    if (answer == 0) answer = dynamic_cast<T*>(c) ? 2 : 1;
    if (answer == 1) return nullptr;
    // Down from Component the cast is a fixed offset; across to an interface it needs the walk.
    if constexpr (requires(Component * p) { static_cast<T*>(p); })
      return static_cast<T*>(c);
    else
      return dynamic_cast<T*>(c);
  }
}

}  // namespace engine
