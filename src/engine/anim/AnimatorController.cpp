/*
 * Turns a JSON state machine into a shared, read-only AnimatorController. Load answers from a
 * cache by name, and on a miss passes the document to FromJson, which runs a Parser over a fresh
 * controller. The Parser reads parameters before layers and states before transitions, because
 * conditions and transitions are stored as indices found by name among what was read earlier. The
 * first problem ends the parse and its reason travels back up, so a half-filled controller is not
 * returned.
 */
#include "engine/anim/AnimatorController.h"

#include <map>
#include <mutex>

#include "engine/EngineLog.h"
#include "engine/Resources.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

std::optional<AnimatorParameterType> ParameterType(const std::string& s) {
  if (s == "Float") return AnimatorParameterType::Float;
  if (s == "Int") return AnimatorParameterType::Int;
  if (s == "Bool") return AnimatorParameterType::Bool;
  if (s == "Trigger") return AnimatorParameterType::Trigger;
  return std::nullopt;
}

// Names match exactly, letter case included. The table is built on the first call and kept for
// later ones; an unknown name gives nothing, which State turns into an error.
std::optional<AnimatedProperty> Property(const std::string& s) {
  static const std::map<std::string, AnimatedProperty> names = {
      {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
      {"scale", AnimatedProperty::Scale},          {"scale.x", AnimatedProperty::ScaleX},
      {"scale.y", AnimatedProperty::ScaleY},       {"rotation", AnimatedProperty::Rotation},
      {"alpha", AnimatedProperty::Alpha},          {"active", AnimatedProperty::Active}};
  auto it = names.find(s);
  return it == names.end() ? std::nullopt : std::optional(it->second);
}

std::optional<ConditionMode> Mode(const std::string& s) {
  static const std::map<std::string, ConditionMode> names = {
      {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},
      {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
      {"Equals", ConditionMode::Equals},   {"NotEqual", ConditionMode::NotEqual}};
  auto it = names.find(s);
  return it == names.end() ? std::nullopt : std::optional(it->second);
}

// One parse of one document into c. The reading methods return false on a problem and their
// callers pass that straight up; c may be half filled by then, so FromJson drops it.
struct Parser {
  AnimatorController& c;
  std::string error;

  // Returns false so that a check can record its reason and leave in one statement; a reason
  // already recorded is kept.
  bool Fail(const std::string& why) {
    if (error.empty()) error = why;
    return false;
  }

  bool State(const Json& j, AnimatorStateData& s) {
    // contains comes before [] because [] on a const JSON object is undefined when the key is
    // absent.
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return Fail("a state needs a name");
    s.name = j["name"].get<std::string>();
    s.length = j.value("length", 1.0f);
    s.speed = j.value("speed", 1.0f);
    s.loop = j.value("loop", false);
    // The negated comparison refuses NaN as well as 0 and negative lengths.
    if (!(s.length > 0)) return Fail("state " + s.name + " needs a length above 0");
    for (const auto& t : j.value("tracks", Json::array())) {
      AnimationTrack track;
      track.path = t.value("path", "");
      const auto prop = Property(t.value("property", ""));
      if (!prop) return Fail("state " + s.name + ": unknown property " + t.value("property", ""));
      track.property = *prop;
      std::string why;
      auto curve = AnimationCurve::FromJson(t, &why);  // the track's "keys" (and "linear")
      if (!curve) return Fail("state " + s.name + ": " + why);
      track.curve = *curve;
      s.tracks.push_back(std::move(track));
    }
    for (const auto& e : j.value("events", Json::array())) {
      if (!e.is_object() || !e.contains("function") || !e["function"].is_string())
        return Fail("state " + s.name + ": an event needs a function");
      s.events.push_back({e.value("time", 0.0f), e["function"].get<std::string>(), e.value("parameter", "")});
    }
    return true;
  }

  // Reads one layer from j, which is either an entry of "layers" or the whole document.
  bool Layer(const Json& j, AnimatorLayerData& layer) {
    layer.name = j.value("name", "Base Layer");
    const Json states = j.value("states", Json::array());
    if (!states.is_array() || states.empty()) return Fail("layer " + layer.name + " has no states");
    for (const auto& sj : states) {
      AnimatorStateData s;
      if (!State(sj, s)) return false;
      // Tested before the push, so the new state cannot match itself. FindState returns the first
      // match, so a second state of the same name could not be reached by name.
      if (layer.FindState(s.name) >= 0) return Fail("state " + s.name + " appears twice");
      layer.states.push_back(std::move(s));
    }
    // Without the key the default stays 0, the first state; a name that is given must exist.
    if (j.contains("defaultState")) {
      layer.defaultState = layer.FindState(j.value("defaultState", ""));
      if (layer.defaultState < 0) return Fail("layer " + layer.name + ": unknown default state");
    }
    for (const auto& tj : j.value("transitions", Json::array())) {
      AnimatorTransitionData t;
      const std::string from = tj.value("from", "Any"), to = tj.value("to", "");
      // -1 has two sources here: "Any" yields it on purpose, FindState yields it for an unknown
      // name. The check below therefore looks at the text of from as well as the index.
      t.from = from == "Any" ? -1 : layer.FindState(from);
      t.to = layer.FindState(to);
      if ((from != "Any" && t.from < 0) || t.to < 0)
        return Fail("a transition names an unknown state: " + from + " -> " + to);
      // An exitTime that is not a number, such as null, counts as absent, and the transition then
      // needs a condition.
      if (tj.contains("exitTime") && tj["exitTime"].is_number()) t.exitTime = tj["exitTime"].get<float>();
      t.duration = std::max(0.0f, tj.value("duration", 0.0f));
      t.canTransitionToSelf = tj.value("canTransitionToSelf", false);
      for (const auto& cj : tj.value("conditions", Json::array())) {
        TransitionCondition cond;
        cond.parameter = c.FindParameter(cj.value("parameter", ""));
        if (cond.parameter < 0)
          return Fail("a condition names an unknown parameter: " + cj.value("parameter", ""));
        // A condition that gives only its parameter means If, with a threshold of 0.
        const auto mode = Mode(cj.value("mode", "If"));
        if (!mode) return Fail("unknown condition mode " + cj.value("mode", ""));
        cond.mode = *mode;
        cond.threshold = cj.value("threshold", 0.0f);
        t.conditions.push_back(cond);
      }
      if (t.conditions.empty() && !t.exitTime) return Fail("a transition needs a condition or an exit time");
      layer.transitions.push_back(std::move(t));
    }
    // Indexes the transitions by source state. With states Closed (0) and Open (1) and the
    // transitions Closed to Open, Any to Closed, Open to Closed, leaving[0] becomes {0, 1} and
    // leaving[1] becomes {1, 2}. It holds positions in transitions, so changing that list
    // afterwards means filling this again.
    layer.leaving.assign(layer.states.size(), {});
    for (size_t i = 0; i < layer.transitions.size(); ++i) {
      const int from = layer.transitions[i].from;
      for (size_t st = 0; st < layer.states.size(); ++st)
        if (from < 0 || from == static_cast<int>(st)) layer.leaving[st].push_back(static_cast<int>(i));
    }
    return true;
  }

  bool Document(const Json& j) {
    if (!j.is_object()) return Fail("a state machine is a JSON object");
    for (const auto& pj : j.value("parameters", Json::array())) {
      AnimatorParameter p;
      p.name = pj.value("name", "");
      const auto type = ParameterType(pj.value("type", ""));
      if (p.name.empty() || !type) return Fail("a parameter needs a name and a type");
      p.type = *type;
      // Defaults of every type are held as a float: true becomes 1, 3 becomes 3.0, and a string or
      // null becomes 0.
      if (pj.contains("default")) {
        const auto& d = pj["default"];
        p.defaultValue = d.is_boolean()  ? (d.get<bool>() ? 1.0f : 0.0f)
                         : d.is_number() ? d.get<float>()
                                         : 0.0f;
      }
      if (c.FindParameter(p.name) >= 0) return Fail("parameter " + p.name + " appears twice");
      c.parameters.push_back(p);
    }
    if (j.contains("layers")) {
      for (const auto& lj : j["layers"]) {
        AnimatorLayerData layer;
        if (!Layer(lj, layer)) return false;
        c.layers.push_back(std::move(layer));
      }
    } else {
      AnimatorLayerData layer;
      if (!Layer(j, layer)) return false;
      c.layers.push_back(std::move(layer));
    }
    // Catches an empty "layers" list; the branch without that key has added its layer by now.
    if (c.layers.empty()) return Fail("a state machine needs a layer");
    return true;
  }
};
}  // namespace

int AnimatorLayerData::FindState(const std::string& stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

// Conditions keep the index returned here, so the order of parameters must not change once layers
// are read.
int AnimatorController::FindParameter(const std::string& parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

AnimatorControllerPtr AnimatorController::FromJson(const Json& json, const std::string& name,
                                                   std::string* error) {
  auto c = std::make_shared<AnimatorController>();
  c->name = name;
  Parser parser{*c, {}};
  // value() and get() throw when a key holds the wrong type, as in "length": "long", and value()
  // also throws on an element that is not an object. The catch turns these into an ordinary
  // failure.
  try {
    if (!parser.Document(json)) {
      if (error) *error = parser.error;
      return nullptr;
    }
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = std::string("a value has the wrong type: ") + e.what();
    return nullptr;
  }
  return c;
}

AnimatorControllerPtr AnimatorController::Load(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, AnimatorControllerPtr> cache;
  {
    std::lock_guard lock(mutex);
    // A hit may be a null pointer: failures are cached too, so later requests for a missing or
    // invalid name return nothing without reading it again.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
  }
  // The lock is not held while reading and parsing, so a slow load does not hold up other names.
  // Two threads that miss on the same name may both parse it; the later store replaces the earlier
  // one in the cache.
  auto json = Resources::LoadJson(name);
  AnimatorControllerPtr c;
  if (json) {
    std::string error;
    c = FromJson(*json, name, &error);
    if (!c) EngineLog::Error("state machine " + name + " is not valid: " + error);
  }
  std::lock_guard lock(mutex);
  cache[name] = c;
  return c;
}

}  // namespace engine
