#include "platform/PluginManager.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "platform/PlatformChecker.h"

namespace platform {
namespace {
engine::Ref<PluginManager>& Kept() {
  static engine::Ref<PluginManager> kept;
  return kept;
}
}  // namespace

PluginManager* PluginManager::Instance() {
  if (PluginManager* live = Kept().get()) return live;
  PluginManager* manager = engine::SceneManager::FindObjectOfType<PluginManager>(true);
  if (!manager) {
    auto* object = engine::GameObject::Create(templateName);
    engine::GameObject::DontDestroyOnLoad(object);
    manager = object->AddComponent<PluginManager>();
    manager->Initialize();
  }
  Kept() = manager;
  return manager;
}

void PluginManager::Initialize() {
  if (PlatformChecker::PlatformType() == PlatformTypes::EDITOR)
    cloudSave_ = std::make_shared<EditorCloudSave>();
  if (cloudSave_) cloudSave_->Initialize();
}

}  // namespace platform
