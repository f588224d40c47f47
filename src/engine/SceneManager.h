#pragma once
// Scenes registered by build index and built by a function. LoadScene applies at the end of the
// current frame; LoadSceneAsync is ready one frame later and activates at the end of the first
// frame on which both it is ready and its activation is allowed. Activation destroys the old
// scene's objects (not those kept across loads), builds the new scene, raises onSceneLoaded
// (before any Start or Update of the new scene), and the new objects start next frame.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/ObjectRegistry.h"
#include "engine/Scene.h"

namespace engine {

class AsyncOperation {
 public:
  bool allowSceneActivation = true;
  float progress() const { return progress_; }  // 0.9 while held, 1 when done
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  int buildIndex() const { return buildIndex_; }

 private:
  friend class SceneManager;
  int buildIndex_ = -1;
  int64_t readyFrame_ = 0;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(int buildIndex, std::string name, Builder build);
  static bool IsRegistered(int buildIndex);
  // Forgets a registration (tests that register scenes of their own).
  static void Unregister(int buildIndex);
  // The build index of the scene registered under a name (exact), or -1.
  static int BuildIndexOf(const std::string& name);

  // False (and nothing happens) for an unknown index.
  static bool LoadScene(int buildIndex);
  // An unknown index gives an operation that is done and failed.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  static Scene& ActiveScene();
  static Scene& PersistentScene();
  static Event<Scene&>& onSceneLoaded();

  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    return ObjectRegistry::Get().FindFirst<T>(includeInactive);
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return ObjectRegistry::Get().FindAll<T>(includeInactive);
  }
  static GameObject* Find(const std::string& name);

  // Called by the main loop at the end of every frame.
  static void EndOfFrame();
  // Destroys every scene, kept objects included (shut-down, tests).
  static void Shutdown();

 private:
  static void Activate(int buildIndex);
};

}  // namespace engine
