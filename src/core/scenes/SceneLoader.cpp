#include "core/scenes/SceneLoader.h"

#include "core/logging/Logger.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"

namespace core {
namespace {
engine::Ref<SceneLoader> g_waiting;
}  // namespace

const char* SceneName(int32_t buildIndex) {
  switch (buildIndex) {
    case 1:
      return "Init";
    case 2:
      return "MainMenu";
    case 3:
      return "Loading";
    case 4:
      return "Ingame";
    case 5:
      return "EditorMenu";
    case 6:
      return "TerrainEditor";
    case 7:
      return "RandomMenu";
    default:
      return nullptr;
  }
}

SceneLoader::~SceneLoader() = default;

void SceneLoader::LoadLevel(int32_t levelToLoad, bool withLoadingScreen,
                            std::optional<HandOffTable> levelData, bool async) {
  auto* object = engine::GameObject::Create("Level Loader " + std::to_string(levelToLoad));
  engine::GameObject::DontDestroyOnLoad(object);
  auto* loader = object->AddComponent<SceneLoader>();
  loader->levelData = std::move(levelData);
  loader->withLoadingScreen = withLoadingScreen;
  loader->levelToLoad = levelToLoad;
  // Subscribed at once: a load at the end of this frame reports the scene before any Start.
  loader->loaded_ = engine::SceneManager::onSceneLoaded().Subscribe(
      [loader](engine::Scene& s) { loader->OnSceneLoaded(s); });
  const char* name = SceneName(levelToLoad);
  const std::string shown = name ? name : std::to_string(levelToLoad);
  if (async) {
    loader->sceneLoading = engine::SceneManager::LoadSceneAsync(levelToLoad);
    loader->sceneLoading->allowSceneActivation = false;
    g_waiting = loader;
    engine::EngineLog::Info("Async scene loading. Loading " + shown);
  } else {
    engine::SceneManager::LoadScene(levelToLoad);
    engine::EngineLog::Info("Scene loading. Loading " + shown);
  }
  if (!engine::SceneManager::IsRegistered(levelToLoad)) engine::GameObject::Destroy(object);
}

bool SceneLoader::ActivateLevel() {
  Logger::Log("Activating level.");
  SceneLoader* loader = g_waiting.get();
  if (!loader || !loader->sceneLoading || loader->sceneLoading->isDone()) return false;
  loader->sceneLoading->allowSceneActivation = true;
  g_waiting.reset();
  return true;
}

bool SceneLoader::IsLoadWaiting() {
  SceneLoader* loader = g_waiting.get();
  return loader && loader->sceneLoading && !loader->sceneLoading->isDone();
}

void SceneLoader::OnSceneLoaded(engine::Scene& scene) {
  if (scene.buildIndex() != levelToLoad) return;
  // The loading pass shows nothing between the two scenes: the target is live with its
  // hand-off delivered once, which is what every caller waits for.
  loaded_.Reset();
  if (levelData) {
    scene.BroadcastMessage(kMessage, *levelData);
    engine::SceneManager::PersistentScene().BroadcastMessage(kMessage, *levelData);
  }
  engine::GameObject::Destroy(gameObject());
}

}  // namespace core
