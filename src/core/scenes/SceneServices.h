#pragma once
// How a scene root makes one of its core data services: from the template registered under its
// name (a test or a build may swap it), else made here (a registry with its packaged data).
#include <string>

#include "core/registries/RegistryTemplates.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace core {

template <class T>
T* MakeSceneService(const std::string& name, engine::GameObject* parent) {
  if (engine::Templates::Has(name)) {
    auto* object = engine::Templates::Instantiate(name, parent);
    return object ? object->GetComponent<T>() : nullptr;
  }
  if constexpr (requires { T::kTemplateName; }) {
    return RegistryTemplates::Create<T>(parent);
  } else {
    return engine::GameObject::Create(name, parent)->AddComponent<T>();
  }
}

}  // namespace core
