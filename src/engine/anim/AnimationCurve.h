#pragma once
// A float curve over time: keys with a value and in/out slopes, cubic (Hermite) between keys,
// held flat before the first key and after the last. Curves are data: "{"keys": [[t, v], [t, v,
// inSlope, outSlope], {"time", "value", "inTangent", "outTangent"}, ...]}" under assets/. A key
// without slopes takes the slope of the straight line through its neighbours, so a list of
// plain points draws a smooth line through them; "linear": true joins them with straight lines.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float value);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  float duration() const { return keys_.empty() ? 0 : keys_.back().time - keys_.front().time; }

  // Nothing (with the reason in `error`) when the JSON is not a curve.
  static std::optional<AnimationCurve> FromJson(const nlohmann::ordered_json& json,
                                                std::string* error = nullptr);
  // A packaged curve by resource name; nothing when missing or malformed (logged).
  static std::optional<AnimationCurve> Load(const std::string& name);
  // The same for a resource a caller can do without: its absence is not reported.
  static std::optional<AnimationCurve> LoadIfPresent(const std::string& name);

 private:
  std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace engine
