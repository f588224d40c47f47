#pragma once
// Templates as data: object trees written as JSON under assets/ui/ ("panels/MessagePopup" is
// assets/ui/panels/MessagePopup.json), and whole scenes the same way. One mechanism builds every
// screen, popup and widget; a new screen is a layout plus, when it needs code, a component kind
// registered by name. engine::Templates falls back to layouts, so a template name can be either.
//
// A node:
//   {"name": "Ok", "active": true, "tag": "...",
//    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0],
//             "size": [0, 0]},              also "anchor": [x, y] (both anchors), "stretch": true
//                                           (over the parent; insets by "offsetMin"/"offsetMax")
//    "position": [x, y], "scale": [x, y], "rotation": deg,     for objects outside a canvas
//    "components": [{"type": "RoundedBox", "color": "paper", ...}, ...],
//    "children": [ ...nodes... ]}
// or an include of another layout, whose root takes the node's own keys:
//   {"template": "widgets/Button", "name": "Ok", "rect": {...},
//    "components": [...]          entries of a type the layout has merge into that entry
//    "patch": {"Label": { ...node keys merged into the descendant at that path... }}}
// A scene layout is {"objects": [ ...root nodes... ]}.
//
// Building runs in three passes, with the root inactive so nothing wakes half-built: the objects
// and rectangles; every component created (in tree order); every component configured from its
// entry. So an entry may refer to any object or component of the same tree by its path
// ("Body/Message", relative to the root of the layout the entry belongs to: an included widget's
// entries, and those an includer adds on the include node, start at the widget's root; "" is that
// root; "/a/b" starts at the whole tree's root, in a scene at its root objects by name). Colours are
// "#RRGGBB", "#RRGGBBAA", [r, g, b, a] or a name of assets/ui/palette.json. Unknown component types, missing
// layouts and malformed documents are logged and skipped.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class Component;
class GameObject;
class Scene;
struct LayoutBuild;

// What one component entry of a layout says, with its references resolved in the tree.
class LayoutFields {
 public:
  LayoutFields(const nlohmann::ordered_json& entry, GameObject* self, GameObject* scope,
               const LayoutBuild& build)
      : entry_(entry), self_(self), scope_(scope), build_(build) {}

  const nlohmann::ordered_json& json() const { return entry_; }
  GameObject* self() const { return self_; }
  bool Has(const std::string& key) const { return entry_.contains(key); }

  bool Bool(const std::string& key, bool fallback) const;
  int Int(const std::string& key, int fallback) const;
  float Float(const std::string& key, float fallback) const;
  std::string String(const std::string& key, const std::string& fallback = "") const;
  Vector2 Vec2(const std::string& key, Vector2 fallback) const;
  Color ColorOf(const std::string& key, Color fallback) const;
  std::vector<float> Floats(const std::string& key) const;
  std::vector<std::string> Strings(const std::string& key) const;
  std::vector<Color> Colors(const std::string& key) const;

  // The object named by the path under key, or nullptr (logged when the path names nothing).
  GameObject* Object(const std::string& key) const;
  std::vector<GameObject*> Objects(const std::string& key) const;
  template <class T>
  T* Get(const std::string& key) const;
  template <class T>
  std::vector<T*> GetAll(const std::string& key) const;

  // The object a path names in this build (nullptr when none).
  GameObject* Resolve(const std::string& path) const;

 private:
  const nlohmann::ordered_json& entry_;
  GameObject* self_;
  GameObject* scope_;  // paths start here: the root of the layout the entry belongs to
  const LayoutBuild& build_;
};

class Layouts {
 public:
  struct Kind {
    // Adds the kind's component(s) to the object; returns the one the entry configures.
    std::function<Component*(GameObject*)> create;
    // Reads the entry into it (may be empty).
    std::function<void(Component*, const LayoutFields&)> configure;
  };
  static void RegisterKind(const std::string& type, Kind kind);
  // A component type T; its entry is read by `void T::Configure(const LayoutFields&)` when T
  // has one.
  template <class T>
  static void Register(const std::string& type);
  static bool HasKind(const std::string& type);

  static bool Exists(const std::string& name);
  // A new tree from assets/ui/<name>.json under parent (nullptr: a root of the active scene);
  // nullptr when the layout is missing or unusable (logged).
  static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
  // The same from a document in hand.
  static GameObject* Build(const nlohmann::ordered_json& node, GameObject* parent,
                           const std::string& name = "layout");
  // Every root object of a scene layout into the scene being built; false when missing.
  static bool BuildScene(Scene& scene, const std::string& name);

  static Color ParseColor(const nlohmann::ordered_json& value, Color fallback);
  // Forgets cached documents and the palette (tests).
  static void ClearCache();
};

template <class T>
T* LayoutFields::Get(const std::string& key) const {
  GameObject* o = Object(key);
  return o ? o->template GetComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> LayoutFields::GetAll(const std::string& key) const {
  std::vector<T*> out;
  for (GameObject* o : Objects(key))
    if (T* t = o ? o->template GetComponent<T>() : nullptr) out.push_back(t);
  return out;
}

template <class T>
void Layouts::Register(const std::string& type) {
  Kind kind;
  kind.create = [](GameObject* o) -> Component* { return o->template AddComponent<T>(); };
  if constexpr (requires(T & t, const LayoutFields& f) { t.Configure(f); })
    kind.configure = [](Component* c, const LayoutFields& f) { static_cast<T*>(c)->Configure(f); };
  RegisterKind(type, std::move(kind));
}

}  // namespace engine
