/*
 * Evaluates keyed float curves by cubic Hermite interpolation and builds them from code or JSON.
 * Curves with keys pass through the sorting constructor, because Evaluate finds its segment by
 * binary search. FromJson works out missing slopes before it hands the keys over, and bad data
 * gives an empty optional, not a partial curve.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

#include "engine/EngineLog.h"
#include "engine/Resources.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep the order given. Inside a curve such a group makes a step
  // from its first key's value to its last one's.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  // With both inner slopes equal to that of the line through the keys, the cubic becomes that
  // line. The outer slopes are 0 because Evaluate holds the ends flat without reading them.
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float value) {
  return AnimationCurve({{0, value, 0, 0}});
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // For a t that is a number, the checks above leave it strictly between the first and last times,
  // so the key found is neither the first nor the end, and it - 1 is valid.
  const auto it =
      std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& k1 = *it;
  const Keyframe& k0 = *(it - 1);
  const float dt = k1.time - k0.time;
  if (dt <= 0) return k1.value;
  const float s = (t - k0.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  // Slopes are per unit of time while s runs from 0 to 1, hence the scaling by dt. Halfway between
  // values 0 and 10 with flat slopes, both value weights are 0.5 and the result is 5.
  const float m0 = k0.outTangent * dt, m1 = k1.inTangent * dt;
  return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 + (s3 - s2) * m1 +
         (-2 * s3 + 3 * s2) * k1.value;
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::ordered_json& json,
                                                       std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<AnimationCurve> {
    if (error) *error = why;
    return std::nullopt;
  };
  const nlohmann::ordered_json* list = &json;
  bool linear = false;
  if (json.is_object()) {
    if (!json.contains("keys")) return fail("a curve needs \"keys\"");
    list = &json["keys"];
    linear = json.value("linear", false);
  }
  if (!list->is_array() || list->empty()) return fail("a curve needs at least one key");
  struct Raw {
    Keyframe key;
    bool slopes;
  };
  std::vector<Raw> raw;
  for (const auto& k : *list) {
    Raw r{{}, false};
    if (k.is_array() && (k.size() == 2 || k.size() == 4) &&
        std::all_of(k.begin(), k.end(), [](const auto& v) { return v.is_number(); })) {
      r.key.time = k[0].get<float>();
      r.key.value = k[1].get<float>();
      if (k.size() == 4) {
        r.key.inTangent = k[2].get<float>();
        r.key.outTangent = k[3].get<float>();
        r.slopes = true;
      }
    } else if (k.is_object() && k.contains("time") && k["time"].is_number() && k.contains("value") &&
               k["value"].is_number()) {
      r.key.time = k["time"].get<float>();
      r.key.value = k["value"].get<float>();
      // One given slope is enough to switch off the computed ones; the other then counts as 0.
      if (k.contains("inTangent") || k.contains("outTangent")) {
        r.key.inTangent = k.value("inTangent", 0.0f);
        r.key.outTangent = k.value("outTangent", 0.0f);
        r.slopes = true;
      }
    } else {
      return fail("a key is [time, value], [time, value, inSlope, outSlope] or {\"time\", \"value\", ...}");
    }
    raw.push_back(r);
  }
  // Sorted before the slopes are computed, because they come from neighbours in time, not in the
  // list's order.
  std::stable_sort(raw.begin(), raw.end(),
                   [](const Raw& a, const Raw& b) { return a.key.time < b.key.time; });
  std::vector<Keyframe> keys;
  for (size_t i = 0; i < raw.size(); ++i) {
    Keyframe k = raw[i].key;
    if (!raw[i].slopes) {
      auto slope = [&](size_t a, size_t b) {
        const float dt = raw[b].key.time - raw[a].key.time;
        return dt > 0 ? (raw[b].key.value - raw[a].key.value) / dt : 0.0f;
      };
      const bool first = i == 0, last = i + 1 == raw.size();
      if (linear) {
        k.inTangent = first ? 0 : slope(i - 1, i);
        k.outTangent = last ? 0 : slope(i, i + 1);
      } else {
        // For keys (0, 0), (1, 2), (3, 2) the slopes are 2, 2/3 and 0: the ends use their only
        // segment, the middle the line from the key before to the key after.
        const float s = raw.size() < 2 ? 0
                        : first        ? slope(0, 1)
                        : last         ? slope(i - 1, i)
                                       : slope(i - 1, i + 1);
        k.inTangent = k.outTangent = s;
      }
    }
    keys.push_back(k);
  }
  return AnimationCurve(std::move(keys));
}

std::optional<AnimationCurve> AnimationCurve::Load(const std::string& name) {
  auto json = Resources::LoadJson(name);
  if (!json) return std::nullopt;
  std::string error;
  auto curve = FromJson(*json, &error);
  if (!curve) EngineLog::Error("curve " + name + " is not valid: " + error);
  return curve;
}

std::optional<AnimationCurve> AnimationCurve::LoadIfPresent(const std::string& name) {
  if (!Resources::Find(name)) return std::nullopt;
  return Load(name);
}

}  // namespace engine
