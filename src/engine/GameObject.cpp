/*
 * Keeps the object tree and carries its changes through to the components. Parents own children
 * through unique_ptr and scenes own the roots, so a move or a removal first takes the pointer out
 * of its list. Activation, teardown and messages run component callbacks that may alter the tree,
 * so they work from snapshots of Refs or set their flags beforehand. Destroy queues in the
 * registry, while DestroyImmediate tears down first and frees afterwards.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/EngineLog.h"
#include "engine/ObjectRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), transform_(this), scene_(scene) {}

GameObject::~GameObject() {
  // Reached through DestroyImmediate/TearDown; components and children go with the object.
  ++shapeChanges_;
  for (auto& c : components_)
    if (c) ObjectRegistry::Get().Unregister(c.get());
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  return SceneManager::ActiveScene().CreateObject(name, parent);
}

// One inactive or dying ancestor is enough to make the whole subtree inactive, whatever its own
// flags say.
bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_ || o->destroyPending_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent just the flag changes, as the effective state of the subtree stays
  // false. The flag is set before propagating because PropagateActivation reads it again through
  // activeInHierarchy.
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  if (parentActive && !destroyPending_) PropagateActivation(active);
}

namespace {
// What a change of activation visits is snapshot first (a callback may add components or
// children); the snapshots of nested changes share one stack each, so a warm toggle takes nothing
// from the heap. A nested change only pushes above its caller's part and pops back to it.
// A change after this thread's stacks are gone (scenes torn down by a later static destructor)
// snapshots into vectors of its own, as before.
thread_local bool stacksGone = false;
struct ActivationStacks {
  std::vector<Ref<Component>> components;
  std::vector<Ref<GameObject>> children;
  ~ActivationStacks() { stacksGone = true; }
};
thread_local ActivationStacks activationStacks;

// Remembers where the caller's part of the stack begins and cuts the stack back to that point on
// leaving, also when a callback throws.
template <class T>
struct SnapshotPart {
  std::vector<Ref<T>>& stack;
  size_t first = stack.size();
  ~SnapshotPart() { stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(first), stack.end()); }
};
}  // namespace

void GameObject::PropagateActivation(bool active) {
  Ref<GameObject> self(this);
  std::vector<Ref<Component>> ownComponents;
  std::vector<Ref<GameObject>> ownChildren;
  {
    SnapshotPart<Component> comps{stacksGone ? ownComponents : activationStacks.components};
    for (auto& c : components_) comps.stack.emplace_back(c.get());
    // The end is fixed before any callback runs. With 3 entries already on the stack and 2
    // components here, the loop covers indices 3 and 4, and nested changes push from 5 upwards.
    const size_t end = comps.stack.size();
    for (size_t i = comps.first; i < end; ++i) {
      // Copied out, as a nested push may reallocate the stack and leave a reference into it
      // dangling.
      Ref<Component> c = comps.stack[i];
      if (!c || !self) continue;
      // Checked anew for each component: an earlier callback may have switched the object off
      // again, and the rest must then stay inactive.
      if (active && activeInHierarchy())
        c->Activate();
      else if (!active)
        c->Deactivate();
    }
  }
  SnapshotPart<GameObject> kids{stacksGone ? ownChildren : activationStacks.children};
  for (auto& k : children_) kids.stack.emplace_back(k.get());
  const size_t end = kids.stack.size();
  for (size_t i = kids.first; i < end; ++i) {
    Ref<GameObject> k = kids.stack[i];
    // A child that is switched off itself was inactive before and remains so, so its subtree is
    // left alone.
    if (k && k->activeSelf_ && self) k->PropagateActivation(active);
  }
}

// Activation comes last, so that its callbacks find the component owned, listed and registered.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  ++shapeChanges_;
  ObjectRegistry::Get().Register(raw);
  if (activeInHierarchy()) raw->Activate();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  // Walks up from the new parent. Meeting this object there would mean a cycle, with the tree
  // owning itself and the walks up to the root never ending.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) {
      EngineLog::Error("cannot parent " + name_ + " under its own descendant");
      return;
    }
  // Position and active state are read before the move, since both can depend on the old parent.
  const Vector2 worldPos = transform_.position();
  const bool wasActive = activeInHierarchy();
  std::unique_ptr<GameObject> owned;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Moved out before the erase, which would otherwise delete this very object.
    owned = std::move(*it);
    siblings.erase(it);
  } else {
    owned = scene_->Detach(this);
  }
  if (!owned) return;
  parent_ = parent;
  ++shapeChanges_;
  if (parent) {
    SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(owned));
  } else {
    scene_->roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) transform_.SetPosition(worldPos);
  const bool isActive = activeInHierarchy();
  // Callbacks run just when the effective state differs, so a move between two active parents
  // disables and enables nothing.
  if (wasActive != isActive) PropagateActivation(isActive);
}

int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

// The index is the place after removal, clamped to the list. In A, B, C, D, moving A to 2 leaves
// B, C, D and then gives B, C, A, D.
void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  const int from = GetSiblingIndex();
  if (from < 0) return;
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto owned = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(owned));
}

void GameObject::SetAsLastSibling() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

// Resolves "a/b/c" one name at a time: "a" here, then "b/c" below it. If the first "a" lacks the
// rest, later siblings of the same name are tried. Inactive children are found, those pending
// destruction are not.
GameObject* GameObject::FindChild(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (const auto& c : children_) {
    if (c->name_ != head || c->destroyPending_) continue;
    if (slash == std::string::npos) return c.get();
    if (auto* found = c->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

int GameObject::SendMessage(const std::string& name, const std::any& value) {
  int count = 0;
  std::vector<Ref<Component>> comps;
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& c : comps)
    if (c && c->ReceiveMessage(name, value)) ++count;
  return count;
}

// Every level repeats the active test, so inactive branches add nothing to the count. SendMessage
// called directly makes no such test.
int GameObject::BroadcastMessage(const std::string& name, const std::any& value) {
  if (!activeInHierarchy()) return 0;
  Ref<GameObject> self(this);
  int count = SendMessage(name, value);
  std::vector<Ref<GameObject>> kids;
  for (auto& k : children_) kids.emplace_back(k.get());
  for (auto& k : kids)
    if (k && self) count += k->BroadcastMessage(name, value);
  return count;
}

void GameObject::Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  ObjectRegistry::Get().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
  if (component) ObjectRegistry::Get().QueueDestroy(component);
}

// Both flags go up before any callback, so the tree already reads as inactive and a
// DestroyImmediate on it from a callback returns at once. Children and components go last to
// first; nothing is freed here.
void GameObject::TearDown() {
  tearingDown_ = true;
  destroyPending_ = true;
  ++shapeChanges_;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) (*it)->TearDown();
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
    Component* c = it->get();
    // Skips a component already destroyed on its own, so OnDestroy is not called twice.
    if (c->destroyed_) continue;
    c->Deactivate();
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
  }
}

void GameObject::DestroyImmediate(GameObject* object) {
  if (!object || object->tearingDown_) return;
  Ref<GameObject> ref(object);
  object->TearDown();
  // A callback during the teardown may have freed the object already.
  if (!ref) return;
  // Remove from the owner; the unique_ptr going away frees the whole tree.
  std::unique_ptr<GameObject> owned;
  if (object->parent_) {
    auto& siblings = object->parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [object](const auto& c) { return c.get() == object; });
    if (it != siblings.end()) {
      owned = std::move(*it);
      siblings.erase(it);
    }
  } else if (object->scene_) {
    owned = object->scene_->Detach(object);
  }
}

void GameObject::DestroyImmediate(Component* component) {
  if (!component || !component->owner_) return;
  GameObject* owner = component->owner_;
  ++shapeChanges_;
  if (!component->destroyed_) {
    component->Deactivate();
    component->destroyed_ = true;
    if (component->awoken_) component->OnDestroy();
  }
  auto& list = owner->components_;
  // Looked up after the callbacks, which may have changed the list.
  auto it =
      std::find_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; });
  if (it == list.end()) return;
  ObjectRegistry::Get().Unregister(component);
  auto owned = std::move(*it);
  list.erase(it);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->parent_) object = object->parent_;  // the whole tree goes with its root
  Scene& persistent = SceneManager::PersistentScene();
  if (object->scene_ == &persistent) return;
  auto owned = object->scene_->Detach(object);
  if (owned) persistent.Attach(std::move(owned));
}

}  // namespace engine
