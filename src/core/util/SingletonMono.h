#pragma once
// A find-or-create singleton component: the instance in use, else one found in the scene,
// else a new object named after the type and kept across scene loads. Only a created object is
// kept across loads; a found one lives with its scene. The common path takes no lock. Asked for
// from inside its own creation (its Awake or OnEnable), Instance answers the component being
// created; the lock is re-entrant, so no call can hang on it.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"

namespace core {

template <class T>
std::string ShortTypeName() {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> full(
      abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && full ? full.get() : typeid(T).name();
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

template <class T>
class SingletonMono : public engine::Component {
 public:
  static T* Instance() {
    if (T* live = instance_.get()) return live;
    std::lock_guard lock(syncRoot_);
    if (T* live = instance_.get()) return live;
    // Only the thread that holds the lock gets here while an object is being created: its own
    // creation is asking (nothing, from the component's constructor, before it is attached).
    if (creating_) return creating_->template GetComponent<T>();
    T* found = engine::SceneManager::FindObjectOfType<T>();
    if (!found) {
      auto* object = engine::GameObject::Create(ShortTypeName<T>());
      creating_ = object;
      found = object->template AddComponent<T>();
      creating_ = nullptr;
      engine::GameObject::DontDestroyOnLoad(object);
    }
    instance_ = engine::Ref<T>(found);
    return found;
  }
  static bool HasInstance() { return static_cast<bool>(instance_); }

 private:
  static inline engine::Ref<T> instance_;
  static inline std::recursive_mutex syncRoot_;
  static inline engine::GameObject* creating_ = nullptr;  // guarded by syncRoot_
};

}  // namespace core
