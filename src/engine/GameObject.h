#pragma once
// A node of a scene: name, tag, active flag, a 2D transform, components and child objects.
// Objects are owned by their scene (roots) or their parent; everything else holds Refs.
// Destroy() is applied at the end of the frame; DestroyImmediate() at once.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  GameObject(std::string name, Scene* scene);
  ~GameObject() override;

  // A new object in the active scene (the scene being built, during a load).
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  // Moves this object under another (nullptr: a root of its scene). The world position stays
  // when asked, as reparenting a UI element usually wants.
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  GameObject* FindChild(const std::string& name) const;  // a direct child, or "a/b" path
  Scene* scene() const { return scene_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->phases_ = Component::PhasesOf<T>();
    raw->typeNumber_ = Component::TypeNumberOf<T>();
    AttachComponent(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // To every component of this object (SendMessage) or of this object and its active
  // descendants (BroadcastMessage) that receives the name; answers how many received it.
  int SendMessage(const std::string& name, const std::any& value = {});
  int BroadcastMessage(const std::string& name, const std::any& value = {});

  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  static void DestroyImmediate(GameObject* object);
  static void DestroyImmediate(Component* component);
  // Keeps a root object (its whole tree) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* object);

  bool destroyPending() const { return destroyPending_; }

  // Moves with every change of any object's parent or components (one added, destroyed or gone
  // with its object): what is worked out from the tree's shape stays true until it moves.
  static uint64_t shapeChanges() { return shapeChanges_; }

 private:
  static inline uint64_t shapeChanges_ = 0;
  friend class Scene;
  friend class SceneManager;
  friend class ObjectRegistry;
  void AttachComponent(std::unique_ptr<Component> component);
  void PropagateActivation(bool active);
  void TearDown();  // OnDisable/OnDestroy for the whole tree, children first
  void SetSceneRecursive(Scene* scene);

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  bool tearingDown_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine
