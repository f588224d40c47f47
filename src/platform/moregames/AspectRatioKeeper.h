#pragma once
// Keeps a picture's rectangle at the picture's width over height: the largest such rectangle
// that fits inside the parent's, centred on it. A ratio of 0 or less leaves the rectangle alone.
#include "engine/Component.h"

namespace engine {
class LayoutFields;
}

namespace VornakMoreGames {

class AspectRatioKeeper : public engine::Component {
 public:
  float aspectRatio() const { return aspectRatio_; }
  void SetAspectRatio(float ratio);
  // The ratio of a picture of that size, in floating point (0 for a height of 0).
  static float RatioOf(int width, int height);
  void Apply();
  void Configure(const engine::LayoutFields& fields);

 protected:
  void OnEnable() override { Apply(); }

 private:
  float aspectRatio_ = 0;
};

}  // namespace VornakMoreGames
