#include "core/scenes/SceneLoader.h"

#include "core/language/FontManager.h"
#include "core/language/LocalizedText.h"
#include "core/logging/Logger.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Layouts.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"

namespace core {
namespace {
engine::Ref<SceneLoader> g_waiting;  // the loader whose background load waits for ActivateLevel
engine::Ref<SceneLoader> g_atOnce;   // the loader of a load at once whose scene has not come yet

std::string Shown(int32_t buildIndex) {
  const char* name = SceneName(buildIndex);
  return name ? name : std::to_string(buildIndex);
}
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
  if (!engine::SceneManager::IsRegistered(levelToLoad)) {
    engine::EngineLog::Error("cannot load scene " + Shown(levelToLoad) + ": no scene has that build index");
    return;
  }
  auto* object = engine::GameObject::Create("Level Loader " + std::to_string(levelToLoad));
  engine::GameObject::DontDestroyOnLoad(object);
  auto* loader = object->AddComponent<SceneLoader>();
  loader->levelData = std::move(levelData);
  loader->levelToLoad = levelToLoad;
  loader->loadingString = Localized::Text("Loading.Loading");
  loader->loadingFont = FontManager::Instance()->GetFont(Localized::CurrentCode());
  const int32_t loading = static_cast<int32_t>(Scenes::Loading);
  loader->withLoadingScreen =
      withLoadingScreen && levelToLoad != loading && engine::SceneManager::IsRegistered(loading);
  const int32_t first = loader->withLoadingScreen ? loading : levelToLoad;
  // Subscribed at once: a load at the end of this frame reports its scene before any Start.
  loader->loaded_ = engine::SceneManager::onSceneLoaded().Subscribe(
      [loader](engine::Scene& s) { loader->OnSceneLoaded(s); });
  if (async) {
    if (SceneLoader* replaced = g_waiting.get(); replaced && replaced != loader) {
      replaced->loaded_.Reset();
      engine::GameObject::Destroy(replaced->gameObject());
    }
    loader->sceneLoading = engine::SceneManager::LoadSceneAsync(first);
    loader->sceneLoading->allowSceneActivation = false;
    g_waiting = loader;
    engine::EngineLog::Info("Async scene loading. Loading " + Shown(levelToLoad));
  } else {
    // Of two loads at once in one frame the engine builds the later; the earlier loader would
    // wait on, and hand its table to the next scene of its index that some other load brings.
    if (SceneLoader* replaced = g_atOnce.get(); replaced && replaced != loader) {
      replaced->loaded_.Reset();
      engine::GameObject::Destroy(replaced->gameObject());
    }
    g_atOnce = loader;
    engine::SceneManager::LoadScene(first);
    engine::EngineLog::Info("Scene loading. Loading " + Shown(levelToLoad));
  }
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
  // A held load answers only once it was let go; another loader's scene is not this one's.
  if (sceneLoading && !sceneLoading->allowSceneActivation) return;
  if (withLoadingScreen) {
    if (scene.buildIndex() != static_cast<int32_t>(Scenes::Loading) || passDone_) return;
    passDone_ = true;
    engine::Text* text = nullptr;
    for (const auto& root : scene.roots())
      if ((text = root->GetComponentInChildren<engine::Text>())) break;
    if (text) {
      text->SetText(loadingString);
      text->SetFont(loadingFont);
    }
    StartTask(LoadingPass());
    return;
  }
  if (scene.buildIndex() != levelToLoad) return;
  loaded_.Reset();
  if (g_atOnce.get() == this) g_atOnce.reset();
  if (levelData) {
    scene.BroadcastMessage(kMessage, *levelData);
    engine::SceneManager::PersistentScene().BroadcastMessage(kMessage, *levelData);
  }
  engine::GameObject::Destroy(gameObject());
}

engine::Task SceneLoader::LoadingPass() {
  co_await engine::Frames(2);
  // What the last scene read and nothing holds any more goes before the next one is built.
  engine::Resources::ClearCache();
  engine::Layouts::ClearCache();
  withLoadingScreen = false;
  sceneLoading.reset();
  engine::SceneManager::LoadScene(levelToLoad);
}

}  // namespace core
