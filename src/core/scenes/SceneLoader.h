#pragma once
// Every change of scene: by build index, with a hand-off table of values for the new scene, at
// once (the engine switches at the end of the frame) or in the background with activation held
// until ActivateLevel. A small loader object that survives the change hands the table to every
// live object under the message "OnLevelDataSet", after the new scene's objects exist and before
// they start, then removes itself.
//
// The loading pass (withLoadingScreen): the loading scene (Scenes::Loading) comes first, shows the
// text of "Loading.Loading" in the current language's font on its first text element, lets two
// frames pass, drops what the caches hold and loads the target at once; the target is built once
// and gets its hand-off once. Without a loading scene registered the target loads directly.
//
// A background load that a later one replaces before activation is dropped with its loader, so
// one activation never delivers two tables; so is a load at once that a later one replaces in
// the same frame, so no scene is ever handed a table that was meant for another.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/scenes/HandOffTable.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SceneManager.h"
#include "engine/Task.h"
#include "engine/render/Font.h"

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
  static constexpr int32_t loadingScene = 2;  // declared by the original loader; nothing reads it

  std::optional<HandOffTable> levelData;
  bool withLoadingScreen = false;
  int32_t levelToLoad = -1;
  std::string loadingString;
  engine::FontPtr loadingFont;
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
  engine::Task LoadingPass();
  engine::Subscription loaded_;
  bool passDone_ = false;
};

}  // namespace core
