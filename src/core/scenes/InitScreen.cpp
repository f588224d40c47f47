/*
 * Runs the opening screen: Start waits out comeInAnimLenght, then loads the main menu while this
 * object's whole tree is kept across the scene change. When the menu reports loaded, GoOutAfter
 * fires the animator trigger and then destroys that tree. Separately, a message handler set up in
 * the constructor passes the isChina text to SaveManager.
 */
#include "core/scenes/InitScreen.h"

#include <any>

#include "core/save/SaveManager.h"
#include "core/scenes/SceneLoader.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"

namespace core {

InitScreen::InitScreen() {
  OnMessage("ChinaOrInternational", [this](const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) ChinaOrInternational(*text);
  });
}

void InitScreen::ChinaOrInternational(const std::string& china) {
  engine::EngineLog::Info("isChina=" + china);
  if (SaveManager* save = SaveManager::Instance())
    save->ExpandSave_Set_IsChina(china);
  else
    engine::EngineLog::Warning("isChina arrived before a save facade exists; not stored");
}

void InitScreen::Start() {
  // Subscribed before the load is started, so the menu's event cannot be missed.
  sceneLoaded_ = engine::SceneManager::onSceneLoaded().Subscribe([this](engine::Scene& scene) {
    if (scene.buildIndex() == static_cast<int32_t>(Scenes::MainMenu)) StartTask(GoOutAfter(waitBeforeGoOut));
  });
  StartTask(LoadLevelAfter(comeInAnimLenght));
  engine::GameObject* root = gameObject();
  while (root->parent()) root = root->parent();
  // Marks the topmost ancestor, so this component survives the change and can still run
  // GoOutAfter.
  engine::GameObject::DontDestroyOnLoad(root);
}

engine::Task InitScreen::LoadLevelAfter(float seconds) {
  HandOffTable table{{"initialStart", true}};
  co_await engine::Seconds(seconds);
  SceneLoader::LoadLevel(Scenes::MainMenu, false, std::move(table), false);
  SceneLoader::ActivateLevel();
}

engine::Task InitScreen::GoOutAfter(float seconds) {
  co_await engine::Seconds(seconds);
  if (animator) animator->SetTrigger(goOutTrigger);
  co_await engine::Seconds(0.6);
  engine::GameObject* root = gameObject();
  while (root->parent()) root = root->parent();
  engine::GameObject::Destroy(root);
}

void InitScreen::OnDestroy() {
  // The callback captures `this`, so the subscription must not outlive the component.
  sceneLoaded_.Reset();
}

void InitScreen::Configure(const engine::LayoutFields& fields) {
  if (auto* a = fields.Get<engine::Animator>("animator")) animator = a;
}

}  // namespace core
