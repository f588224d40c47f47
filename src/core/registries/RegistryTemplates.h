#pragma once
// The template objects the scenes create their registries from: one object per registry whose
// component reads the registry's packaged data before it wakes (and so registers itself).
#include "engine/GameObject.h"

namespace core {

class RegistryTemplates {
 public:
  // Registers "ConfigDatabase", "Database", "SectionDatabase" and "QualityManager".
  static void Register();

  // A new object carrying the registry T, filled from its packaged data (defaults for what is
  // missing or unusable, logged) and registered as T's instance.
  template <class T>
  static T* Create(engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(T::kTemplateName, parent);
    object->SetActive(false);
    auto* registry = object->AddComponent<T>();
    Fill(*registry);
    object->SetActive(true);
    return registry;
  }

  // Reads T's packaged data into a registry; false when it is missing or has unusable values.
  template <class T>
  static bool Fill(T& registry);
};

}  // namespace core
