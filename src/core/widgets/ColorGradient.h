#pragma once
// A colour over a fraction from 0 to 1: keys of (time, colour), straight lines between them,
// fractions outside 0 to 1 clamped. Layouts write it as [[0, "#FFFFFF00"], [0.1, "#FFFFFF"], ...].
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Math.h"

namespace core {

class ColorGradient {
 public:
  struct Key {
    float time = 0;
    engine::Color color;
  };
  ColorGradient() = default;
  explicit ColorGradient(std::vector<Key> keys);
  static ColorGradient Constant(engine::Color c) { return ColorGradient({{0, c}}); }
  static ColorGradient FromJson(const nlohmann::ordered_json& json);

  engine::Color Evaluate(float fraction) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;  // by time
};

}  // namespace core
