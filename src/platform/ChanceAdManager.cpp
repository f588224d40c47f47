#include "platform/ChanceAdManager.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"

namespace platform {
namespace {
engine::Ref<ChanceAdManager> g_instance;
}  // namespace

ChanceAdManager* ChanceAdManager::Instance() {
  if (g_instance) return g_instance.get();
  auto* found = engine::SceneManager::FindObjectOfType<ChanceAdManager>(true);
  if (!found) {
    auto* object = engine::GameObject::Create("ChanceAd");
    engine::GameObject::DontDestroyOnLoad(object);
    found = object->AddComponent<ChanceAdManager>();
  }
  g_instance = found;
  return found;
}

}  // namespace platform
