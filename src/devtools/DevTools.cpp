/*
 * Registers the two editor scenes with the scene manager and hooks its scene-loaded event, so that
 * a loaded scene passes through AttachDebugPanels. The builders put a scene together from plain
 * objects and components and wire the references between them by hand. The editor menu gets its
 * own save services, while the terrain editor's builder makes none. Install is the entry point;
 * the builders run later, when the scene manager calls them.
 */
#include "devtools/DevTools.h"

#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/RegistryTemplates.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/MenuSystem.h"
#include "devtools/debug/DebugIngameGui.h"
#include "devtools/debug/DebugMenuPanels.h"
#include "devtools/debug/FpsCounter2.h"
#include "devtools/editor/MainMenuPanelController.h"
#include "devtools/editor/TerrainEditorCameraController.h"
#include "devtools/editor/TerrainEditorController.h"
#include "devtools/editor/TerrainEditorGuiController.h"
#include "devtools/editor/TerrainEditorGuiPropertySelectController.h"
#include "devtools/editor/TerrainEditorPanelController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "gameplay/GameScene.h"
#include "gameplay/view/ViewTemplates.h"

namespace devtools {
namespace {
const engine::Color kEditorSky = engine::Color::FromBytes(42, 37, 64);

// The save manager gets its store and config through Init, so both have to exist before that last
// call.
void AddSaveServices(engine::GameObject* services) {
  core::RegistryTemplates::Create<core::Database>(services);
  auto* config = core::RegistryTemplates::Create<core::ConfigDatabase>(services);
  auto* store = services->AddComponent<core::SaveDatabase>();
  auto* save = services->AddComponent<core::SaveManager>();
  save->Init(store, config);
}
}  // namespace

void BuildEditorMenu(engine::Scene& scene) {
  AddSaveServices(scene.CreateObject("Services"));
  auto* camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
  camera->backgroundColor = kEditorSky;
  scene.CreateObject("EditorMenu")->AddComponent<MainMenuPanelController>();
}

void BuildTerrainEditor(engine::Scene& scene) {
  gameplay::ViewTemplates::Register();
  auto* cameraObject = scene.CreateObject("Main Camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // Twelve rows from top to bottom, a lane and a half.
  camera->orthographicSize = 540;
  camera->backgroundColor = kEditorSky;
  auto* cameraController = cameraObject->AddComponent<TerrainEditorCameraController>();
  cameraController->mainCamera = camera;
  auto* root = scene.CreateObject("TerrainEditor");
  // The editor's components share one object, and the frame-rate counter handed to the GUI
  // controller is one of them, so they live and die together.
  root->AddComponent<TerrainEditorPanelController>();
  root->AddComponent<TerrainEditorGuiPropertySelectController>();
  auto* editor = root->AddComponent<TerrainEditorController>();
  editor->mainCamera = camera;
  auto* gui = root->AddComponent<TerrainEditorGuiController>();
  gui->fpsCounter = root->AddComponent<FpsCounter2>();
}

// The game scene gets its panel at once, and the early return keeps the menu watcher out of it.
// Another scene gets a watcher if it holds a menu system, and one without, such as the editor menu
// built above, is left as it is.
void AttachDebugPanels(engine::Scene& scene) {
  if (scene.buildIndex() == gameplay::GameScene::kBuildIndex) {
    auto* object = scene.CreateObject("DebugIngameGui");
    auto* panel = object->AddComponent<DebugIngameGui>();
    panel->sectionText = object->AddComponent<DebugSectionText>();
    panel->fpsCounter = object->AddComponent<FpsCounter2>();
    return;
  }
  if (engine::SceneManager::FindObjectOfType<core::MenuSystem>(true))
    scene.CreateObject("DebugMenuWatcher")->AddComponent<DebugMenuWatcher>();
}

void Install() {
  // An index that is already registered keeps its builder, which lets Install run again.
  if (!engine::SceneManager::IsRegistered(static_cast<int>(core::Scenes::EditorMenu)))
    engine::SceneManager::Register(static_cast<int>(core::Scenes::EditorMenu), "EditorMenu", BuildEditorMenu);
  if (!engine::SceneManager::IsRegistered(static_cast<int>(core::Scenes::TerrainEditor)))
    engine::SceneManager::Register(static_cast<int>(core::Scenes::TerrainEditor), "TerrainEditor",
                                   BuildTerrainEditor);
  // A function-local static is initialised on the first call alone, so a second Install adds no
  // second subscription, which would attach two sets of panels to a scene. It also keeps the
  // subscription alive after Install returns.
  static engine::Subscription loaded =
      engine::SceneManager::onSceneLoaded().Subscribe([](engine::Scene& scene) { AttachDebugPanels(scene); });
}

}  // namespace devtools
