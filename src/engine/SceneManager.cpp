/*
 * Load requests are only recorded when made; EndOfFrame picks at most one of them per frame and
 * hands it to Activate, which swaps the active scene. Registrations, both scenes and the waiting
 * operations live in one State, built on first use. The persistent scene is left alone by a load
 * and emptied only by Shutdown.
 */
#include "engine/SceneManager.h"

#include <vector>

#include "engine/EngineLog.h"
#include "engine/Time.h"

namespace engine {
namespace {
struct Entry {
  std::string name;
  SceneManager::Builder build;
};
struct State {
  std::map<int, Entry> registered;
  std::unique_ptr<Scene> active = std::make_unique<Scene>(-1, "Empty");
  std::unique_ptr<Scene> persistent = std::make_unique<Scene>(-2, "DontDestroyOnLoad");
  int pendingLoad = -1;
  std::vector<std::shared_ptr<AsyncOperation>> operations;
  Event<Scene&> onLoaded;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

void SceneManager::Register(int buildIndex, std::string name, Builder build) {
  S().registered[buildIndex] = Entry{std::move(name), std::move(build)};
}

bool SceneManager::IsRegistered(int buildIndex) {
  return S().registered.count(buildIndex) > 0;
}

void SceneManager::Unregister(int buildIndex) {
  S().registered.erase(buildIndex);
}

int SceneManager::BuildIndexOf(const std::string& name) {
  for (const auto& [index, entry] : S().registered)
    if (entry.name == name) return index;
  return -1;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (!IsRegistered(buildIndex)) {
    EngineLog::Error("cannot load scene " + std::to_string(buildIndex) + ": no scene has that build index");
    return false;
  }
  // A single slot: a second LoadScene in the same frame replaces the first.
  S().pendingLoad = buildIndex;
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex_ = buildIndex;
  if (!IsRegistered(buildIndex)) {
    EngineLog::Error("cannot load scene " + std::to_string(buildIndex) + ": no scene has that build index");
    op->done_ = op->failed_ = true;
    return op;
  }
  op->readyFrame_ = Time::frameCount() + 1;
  S().operations.push_back(op);
  return op;
}

Scene& SceneManager::ActiveScene() {
  return *S().active;
}
Scene& SceneManager::PersistentScene() {
  return *S().persistent;
}
Event<Scene&>& SceneManager::onSceneLoaded() {
  return S().onLoaded;
}

GameObject* SceneManager::Find(const std::string& name) {
  // The active scene is searched before the persistent one, and roots before their children.
  // Inactive matches are passed over.
  for (Scene* scene : {S().active.get(), S().persistent.get()}) {
    if (auto* o = scene->FindRoot(name); o && o->activeInHierarchy()) return o;
    for (const auto& root : scene->roots())
      if (auto* o = root->FindChild(name); o && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

void SceneManager::EndOfFrame() {
  ObjectRegistry::Get().FlushDestroyed();
  auto& s = S();
  int toActivate = -1;
  if (s.pendingLoad >= 0) {
    toActivate = s.pendingLoad;
    // Emptied before Activate runs, so a LoadScene made by the builder or an onSceneLoaded handler
    // is kept for the next frame's end.
    s.pendingLoad = -1;
  }
  for (auto& op : s.operations) {
    if (op->done_) continue;
    if (Time::frameCount() >= op->readyFrame_) op->progress_ = 0.9f;
    // Requested in frame 10, an operation is ready at the end of frame 11. If a LoadScene or an
    // earlier operation already took this frame, it stays at 0.9 and tries again next frame.
    if (toActivate < 0 && op->progress_ >= 0.9f && op->allowSceneActivation) {
      toActivate = op->buildIndex_;
      op->progress_ = 1.0f;
      op->done_ = true;
    }
  }
  std::erase_if(s.operations, [](const auto& op) { return op->done_; });
  if (toActivate >= 0) Activate(toActivate);
}

void SceneManager::Activate(int buildIndex) {
  auto& s = S();
  const auto& entry = s.registered.at(buildIndex);
  s.active->Clear();
  ObjectRegistry::Get().FlushDestroyed();
  // The new scene is in place before its builder runs, so ActiveScene() called from the builder
  // returns the scene being built.
  s.active = std::make_unique<Scene>(buildIndex, entry.name);
  entry.build(*s.active);
  s.onLoaded.Raise(*s.active);
}

void SceneManager::Shutdown() {
  auto& s = S();
  s.active->Clear();
  s.persistent->Clear();
  ObjectRegistry::Get().FlushDestroyed();
  s.active = std::make_unique<Scene>(-1, "Empty");
  s.pendingLoad = -1;
  // Operations still waiting are dropped without being marked done. Registrations and
  // onSceneLoaded handlers stay.
  s.operations.clear();
}

}  // namespace engine
