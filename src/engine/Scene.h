#pragma once
// One loaded scene: its root objects, its build index and name. The scene manager keeps one
// active scene and one persistent scene for objects kept across loads.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Scene {
 public:
  Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }

  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* FindRoot(const std::string& name) const;

  // To every component of the scene's active objects that receives the name.
  int BroadcastMessage(const std::string& name, const std::any& value = {});

  // OnDisable/OnDestroy for every object, then frees them.
  void Clear();

 private:
  friend class GameObject;
  friend class SceneManager;
  std::unique_ptr<GameObject> Detach(GameObject* root);
  void Attach(std::unique_ptr<GameObject> root);

  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
