/*
 * Runs a layered state machine and writes the blended curves of its states into transforms, alpha
 * and active flags. LateUpdate calls Advance, which for each layer picks a transition, steps the
 * current state and the one fading in, fires the events passed and applies the tracks. The
 * parameter setters only change values_, which the next Advance tests. values_ and layers_ run
 * parallel to the controller's parameters and layers, so setting a controller rebuilds them.
 * Events and active tracks can run outside code, which is why the animator and its controller are
 * checked between steps.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Shapes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Animator::Animator(const std::string& controllerName) {
  LoadController(controllerName);
}

// Logs each distinct text once per animator, so a mistake repeated every frame does not flood the
// log. The result is a constant false.
bool Animator::Warn(const std::string& what) {
  if (warned_.insert(what).second)
    EngineLog::Warning("animator " + name() + " (" +
                       (controller_ ? controller_->name : std::string("no state machine")) + "): " + what);
  return false;
}

// Starts afresh: parameters take their defaults, layers their default states, and cached targets
// are dropped so that paths are looked up again. With a null controller the lists stay empty and
// Advance does nothing.
void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  values_.clear();
  layers_.clear();
  targets_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
  layers_.resize(controller_->layers.size());
  for (size_t i = 0; i < layers_.size(); ++i) layers_[i].current = controller_->layers[i].defaultState;
}

bool Animator::LoadController(const std::string& name) {
  auto c = AnimatorController::Load(name);
  if (!c) Warn("state machine " + name + " could not be loaded");
  SetController(c);
  return static_cast<bool>(c);
}

void Animator::Rebind() {
  SetController(controller_);
}

// Gives the index into values_, or -1 with a warning. Types are matched loosely: Bool and Trigger
// pass for each other, as do Int and Float, since all four are kept as floats.
int Animator::Parameter(const std::string& name, AnimatorParameterType type) {
  if (!controller_) return Warn("parameter " + name + " asked for without a state machine"), -1;
  const int i = controller_->FindParameter(name);
  if (i < 0) return Warn("no parameter " + name), -1;
  const auto actual = controller_->parameters[i].type;
  const bool boolish = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  const bool actualBoolish =
      actual == AnimatorParameterType::Bool || actual == AnimatorParameterType::Trigger;
  if (boolish != actualBoolish) return Warn("parameter " + name + " has another type"), -1;
  return i;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) {
  const int i = Parameter(name, AnimatorParameterType::Bool);
  return i >= 0 && values_[i] != 0;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0) values_[i] = value;
}
float Animator::GetFloat(const std::string& name) {
  const int i = Parameter(name, AnimatorParameterType::Float);
  return i >= 0 ? values_[i] : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (int i = Parameter(name, AnimatorParameterType::Int); i >= 0) values_[i] = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) {
  const int i = Parameter(name, AnimatorParameterType::Int);
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
void Animator::SetTrigger(const std::string& name) {
  // Stays set until a transition that tests it is taken, ResetTrigger clears it or the controller
  // is set again.
  if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0;
}

int Animator::layerCount() const {
  return controller_ ? static_cast<int>(controller_->layers.size()) : 0;
}

bool Animator::HasState(int layer, const std::string& state) const {
  return controller_ && layer >= 0 && layer < layerCount() &&
         controller_->layers[layer].FindState(state) >= 0;
}

// A layer blends two states at most, so a request during a fade from A to B first makes B the
// source, at the time B has reached. Without a duration the switch is immediate, and fresh lets
// events at the starting offset fire in the step that follows.
void Animator::StartTransition(LayerState& L, int to, float duration, float offsetSeconds) {
  if (L.next >= 0) {  // a running transition finishes at once
    L.current = L.next;
    L.time = L.nextTime;
    L.next = -1;
  }
  if (duration <= 0) {
    L.current = to;
    L.time = offsetSeconds;
    L.fresh = true;
    return;
  }
  L.next = to;
  L.nextTime = offsetSeconds;
  L.nextFresh = true;
  L.elapsed = 0;
  L.duration = duration;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  if (!controller_ || layer < 0 || layer >= layerCount())
    return void(Warn("cannot play " + state + ": no such layer"));
  const int i = controller_->layers[layer].FindState(state);
  if (i < 0) return void(Warn("no state " + state));
  LayerState& L = layers_[layer];
  L.next = -1;
  L.current = i;
  // normalizedTime counts in lengths of the state: 0.5 in a 2 second state starts at 1 second.
  L.time = normalizedTime * controller_->layers[layer].states[i].length;
  L.fresh = true;
}

void Animator::CrossFade(const std::string& state, float normalizedDuration, int layer,
                         float normalizedOffset) {
  if (!controller_ || layer < 0 || layer >= layerCount())
    return void(Warn("cannot fade to " + state + ": no such layer"));
  const auto& layerData = controller_->layers[layer];
  const int i = layerData.FindState(state);
  if (i < 0) return void(Warn("no state " + state));
  const LayerState& L = layers_[layer];
  // The duration is a fraction of the source's length: 0.25 from a 2 second state gives half a
  // second. During a fade the incoming state counts as the source, since StartTransition finishes
  // that fade first.
  const float sourceLength = layerData.states[L.next >= 0 ? L.next : L.current].length;
  StartTransition(layers_[layer], i, normalizedDuration * sourceLength,
                  normalizedOffset * layerData.states[i].length);
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds, int layer,
                                    float normalizedOffset) {
  if (!controller_ || layer < 0 || layer >= layerCount())
    return void(Warn("cannot fade to " + state + ": no such layer"));
  const auto& layerData = controller_->layers[layer];
  const int i = layerData.FindState(state);
  if (i < 0) return void(Warn("no state " + state));
  StartTransition(layers_[layer], i, seconds, normalizedOffset * layerData.states[i].length);
}

namespace {
AnimatorStateInfo Info(const AnimatorStateData& s, float time) {
  // Time is not wrapped, so 3 seconds into a looping 2 second state reads 1.5; the whole part
  // counts finished cycles.
  return {s.name, time / s.length, s.length, s.loop, true};
}
}  // namespace

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return {};
  const LayerState& L = layers_[layer];
  return Info(controller_->layers[layer].states[L.current], L.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (!controller_ || layer < 0 || layer >= layerCount() || layers_[layer].next < 0) return {};
  const LayerState& L = layers_[layer];
  return Info(controller_->layers[layer].states[L.next], L.nextTime);
}

bool Animator::IsInTransition(int layer) const {
  return controller_ && layer >= 0 && layer < layerCount() && layers_[layer].next >= 0;
}

bool Animator::ConditionsHold(const AnimatorTransitionData& t) const {
  for (const auto& c : t.conditions) {
    const float v = values_[c.parameter];
    switch (c.mode) {
      case ConditionMode::If:
        if (v == 0) return false;
        break;
      case ConditionMode::IfNot:
        if (v != 0) return false;
        break;
      case ConditionMode::Greater:
        if (!(v > c.threshold)) return false;
        break;
      case ConditionMode::Less:
        if (!(v < c.threshold)) return false;
        break;
      case ConditionMode::Equals:
        // Both sides are cut to whole numbers, so a Float parameter of 2.9 equals a threshold of
        // 2.
        if (static_cast<int>(v) != static_cast<int>(c.threshold)) return false;
        break;
      case ConditionMode::NotEqual:
        if (static_cast<int>(v) == static_cast<int>(c.threshold)) return false;
        break;
    }
  }
  return true;
}

// Fires events with times in (from, to], so steps laid end to end do not fire one twice;
// includeStart adds `from` itself for a state just entered. Backward steps fire nothing. On false
// the animator is gone and the caller must touch no member.
bool Animator::FireEvents(const AnimatorStateData& state, float from, float to, bool includeStart) {
  if (state.events.empty() || to < from) return true;
  Ref<Animator> self;  // taken at the first event that passes: what it calls may destroy this
  const float len = state.length;
  const int firstCycle = state.loop ? static_cast<int>(std::floor(from / len)) : 0;
  // A step from 0.9 to 1.1 in a 1 second loop visits cycles 0 and 1, so an event at 0 fires at
  // time 1. At most nine cycles are visited, which bounds the work of a very long step.
  const int lastCycle = state.loop ? std::min(firstCycle + 8, static_cast<int>(std::floor(to / len))) : 0;
  for (int k = firstCycle; k <= lastCycle; ++k) {
    for (const auto& e : state.events) {
      if (!state.loop && e.time > len) continue;
      const float at = k * len + e.time;
      const bool passed = (at > from || (includeStart && at >= from)) && at <= to;
      if (!passed) continue;
      if (!self) self = Ref<Animator>(this);
      onAnimationEvent.Raise(e.function, e.parameter);
      if (!self) return false;
      gameObject()->SendMessage(e.function, std::any(e.parameter));
      if (!self) return false;
    }
  }
  return true;
}

// Caches the object of a track path; an empty path is the animator's own object. One not found, or
// destroyed since, is looked up again at each call, so an object created later is picked up. The
// pointer returned holds only until targets_ grows or is cleared.
Animator::TrackTarget* Animator::Target(const std::string& path) {
  for (auto& t : targets_)
    if (t.path == path) {
      if (!t.object) t.object = path.empty() ? Ref<GameObject>(gameObject()) : gameObject()->FindChild(path);
      return t.object ? &t : nullptr;
    }
  targets_.push_back({path, path.empty() ? Ref<GameObject>(gameObject()) : gameObject()->FindChild(path)});
  return targets_.back().object ? &targets_.back() : nullptr;
}

namespace {
// What an alpha track writes to: the first of these an object has.
enum class AlphaKind : uint8_t { None, Group, Graphic, Sprite, Shape, Text, Other };
}  // namespace

// The components a target's tracks write to, looked up again only when the tree's shape changed
// (GameObject::shapeChanges): the lookups every frame were most of an animator's cost.
void Animator::Bind(TrackTarget& t) {
  if (t.boundAt == GameObject::shapeChanges() && t.bound == t.object.get()) return;
  GameObject* o = t.object.get();
  t.bound = o;
  t.boundAt = GameObject::shapeChanges();
  t.rect = o->GetComponent<RectTransform>();
  t.alphaKind = 0;
  t.alpha = nullptr;
  // The order decides when an object has several of these: a CanvasGroup wins over a Graphic, and
  // the general Renderable comes last. alphaKind must name the type alpha points to, since Write
  // casts by it.
  if (auto* g = o->GetComponent<CanvasGroup>())
    t.alpha = g, t.alphaKind = static_cast<uint8_t>(AlphaKind::Group);
  else if (auto* gr = o->GetComponent<Graphic>())
    t.alpha = gr, t.alphaKind = static_cast<uint8_t>(AlphaKind::Graphic);
  else if (auto* sp = o->GetComponent<SpriteRenderer>())
    t.alpha = sp, t.alphaKind = static_cast<uint8_t>(AlphaKind::Sprite);
  else if (auto* sh = o->GetComponent<ShapeRenderer>())
    t.alpha = sh, t.alphaKind = static_cast<uint8_t>(AlphaKind::Shape);
  else if (auto* tx = o->GetComponent<TextRenderer>())
    t.alpha = tx, t.alphaKind = static_cast<uint8_t>(AlphaKind::Text);
  else if (auto* r = o->GetComponent<Renderable>())
    t.alpha = r, t.alphaKind = static_cast<uint8_t>(AlphaKind::Other);
}

void Animator::Write(TrackTarget& target, AnimatedProperty p, float v) {
  GameObject* o = target.object.get();
  if (p != AnimatedProperty::Active) Bind(target);
  Transform& t = o->transform();
  switch (p) {
    case AnimatedProperty::PositionX:
    case AnimatedProperty::PositionY: {
      // One coordinate is replaced and the other kept, so x and y can be separate tracks. With a
      // RectTransform the anchored position is moved instead of the local one.
      if (auto* rt = target.rect) {
        Vector2 a = rt->anchoredPosition();
        (p == AnimatedProperty::PositionX ? a.x : a.y) = v;
        rt->SetAnchoredPosition(a);
      } else {
        Vector2 a = t.localPosition();
        (p == AnimatedProperty::PositionX ? a.x : a.y) = v;
        t.SetLocalPosition(a);
      }
      break;
    }
    case AnimatedProperty::Scale:
      t.SetLocalScale({v, v});
      break;
    case AnimatedProperty::ScaleX:
      t.SetLocalScale({v, t.localScale().y});
      break;
    case AnimatedProperty::ScaleY:
      t.SetLocalScale({t.localScale().x, v});
      break;
    case AnimatedProperty::Rotation:
      t.SetLocalRotation(v);
      break;
    case AnimatedProperty::Active:
      // A blended value switches halfway: fading from 1 to 0, the object goes off once the weight
      // passes 0.5. SetActive may run components' code, so target is not used after it.
      o->SetActive(v >= 0.5f);
      break;
    case AnimatedProperty::Alpha:
      switch (static_cast<AlphaKind>(target.alphaKind)) {
        case AlphaKind::Group:
          static_cast<CanvasGroup*>(target.alpha)->alpha = v;
          break;
        case AlphaKind::Graphic:
          static_cast<Graphic*>(target.alpha)->color.a = v;
          break;
        case AlphaKind::Sprite:
          static_cast<SpriteRenderer*>(target.alpha)->color.a = v;
          break;
        case AlphaKind::Shape:
          static_cast<ShapeRenderer*>(target.alpha)->color.a = v;
          break;
        case AlphaKind::Text:
          static_cast<TextRenderer*>(target.alpha)->color.a = v;
          break;
        case AlphaKind::Other:
          static_cast<Renderable*>(target.alpha)->SetAnimatedAlpha(v);
          break;
        case AlphaKind::None:
          break;
      }
      break;
  }
}

namespace {
// Whether stepping the state can run code of others: its events, and switching objects on or off
// (their components' OnEnable and OnDisable), which may destroy the animator or swap its machine.
// Only then is the animator (and its machine) held while it steps: the hold is a shared count,
// dear enough to show in every frame of the run.
bool CallsOut(const AnimatorStateData& s) {
  if (!s.events.empty()) return true;
  return std::any_of(s.tracks.begin(), s.tracks.end(),
                     [](const AnimationTrack& t) { return t.property == AnimatedProperty::Active; });
}

// Maps a state's running time into its clip. Loops wrap, also backwards: -0.25 in a 1 second loop
// gives 0.75. Other states clamp, so a finished one keeps its last pose.
float ClipTime(const AnimatorStateData& s, float time) {
  if (s.loop) {
    const float t = std::fmod(time, s.length);
    return t < 0 ? t + s.length : t;
  }
  return std::clamp(time, 0.0f, s.length);
}
}  // namespace

// Writes one layer's pose. A property animated by both states of a fade is blended; one animated
// by a single state is written at full value from the fade's first frame. Layers are applied in
// order, so a later one overwrites the same property.
void Animator::ApplyTracks(const AnimatorLayerData& layerData, const LayerState& L) {
  const AnimatorStateData& cur = layerData.states[L.current];
  const AnimatorStateData* nxt = L.next >= 0 ? &layerData.states[L.next] : nullptr;
  if (cur.tracks.empty() && (!nxt || nxt->tracks.empty())) return;
  // A fade 0.1 seconds into 0.4 has weight 0.25, so values 2 and 6 blend to 3.
  const float w = nxt && L.duration > 0 ? std::clamp(L.elapsed / L.duration, 0.0f, 1.0f) : 0.0f;
  const bool guarded = CallsOut(cur) || (nxt && CallsOut(*nxt));
  Ref<Animator> self;
  if (guarded) self = Ref<Animator>(this);
  for (const auto& track : cur.tracks) {
    float v = track.curve.Evaluate(ClipTime(cur, L.time));
    if (nxt)
      for (const auto& other : nxt->tracks)
        if (other.path == track.path && other.property == track.property)
          v += (other.curve.Evaluate(ClipTime(*nxt, L.nextTime)) - v) * w;
    if (TrackTarget* target = Target(track.path)) Write(*target, track.property, v);
    // Switching an object may have destroyed the animator, and the next track would need its
    // targets_.
    if (guarded && !self) return;
  }
  if (!nxt) return;
  for (const auto& track : nxt->tracks) {
    // Shared properties were blended and written above; a second write would replace the blend.
    const bool shared = std::any_of(cur.tracks.begin(), cur.tracks.end(), [&](const AnimationTrack& t) {
      return t.path == track.path && t.property == track.property;
    });
    if (shared) continue;
    if (TrackTarget* target = Target(track.path))
      Write(*target, track.property, track.curve.Evaluate(ClipTime(*nxt, L.nextTime)));
    if (guarded && !self) return;
  }
}

void Animator::Advance(float dt) {
  if (!controller_) return;
  // Events and switching objects may swap the machine: it is held from the first layer whose
  // states can call out (see CallsOut), so the states stepped stay alive.
  const AnimatorController* ctrl = controller_.get();
  AnimatorControllerPtr held;
  for (size_t li = 0; li < ctrl->layers.size(); ++li) {
    const AnimatorLayerData& layerData = ctrl->layers[li];
    if (layers_[li].next < 0) {
      const int current = layers_[li].current;
      // leaving lists, per state, the indices of the transitions to test there. It is used only
      // when it has an entry for every state; otherwise all transitions are scanned.
      const bool indexed = layerData.leaving.size() == layerData.states.size() && current >= 0 &&
                           static_cast<size_t>(current) < layerData.leaving.size();
      const size_t count = indexed ? layerData.leaving[current].size() : layerData.transitions.size();
      // The first transition that passes is taken, so their order is their priority. None is
      // tested during a fade.
      for (size_t k = 0; k < count; ++k) {
        const auto& t = layerData.transitions[indexed ? layerData.leaving[current][k] : k];
        const LayerState& L = layers_[li];
        if (t.from >= 0 && t.from != L.current) continue;
        // A negative `from` applies in every state, but leads back to the current one only with
        // canTransitionToSelf.
        if (t.from < 0 && t.to == L.current && !t.canTransitionToSelf) continue;
        // Measured in lengths and not wrapped: in a loop, an exit time of 0.75 is met late in the
        // first cycle and stays met in later ones.
        if (t.exitTime && L.time / layerData.states[L.current].length < *t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        // Only the transition taken uses up its triggers. Layers share values_, so a trigger spent
        // here is no longer set for the layers after this one.
        for (const auto& c : t.conditions)
          if (ctrl->parameters[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter] = 0;
        StartTransition(layers_[li], t.to, t.duration, 0);
        break;
      }
    }
    if (!held) {
      const LayerState& L = layers_[li];
      if (CallsOut(layerData.states[L.current]) || (L.next >= 0 && CallsOut(layerData.states[L.next])))
        held = controller_;
    }
    {
      LayerState& L = layers_[li];
      const AnimatorStateData& cur = layerData.states[L.current];
      const float from = L.time;
      L.time += dt * speed * cur.speed;
      // Cleared before the events run, so that a handler calling Play can set it again.
      const bool fresh = std::exchange(L.fresh, false);
      // The order matters: controller_ may be read only if the animator survived. After a swap,
      // layers_ belongs to another machine and li need not fit it.
      if (!FireEvents(cur, from, L.time, fresh) || controller_.get() != ctrl) return;
    }
    if (layers_[li].next >= 0) {
      LayerState& L = layers_[li];
      const AnimatorStateData& nxt = layerData.states[L.next];
      const float from = L.nextTime;
      L.nextTime += dt * speed * nxt.speed;
      const bool fresh = std::exchange(L.nextFresh, false);
      if (!FireEvents(nxt, from, L.nextTime, fresh) || controller_.get() != ctrl) return;
      // Fetched again because a handler may have rebuilt layers_ with Rebind or dropped the fade
      // with Play, hence also the new test of next.
      LayerState& M = layers_[li];
      // Fades run on dt alone; the speeds of the animator and its states do not shorten them.
      M.elapsed += dt;
      if (M.next >= 0 && M.elapsed >= M.duration) {
        M.current = M.next;
        M.time = M.nextTime;
        M.next = -1;
      }
    }
    ApplyTracks(layerData, layers_[li]);
    if (controller_.get() != ctrl) return;
  }
}

void Animator::LateUpdate() {
  // At a time scale of 0 the scaled mode still calls Advance, with 0, so transitions are tested
  // and tracks written while no state moves on.
  Advance(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Ends once the current state has played past its length, or when the animator is destroyed,
// disabled or has no valid state. The first loop waits while a state is already past its end, so a
// caller that has just set a trigger waits for the next state. A looping state counts as ended
// after its first cycle.
Task WaitForStateEnd(Ref<Animator> animator, int layer) {
  auto running = [&] {
    return animator && animator->isActiveAndEnabled() && animator->GetCurrentAnimatorStateInfo(layer).valid;
  };
  while (running() && animator->GetCurrentAnimatorStateInfo(layer).normalizedTime > 1) co_await Frames(1);
  while (running() && animator->GetCurrentAnimatorStateInfo(layer).normalizedTime <= 1) co_await Frames(1);
}

}  // namespace engine
