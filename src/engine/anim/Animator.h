#pragma once
// Plays an animation state machine (AnimatorController) on an object, late in each frame (after
// the updates and resumed tasks, so parameters set there act in the same frame):
// - bool, float, int and trigger parameters drive the transitions; a trigger stays set until a
//   transition uses it;
// - each layer has a current state whose normalised time runs from 0 at its start past 1 at its
//   end (a state that does not loop holds its last pose beyond 1);
// - a transition cross-fades the tracks of two states over its duration; while it runs the
//   current state is still the old one and IsInTransition is true;
// - events of a state call code when its clock passes them, once per pass (again each loop):
//   onAnimationEvent, and a message of the event's function name to the object's components.
// Asking for a state or parameter the machine lacks logs once per name and does nothing.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

class GameObject;

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;
  float length = 0;
  bool loop = false;
  bool valid = false;  // false when there is no such state (no machine, no transition)
  bool IsName(const std::string& n) const { return valid && name == n; }
};

class Animator : public Component {
 public:
  enum class UpdateMode { Normal = 0, UnscaledTime = 2 };

  Animator() = default;
  // With a packaged state machine by resource name.
  explicit Animator(const std::string& controllerName);

  UpdateMode updateMode = UpdateMode::Normal;
  float speed = 1;
  Event<const std::string&, const std::string&> onAnimationEvent;  // function, parameter

  void SetController(AnimatorControllerPtr controller);
  bool LoadController(const std::string& name);
  const AnimatorControllerPtr& controller() const { return controller_; }
  bool hasController() const { return static_cast<bool>(controller_); }

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name);
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name);
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  // Jumps to a state at once, at a point of it (0: its start); no transition.
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
  // Cross-fades to a state over a share of the current state's length, or over seconds.
  void CrossFade(const std::string& state, float normalizedDuration, int layer = 0,
                 float normalizedOffset = 0);
  void CrossFadeInFixedTime(const std::string& state, float seconds, int layer = 0,
                            float normalizedOffset = 0);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  bool HasState(int layer, const std::string& state) const;
  int layerCount() const;

  // Back to the defaults: parameters reset, every layer in its default state.
  void Rebind();
  // Advances by `seconds` (the frame does this by itself; tests may call it directly).
  void Advance(float seconds);

 protected:
  void LateUpdate() override;

 private:
  struct LayerState {
    int current = -1;
    float time = 0;     // seconds into the current state
    bool fresh = true;  // its events at time 0 are still due
    int next = -1;
    float nextTime = 0;
    bool nextFresh = true;
    float elapsed = 0, duration = 0;
  };
  struct TrackTarget {
    std::string path;
    Ref<GameObject> object;
    // What its tracks write to, as of GameObject::shapeChanges() `boundAt` (see Bind).
    const GameObject* bound = nullptr;
    uint64_t boundAt = 0;
    class RectTransform* rect = nullptr;
    Component* alpha = nullptr;
    uint8_t alphaKind = 0;
  };

  bool Warn(const std::string& what);  // logs once per text; always false
  int Parameter(const std::string& name, AnimatorParameterType type);
  void EnsureStarted();
  bool ConditionsHold(const AnimatorTransitionData& t) const;
  void StartTransition(LayerState& layer, int to, float duration, float offsetSeconds);
  // Fires the events between two clock readings of a state; false when the animator went away.
  bool FireEvents(const AnimatorStateData& state, float from, float to, bool includeStart);
  void ApplyTracks(const AnimatorLayerData& layerData, const LayerState& layer);
  TrackTarget* Target(const std::string& path);  // none when the object is not there
  void Bind(TrackTarget& target);
  void Write(TrackTarget& target, AnimatedProperty property, float value);

  AnimatorControllerPtr controller_;
  std::vector<float> values_;
  std::vector<LayerState> layers_;
  std::vector<TrackTarget> targets_;
  std::set<std::string> warned_;
};

// Waits, a frame at a time, while the normalised time of the current state on the layer is
// above 1, then until it is above 1 again: the end of the state that a close or open just
// started. Ends at once when there is no running state machine (none, gone, switched off).
Task WaitForStateEnd(Ref<Animator> animator, int layer = 0);

}  // namespace engine
