#pragma once
// An animation state machine as data, shared by every animator that plays it. Loaded from JSON
// under assets/animators/ (a name like "animators/Panel"):
//
//   {"parameters": [{"name": "Open", "type": "Bool", "default": false},
//                   {"name": "appear", "type": "Trigger"}],        types: Float, Int, Bool, Trigger
//    "layers": [{"name": "Base", "defaultState": "Closed",
//      "states": [{"name": "Closed", "length": 0.25, "loop": false, "speed": 1,
//                  "tracks": [{"path": "Root", "property": "scale", "keys": [[0, 1], [0.25, 0]]}],
//                  "events": [{"time": 0.25, "function": "OnClosed", "parameter": "x"}]}],
//      "transitions": [{"from": "Closed", "to": "Open", "duration": 0.1, "exitTime": 0.9,
//                       "conditions": [{"parameter": "Open", "mode": "If"}]}]}]}
//
// A document without "layers" is one layer. Times are seconds of the state's own clock; a
// state's length defaults to 1. "exitTime" (normalised) makes a transition wait for that point of
// its source state. "from": "Any" leaves any state. Condition modes: If, IfNot (bools and
// triggers), Greater, Less (floats and ints), Equals, NotEqual (ints). Track properties:
// "position.x", "position.y", "scale", "scale.x", "scale.y", "rotation", "alpha", "active"; the
// path names a descendant of the animated object ("" for the object itself); "keys" (and
// "linear") as in AnimationCurve.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class AnimatedProperty {
  PositionX = 0,
  PositionY = 1,
  Scale = 2,
  ScaleX = 3,
  ScaleY = 4,
  Rotation = 5,
  Alpha = 6,
  Active = 7
};

struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::Alpha;
  AnimationCurve curve;
};

struct AnimationEventData {
  float time = 0;  // seconds into the state
  std::string function;
  std::string parameter;
};

struct AnimatorStateData {
  std::string name;
  float length = 1;
  float speed = 1;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEventData> events;
};

enum class ConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct TransitionCondition {
  int parameter = -1;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransitionData {
  int from = -1;  // a state index; -1 for any state
  int to = 0;
  std::vector<TransitionCondition> conditions;
  std::optional<float> exitTime;  // normalised
  float duration = 0;             // seconds
  bool canTransitionToSelf = false;
};

struct AnimatorLayerData {
  std::string name;
  int defaultState = 0;
  std::vector<AnimatorStateData> states;
  std::vector<AnimatorTransitionData> transitions;
  // Per state, the transitions that may leave it (its own and those from any state), in their
  // order: a frame looks at those only. Filled when the document is read; a layer built by hand
  // without it is looked through whole.
  std::vector<std::vector<int>> leaving;

  int FindState(const std::string& name) const;
};

class AnimatorController;
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayerData> layers;

  int FindParameter(const std::string& name) const;

  // Nothing (with the reason in `error`) when the document is not a usable state machine.
  static AnimatorControllerPtr FromJson(const nlohmann::ordered_json& json, const std::string& name,
                                        std::string* error = nullptr);
  // A packaged state machine by resource name, cached; nothing when missing or invalid (logged).
  static AnimatorControllerPtr Load(const std::string& name);
};

}  // namespace engine
