#pragma once
// The results screen's points bar: "current/total", the bar filled to current over total, and
// the stars placed on it, each lit once the fill reaches it (and announced the first time).
//
// Layout entry: "progressText" (Text), "progressSlider" (Slider), "starSliders" (Sliders),
// "starFullImages" (objects), all paths.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace core {

class ProgressBar : public engine::Component {
 public:
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Slider> progressSlider;
  std::vector<engine::Ref<engine::Slider>> starSliders;
  std::vector<engine::Ref<engine::GameObject>> starFullImages;
  engine::Event<int32_t> onLightUpStarsEvent;

  void SetTotalPointsProgresss(int32_t current, int32_t total, bool lightUpStars);
  void SetStarValue(int32_t index, int32_t count, int32_t total);
  // The fraction of value between 0 and total, clamped to 0..1; 0 when total is 0.
  static float Fraction(int32_t value, int32_t total);

  void Configure(const engine::LayoutFields& fields);
};

}  // namespace core
