#pragma once
// Every change of scene: by build index, with a hand-off table of values for the new scene, at
// once or in the background with activation held until ActivateLevel. A small loader object
// that survives the change hands the table to every object of the new scene under the message
// "OnLevelDataSet", after the scene's objects exist and before they start, then removes itself.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/scenes/HandOffTable.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SceneManager.h"

namespace core {

// The build indices of the scenes (index 0 is the splash, which has no name here).
enum class Scenes : int32_t {
  Init = 1,
  MainMenu = 2,
  Loading = 3,
  Ingame = 4,
  EditorMenu = 5,
  TerrainEditor = 6,
  RandomMenu = 7,
};
const char* SceneName(int32_t buildIndex);

class SceneLoader : public engine::Component {
 public:
  static constexpr const char* kMessage = "OnLevelDataSet";

  std::optional<HandOffTable> levelData;
  bool withLoadingScreen = false;
  int32_t levelToLoad = -1;
  std::shared_ptr<engine::AsyncOperation> sceneLoading;

  ~SceneLoader() override;

  static void LoadLevel(int32_t levelToLoad, bool withLoadingScreen, std::optional<HandOffTable> levelData,
                        bool async);
  static void LoadLevel(int32_t levelToLoad) { LoadLevel(levelToLoad, true, std::nullopt, true); }
  static void LoadLevel(int32_t levelToLoad, bool withLoadingScreen) {
    LoadLevel(levelToLoad, withLoadingScreen, std::nullopt, true);
  }
  static void LoadLevel(int32_t levelToLoad, HandOffTable levelData) {
    LoadLevel(levelToLoad, true, std::move(levelData), true);
  }
  static void LoadLevel(Scenes scene, bool withLoadingScreen, std::optional<HandOffTable> levelData,
                        bool async) {
    LoadLevel(static_cast<int32_t>(scene), withLoadingScreen, std::move(levelData), async);
  }
  // Lets the held background load activate; false when none waits.
  static bool ActivateLevel();
  // Whether a background load waits for ActivateLevel.
  static bool IsLoadWaiting();

 private:
  void OnSceneLoaded(engine::Scene& scene);
  engine::Subscription loaded_;
};

}  // namespace core
