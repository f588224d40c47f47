/*
 * Owns the root objects of a scene and passes that ownership on through Detach and Attach.
 */
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() {
  Clear();
}

GameObject* Scene::CreateObject(const std::string& name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(name, this);
  GameObject* raw = object.get();
  roots_.push_back(std::move(object));
  if (parent) raw->SetParent(parent, false);
  return raw;
}

GameObject* Scene::FindRoot(const std::string& name) const {
  for (const auto& r : roots_)
    if (r->name() == name && !r->destroyPending()) return r.get();
  return nullptr;
}

int Scene::BroadcastMessage(const std::string& name, const std::any& value) {
  int count = 0;
  // Handlers may create or destroy roots while the message runs, so the walk uses a copy of weak
  // handles: a root destroyed meanwhile reads as empty and is skipped.
  std::vector<Ref<GameObject>> roots;
  for (const auto& r : roots_) roots.emplace_back(r.get());
  for (auto& r : roots)
    if (r) count += r->BroadcastMessage(name, value);
  return count;
}

void Scene::Clear() {
  // The last root is looked up afresh each round, and the loop relies on DestroyImmediate taking
  // it out of roots_.
  while (!roots_.empty()) {
    GameObject* last = roots_.back().get();
    GameObject::DestroyImmediate(last);
  }
}

std::unique_ptr<GameObject> Scene::Detach(GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [root](const auto& r) { return r.get() == root; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

void Scene::Attach(std::unique_ptr<GameObject> root) {
  root->SetSceneRecursive(this);
  roots_.push_back(std::move(root));
}

}  // namespace engine
