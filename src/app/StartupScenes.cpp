/*
 * Registers the launch scenes as builders that read a layout when the scene is loaded, and the
 * input controller as a template built in code. Both kinds are skipped when already registered, so
 * repeated calls are harmless and an earlier registration wins.
 */
#include "app/StartupScenes.h"

#include "core/scenes/SceneLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layouts.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "gameplay/InputController.h"

namespace app {
namespace {
void FromLayout(int index, const char* name, const char* layout) {
  if (engine::SceneManager::IsRegistered(index)) return;
  // The lambda keeps only the layout pointer, so the text must outlive the registration; the
  // string literals passed below do.
  engine::SceneManager::Register(index, name, [layout](engine::Scene& scene) {
    // Without its launch scenes the game cannot start; the reason is on the log already.
    if (!engine::Layouts::BuildScene(scene, layout)) engine::Engine::Quit(2);
  });
}
}  // namespace

void RegisterStartupScenes() {
  FromLayout(0, "splash", "scenes/Splash");
  FromLayout(static_cast<int>(core::Scenes::Init), "init", "scenes/Init");
  FromLayout(static_cast<int>(core::Scenes::MainMenu), "MainMenu", "scenes/MainMenu");
  FromLayout(static_cast<int>(core::Scenes::Loading), "Loading", "scenes/Loading");
  if (!engine::Templates::Has("InputController"))
    engine::Templates::Register("InputController", [](engine::GameObject* parent) {
      // Each use of the template makes a fresh object under the given parent.
      auto* object = engine::GameObject::Create("InputController", parent);
      object->AddComponent<gameplay::InputController>();
      return object;
    });
}

}  // namespace app
