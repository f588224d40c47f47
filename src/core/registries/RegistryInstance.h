#pragma once
// The static instance of a scene registry: the one registered at its creation, or, when none
// is alive, the first of its type found in the loaded scenes (which is then registered). The
// slot holds a weak handle, so a registry that went with its scene is never handed out.
#include "engine/Ref.h"
#include "engine/SceneManager.h"

namespace core {

template <class T>
class RegistryInstance {
 public:
  static T* Get() {
    if (T* live = Slot().get()) return live;
    if (T* found = engine::SceneManager::FindObjectOfType<T>(true)) {
      Slot() = found;
      return found;
    }
    return nullptr;
  }
  static void Set(T* instance) { Slot() = instance; }
  static bool IsSet() { return Slot().get() != nullptr; }

 private:
  static engine::Ref<T>& Slot() {
    static engine::Ref<T> slot;
    return slot;
  }
};

}  // namespace core
