/*
 * Turns a fraction from 0 to 1 into a colour by blending linearly between neighbouring keys, which
 * the constructor sorts by time because Evaluate walks them in order.
 */
#include "core/widgets/ColorGradient.h"

#include <algorithm>

#include "engine/Layouts.h"

namespace core {

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
  // The sort is stable, so keys with equal times keep their given order and can form a hard step.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

ColorGradient ColorGradient::FromJson(const nlohmann::ordered_json& json) {
  std::vector<Key> keys;
  if (json.is_array())
    for (const auto& k : json)
      if (k.is_array() && k.size() == 2 && k[0].is_number())
        keys.push_back({k[0].get<float>(), engine::Layouts::ParseColor(k[1], engine::Color::White())});
  return ColorGradient(std::move(keys));
}

engine::Color ColorGradient::Evaluate(float fraction) const {
  if (keys_.empty()) return engine::Color::White();
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  if (fraction <= keys_.front().time) return keys_.front().color;
  for (size_t i = 1; i < keys_.size(); ++i) {
    const Key& b = keys_[i];
    if (fraction > b.time) continue;
    const Key& a = keys_[i - 1];
    const float span = b.time - a.time;
    // Between keys at 0.2 and 0.6, a fraction of 0.3 gives 0.25, a quarter of the way to the later
    // colour.
    const float t = span > 0 ? (fraction - a.time) / span : 1.0f;
    return {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
            a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t};
  }
  return keys_.back().color;
}

}  // namespace core
