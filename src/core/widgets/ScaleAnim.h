#pragma once
// A pulse in scale between min and max, a step of `speed` per physics step, starting to shrink
// from max.
//
// Layout entry: "min", "max", "speed" [x, y].
#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Math.h"

namespace core {

class ScaleAnim : public engine::Component {
 public:
  float min = 0.9f;
  float max = 1.1f;
  engine::Vector2 speed{0.005f, 0.005f};
  engine::Vector2 scale{1, 1};
  int dir = -1;

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;
  void FixedUpdate() override;
};

// The versions of the stored formats.
struct Version {
  static constexpr const char* SaveDataVersion = "1";
  static constexpr const char* SerializedLevelDataVersion = "1";
};

}  // namespace core
