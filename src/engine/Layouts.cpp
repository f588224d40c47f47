/*
 * Builds GameObject trees from JSON layout documents. Expand first rewrites the document so that
 * each include becomes plain nodes, CreateTree then makes the objects, inactive, and lists their
 * components, and Finish creates and configures those components and sets the active flags. This
 * order lets a component refer by path to an object anywhere in the build, since all of them exist
 * before the first configure call. LayoutFields is the view of one component entry that configure
 * functions read. The kind registry, the document cache and the palette are shared by all builds.
 */
#include "engine/Layouts.h"

#include <map>
#include <optional>
#include <set>

#include "engine/EngineLog.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/LayoutKinds.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using Json = nlohmann::ordered_json;

// What LayoutFields needs to know of the build in progress. Either root or roots is filled, and
// Resolve picks its starting point by which one it is.
struct LayoutBuild {
  std::string name;
  GameObject* root = nullptr;              // single-tree builds
  std::vector<GameObject*> roots;          // scene builds
  // Mutable because LayoutFields::Object, a const method, adds to it.
  mutable std::set<std::string> reported;  // paths already reported missing
};

namespace {
constexpr int kMaxIncludeDepth = 16;

std::map<std::string, Layouts::Kind>& Kinds() {
  static std::map<std::string, Layouts::Kind> kinds;
  return kinds;
}

std::map<std::string, Json>& DocumentCache() {
  static std::map<std::string, Json> cache;
  return cache;
}

std::optional<Json>& Palette() {
  static std::optional<Json> palette;
  return palette;
}

void EnsureBuiltIns() {
  static bool done = false;
  if (done) return;
  // Set before the call, so that a RegisterKind made from inside it returns from here at once
  // instead of starting over.
  done = true;
  RegisterBuiltInLayoutKinds();
}

// With `why` given nothing is logged: the reason, naming the file, goes there instead.
std::optional<Json> LoadDocument(const std::string& name, std::string* why = nullptr) {
  auto& cache = DocumentCache();
  // Hands out a copy, so callers may change their document without touching the cache.
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  auto json = why ? Resources::TryLoadJson("ui/" + name, why) : Resources::LoadJson("ui/" + name);
  if (!json || !json->is_object()) {
    if (json && why)
      *why = "ui/" + name + " is not a JSON object";
    else if (json)
      EngineLog::Error("layout " + name + " is not a JSON object");
    return std::nullopt;
  }
  // Only good documents are kept; a name that failed is looked up again next time.
  cache[name] = *json;
  return json;
}

// Merges an overriding node into a base node: plain keys replace, component entries of a type the
// base has merge into that entry, other entries and children are appended.
void MergeNode(Json& base, const Json& over) {
  for (const auto& [key, value] : over.items()) {
    // Expand acts on these two keys itself. Copying them would leave a template key on a node that
    // is already expanded.
    if (key == "template" || key == "patch") continue;
    if (key == "components" && value.is_array()) {
      Json& list = base["components"];
      if (!list.is_array()) list = Json::array();
      // Entries are matched by type, and the first match takes the change: {"type": "T", "a": 1}
      // overridden by {"type": "T", "b": 2} ends with both a and b. An override therefore cannot
      // add a second entry of a type the base already lists.
      for (const auto& entry : value) {
        bool merged = false;
        if (entry.is_object() && entry.contains("type"))
          for (auto& existing : list)
            if (existing.is_object() && existing.value("type", "") == entry["type"]) {
              // By the merge patch rules, a null value removes the key from the base entry.
              existing.merge_patch(entry);
              merged = true;
              break;
            }
        if (!merged) list.push_back(entry);
      }
    } else if (key == "children" && value.is_array()) {
      Json& list = base["children"];
      if (!list.is_array()) list = Json::array();
      for (const auto& child : value) list.push_back(child);
    } else if (key == "rect" && value.is_object() && base.contains("rect") && base["rect"].is_object()) {
      // A stretched element takes its size from its parent: the included size would fight it.
      if (value.value("stretch", false))
        for (const char* k : {"size", "pos", "anchor", "anchorMin", "anchorMax"}) base["rect"].erase(k);
      base["rect"].merge_patch(value);
    } else {
      base[key] = value;
    }
  }
}

// Walks "a/b" down through the children by name, taking the first match at each level. Empty parts
// are skipped, so an empty path means the node itself. Returns null as soon as a part is not
// found.
Json* FindDescendant(Json& node, const std::string& path) {
  Json* current = &node;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty()) {
      Json* next = nullptr;
      if (current->contains("children") && (*current)["children"].is_array())
        for (auto& child : (*current)["children"])
          if (child.is_object() && child.value("name", "") == part) {
            next = &child;
            break;
          }
      if (!next) return nullptr;
      current = next;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return current;
}

// Resolves includes (and their patches) depth first, so the builder sees plain nodes.
bool Expand(Json& node, const std::string& where, int depth) {
  if (!node.is_object()) return false;
  if (node.contains("template")) {
    // The depth grows with every child level as well as every include, so a template node at depth
    // 16 is refused whichever way it got there. This is also what ends a layout that includes
    // itself.
    if (depth >= kMaxIncludeDepth) {
      EngineLog::Error("layout " + where + ": templates include each other too deeply");
      return false;
    }
    const std::string name = node["template"].is_string() ? node["template"].get<std::string>() : "";
    auto doc = LoadDocument(name);
    if (!doc) {
      EngineLog::Error("layout " + where + ": no layout named \"" + name + "\" to include");
      return false;
    }
    Json base = *doc;
    // The included document is expanded first, so that patch paths can reach into includes of its
    // own.
    if (!Expand(base, name, depth + 1)) return false;
    // The including node's keys win over the included root's, while its children are added after
    // the included ones.
    MergeNode(base, node);
    // Paths in the included layout's entries stay relative to its own root.
    base["__scope"] = true;
    if (node.contains("patch") && node["patch"].is_object())
      for (const auto& [path, patch] : node["patch"].items()) {
        Json* target = FindDescendant(base, path);
        if (!target || !patch.is_object()) {
          EngineLog::Warning("layout " + where + ": the patch path \"" + path + "\" names nothing");
          continue;
        }
        MergeNode(*target, patch);
      }
    // Replaced only now, because the patches above are still read from the old node.
    node = std::move(base);
  }
  // Children added by the merge or by a patch may still hold templates. Those that came from the
  // include are plain by now and pass through unchanged. A child that fails becomes an inactive
  // placeholder, so its siblings are still built and keep their order.
  if (node.contains("children") && node["children"].is_array())
    for (auto& child : node["children"])
      if (!Expand(child, where, depth + 1)) child = Json::object({{"name", "(unusable)"}, {"active", false}});
  return true;
}

// Anything but an array of exactly two numbers gives the fallback, null included; ApplyRect relies
// on this when it passes an empty Json for a missing key.
Vector2 Vec(const Json& v, Vector2 fallback) {
  if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
    return {v[0].get<float>(), v[1].get<float>()};
  return fallback;
}

void ApplyRect(GameObject* o, const Json& node) {
  if (node.contains("rect") && node["rect"].is_object()) {
    const Json& r = node["rect"];
    auto* rt = RectTransform::Of(o);
    Vector2 aMin = rt->anchorMin(), aMax = rt->anchorMax();
    // "anchor" sets both corners, "anchorMin" and "anchorMax" then refine one each, and "stretch"
    // overrides all three.
    if (r.contains("anchor")) aMin = aMax = Vec(r["anchor"], aMin);
    if (r.contains("anchorMin")) aMin = Vec(r["anchorMin"], aMin);
    if (r.contains("anchorMax")) aMax = Vec(r["anchorMax"], aMax);
    const bool stretch = r.value("stretch", false);
    if (stretch) aMin = {0, 0}, aMax = {1, 1};
    rt->SetAnchors(aMin, aMax);
    rt->SetPivot(Vec(r.value("pivot", Json()), rt->pivot()));
    if (stretch)
      rt->SetSizeDelta({0, 0});
    else if (r.contains("size"))
      rt->SetSizeDelta(Vec(r["size"], rt->sizeDelta()));
    // One offset is enough; the other keeps the rectangle's current value.
    const bool offsets = r.contains("offsetMin") || r.contains("offsetMax");
    if (offsets)
      rt->SetOffsets(Vec(r.value("offsetMin", Json()), rt->offsetMin()),
                     Vec(r.value("offsetMax", Json()), rt->offsetMax()));
    // Offsets place the element themselves; only a stretch without them goes back to the centre.
    if (r.contains("pos"))
      rt->SetAnchoredPosition(Vec(r["pos"], rt->anchoredPosition()));
    else if (stretch && !offsets)
      rt->SetAnchoredPosition({0, 0});
  } else if (o->parent() && o->parent()->GetComponent<RectTransform>()) {
    // Inside a UI tree every object has a rectangle, by default a point at the parent's centre.
    RectTransform::Of(o);
  }
  if (node.contains("position")) o->transform().SetLocalPosition(Vec(node["position"], {0, 0}));
  if (node.contains("scale")) o->transform().SetLocalScale(Vec(node["scale"], {1, 1}));
  if (node.contains("rotation") && node["rotation"].is_number())
    o->transform().SetLocalRotation(node["rotation"].get<float>());
}

// A component entry noted by CreateTree and carried out by Finish. `entry` points into the
// expanded JSON, which must stay alive and unchanged until Finish returns; `kind` points into the
// registry map, where adding other kinds does not move it.
struct PendingComponent {
  GameObject* object;
  GameObject* scope;  // the root of the layout the entry was written for
  const Json* entry;
  const Layouts::Kind* kind;
  Component* component = nullptr;
};

// Makes the object for a node, then those of its children, so a parent stands before its
// descendants in `activation`. Finish depends on that order.
GameObject* CreateTree(const Json& node, GameObject* parent, Scene* scene,
                       std::vector<PendingComponent>& pending,
                       std::vector<std::pair<GameObject*, bool>>& activation, const std::string& where,
                       GameObject* scope) {
  const std::string name = node.value("name", std::string("Object"));
  GameObject* o = scene ? scene->CreateObject(name, parent) : GameObject::Create(name, parent);
  // Inactive while it is built; the wanted flag is applied at the end, leaves first.
  o->SetActive(false);
  activation.emplace_back(o, node.value("active", true));
  // The top node and every included root start a new scope; other nodes inherit their parent's. A
  // path written inside an included layout thus starts at that layout's root, wherever it is
  // included.
  if (!scope || node.value("__scope", false)) scope = o;
  if (node.contains("tag") && node["tag"].is_string()) o->SetTag(node["tag"].get<std::string>());
  ApplyRect(o, node);
  if (node.contains("components") && node["components"].is_array())
    for (const auto& entry : node["components"]) {
      const std::string type = entry.is_object() ? entry.value("type", std::string()) : std::string();
      auto it = Kinds().find(type);
      // An unknown type costs only that component: the object and its other components are still
      // built.
      if (it == Kinds().end()) {
        EngineLog::Error("layout " + where + ": no component type \"" + type + "\" (on " + name + ")");
        continue;
      }
      pending.push_back({o, scope, &entry, &it->second});
    }
  if (node.contains("children") && node["children"].is_array())
    for (const auto& child : node["children"])
      if (child.is_object()) CreateTree(child, o, scene, pending, activation, where, scope);
  return o;
}

// Runs one pass over all entries to create and a second to configure, so a configure function can
// already find the components of other objects, even those listed after its own.
void Finish(std::vector<PendingComponent>& pending, std::vector<std::pair<GameObject*, bool>>& activation,
            const LayoutBuild& build) {
  // A kind without a create function leaves the component null, and its configure is then skipped.
  for (auto& p : pending) p.component = p.kind->create ? p.kind->create(p.object) : nullptr;
  for (auto& p : pending)
    if (p.component && p.kind->configure)
      p.kind->configure(p.component, LayoutFields(*p.entry, p.object, p.scope, build));
  // Children first, roots last: the whole tree wakes together when its root turns on.
  for (auto it = activation.rbegin(); it != activation.rend(); ++it) it->first->SetActive(it->second);
}

// The counterpart of FindDescendant for built objects. An empty path or "." stays on the starting
// object, while ".." has no special meaning and is looked up as a name.
GameObject* FindPath(GameObject* from, const std::string& path) {
  GameObject* current = from;
  size_t start = 0;
  while (current && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty() && part != ".") {
      GameObject* next = nullptr;
      for (const auto& child : current->children())
        if (child->name() == part) {
          next = child.get();
          break;
        }
      current = next;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return current;
}
}  // namespace

// --- LayoutFields ---

bool LayoutFields::Bool(const std::string& key, bool fallback) const {
  auto it = entry_.find(key);
  // A missing key and a value of the wrong type are treated alike here and in the readers below:
  // the caller gets the fallback.
  return it != entry_.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
int LayoutFields::Int(const std::string& key, int fallback) const {
  auto it = entry_.find(key);
  // Fractions are cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
  return it != entry_.end() && it->is_number() ? static_cast<int>(it->get<double>()) : fallback;
}
float LayoutFields::Float(const std::string& key, float fallback) const {
  auto it = entry_.find(key);
  return it != entry_.end() && it->is_number() ? it->get<float>() : fallback;
}
std::string LayoutFields::String(const std::string& key, const std::string& fallback) const {
  auto it = entry_.find(key);
  return it != entry_.end() && it->is_string() ? it->get<std::string>() : fallback;
}
Vector2 LayoutFields::Vec2(const std::string& key, Vector2 fallback) const {
  auto it = entry_.find(key);
  return it != entry_.end() ? Vec(*it, fallback) : fallback;
}
Color LayoutFields::ColorOf(const std::string& key, Color fallback) const {
  auto it = entry_.find(key);
  return it != entry_.end() ? Layouts::ParseColor(*it, fallback) : fallback;
}
std::vector<float> LayoutFields::Floats(const std::string& key) const {
  std::vector<float> out;
  // Entries of another type are dropped, which moves later ones up: [1, "x", 3] gives {1, 3}.
  if (auto it = entry_.find(key); it != entry_.end() && it->is_array())
    for (const auto& v : *it)
      if (v.is_number()) out.push_back(v.get<float>());
  return out;
}
std::vector<std::string> LayoutFields::Strings(const std::string& key) const {
  std::vector<std::string> out;
  if (auto it = entry_.find(key); it != entry_.end() && it->is_array())
    for (const auto& v : *it)
      if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}
std::vector<Color> LayoutFields::Colors(const std::string& key) const {
  std::vector<Color> out;
  // Unlike Floats and Strings, this keeps a place for each entry: one that cannot be read becomes
  // white.
  if (auto it = entry_.find(key); it != entry_.end() && it->is_array())
    for (const auto& v : *it) out.push_back(Layouts::ParseColor(v, Color::White()));
  return out;
}

GameObject* LayoutFields::Resolve(const std::string& path) const {
  // "/a/b" starts at the whole build's root (a scene: its root objects by name).
  const bool absolute = !path.empty() && path[0] == '/';
  const std::string rest = absolute ? path.substr(1) : path;
  // The scope is null for entries of a scene root that is no include; their relative paths go on
  // to the scene's roots below.
  if (!absolute && scope_) return FindPath(scope_, rest);
  if (build_.root) return FindPath(build_.root, rest);
  // In a scene the first part picks the root: "A/B/C" finds the root named A, then follows "B/C"
  // from it. Of several roots with one name, the first in the document is taken.
  const size_t slash = rest.find('/');
  const std::string first = rest.substr(0, slash);
  for (GameObject* root : build_.roots)
    if (root->name() == first)
      return slash == std::string::npos ? root : FindPath(root, rest.substr(slash + 1));
  return nullptr;
}

GameObject* LayoutFields::Object(const std::string& key) const {
  auto it = entry_.find(key);
  if (it == entry_.end() || !it->is_string()) return nullptr;
  GameObject* o = Resolve(it->get<std::string>());
  // insert().second is true only for a new key and path, so a reference read repeatedly is logged
  // once per build.
  if (!o && build_.reported.insert(key + "=" + it->get<std::string>()).second)
    EngineLog::Error("layout " + build_.name + ": \"" + it->get<std::string>() + "\" (" + key +
                     ") names nothing");
  return o;
}

std::vector<GameObject*> LayoutFields::Objects(const std::string& key) const {
  std::vector<GameObject*> out;
  for (const auto& path : Strings(key)) {
    GameObject* o = Resolve(path);
    if (!o) EngineLog::Error("layout " + build_.name + ": \"" + path + "\" (" + key + ") names nothing");
    // A path that names nothing keeps its place as a null pointer, so callers must check each
    // element.
    out.push_back(o);
  }
  return out;
}

// --- Layouts ---

void Layouts::RegisterKind(const std::string& type, Kind kind) {
  // The built-in kinds go in first, so a kind registered here under the same name replaces the
  // built-in one instead of being overwritten by it later.
  EnsureBuiltIns();
  Kinds()[type] = std::move(kind);
}

bool Layouts::HasKind(const std::string& type) {
  EnsureBuiltIns();
  return Kinds().count(type) > 0;
}

bool Layouts::Exists(const std::string& name) {
  if (DocumentCache().count(name)) return true;
  // Only looks for the file without reading it, so Instantiate can still fail on a name that
  // exists.
  return Resources::Find("ui/" + name + ".json").has_value();
}

GameObject* Layouts::Instantiate(const std::string& name, GameObject* parent) {
  auto doc = LoadDocument(name);
  if (!doc) {
    EngineLog::Error("no layout named \"" + name + "\"");
    return nullptr;
  }
  return Build(*doc, parent, name);
}

GameObject* Layouts::Build(const Json& document, GameObject* parent, const std::string& name) {
  EnsureBuiltIns();
  // A copy, because Expand rewrites it in place. It must outlive Finish, as the pending entries
  // point into it.
  Json node = document;
  // Fails before any object is created, so there is nothing to undo.
  if (!Expand(node, name, 0)) return nullptr;
  std::vector<PendingComponent> pending;
  std::vector<std::pair<GameObject*, bool>> activation;
  LayoutBuild build;
  build.name = name;
  build.root = CreateTree(node, parent, nullptr, pending, activation, name, nullptr);
  Finish(pending, activation, build);
  return build.root;
}

bool Layouts::BuildScene(Scene& scene, const std::string& name) {
  EnsureBuiltIns();
  std::string why;
  auto doc = LoadDocument(name, &why);
  if (doc && !(doc->contains("objects") && (*doc)["objects"].is_array())) {
    why = "ui/" + name + " holds no \"objects\" list";
    doc.reset();
  }
  if (!doc) {
    EngineLog::Error("the scene layout " + why + "; the scene cannot be built");
    return false;
  }
  // Held for the whole function, since the pending entries of every root point into it until
  // Finish.
  Json objects = (*doc)["objects"];
  std::vector<PendingComponent> pending;
  std::vector<std::pair<GameObject*, bool>> activation;
  LayoutBuild build;
  build.name = name;
  for (auto& node : objects) {
    // A root that cannot be expanded is left out; the others are still built and the result is
    // still true.
    if (!Expand(node, name, 0)) continue;
    // With no scope passed in, the root becomes its own scope. The loop below clears that again,
    // but only for entries that have this very root as scope, so includes further down keep
    // theirs.
    GameObject* root = CreateTree(node, nullptr, &scene, pending, activation, name, nullptr);
    // In a scene a root that is no include of its own resolves from the scene's roots.
    if (!node.value("__scope", false))
      for (auto& p : pending)
        if (p.scope == root) p.scope = nullptr;
    build.roots.push_back(root);
  }
  // Runs once after all roots are made, so that a path in the first root can name an object in the
  // last.
  Finish(pending, activation, build);
  return true;
}

// Takes an array of three or four numbers, "#RRGGBB", "#RRGGBBAA", or a palette name standing for
// one of the two strings. Anything else gives the fallback.
Color Layouts::ParseColor(const Json& value, Color fallback) {
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    for (const auto& v : value)
      if (!v.is_number()) return fallback;
    // The numbers are passed on as they are, without scaling or clamping; a missing fourth means
    // an alpha of 1.
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
            value.size() == 4 ? value[3].get<float>() : 1.0f};
  }
  if (!value.is_string()) return fallback;
  std::string text = value.get<std::string>();
  if (!text.empty() && text[0] != '#') {
    auto& palette = Palette();
    // Read at first need. If loading fails an empty palette is kept, so the file is not tried
    // again for each colour until ClearCache.
    if (!palette) palette = Resources::LoadJson("ui/palette").value_or(Json::object());
    // Looked up once only: a palette entry that names another entry fails the '#' test below.
    if (palette->contains(text) && (*palette)[text].is_string()) text = (*palette)[text].get<std::string>();
  }
  if (text.size() != 7 && text.size() != 9) return fallback;
  if (text[0] != '#') return fallback;
  // Reads two hex digits, or returns -1 if either is not one. The size check above keeps `at` + 1
  // inside the text.
  auto byte = [&](size_t at) -> int {
    int v = 0;
    for (size_t i = at; i < at + 2; ++i) {
      const char c = text[i];
      v *= 16;
      if (c >= '0' && c <= '9')
        v += c - '0';
      else if (c >= 'a' && c <= 'f')
        v += c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        v += c - 'A' + 10;
      else
        return -1;
    }
    return v;
  };
  // "#FF8000" gives 255, 128 and 0, with 255 for the alpha it leaves out.
  int parts[4] = {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 255};
  for (int p : parts)
    if (p < 0) return fallback;
  return Color::FromBytes(static_cast<uint8_t>(parts[0]), static_cast<uint8_t>(parts[1]),
                          static_cast<uint8_t>(parts[2]), static_cast<uint8_t>(parts[3]));
}

// Makes the next build read its files again. Registered kinds stay.
void Layouts::ClearCache() {
  DocumentCache().clear();
  Palette().reset();
}

}  // namespace engine
