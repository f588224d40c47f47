#pragma once
// The results screen's points bar: "current/total", the bar filled to current over total, and
// the stars placed on it, each lit once the fill reaches it (and announced the first time). A
// bar told to light no star (a failed run) fills in its unlit colour, so passing a star unlit
// reads as points that earned nothing rather than a star that failed to light.
//
// Layout entry: "progressText" (Text), "progressSlider" (Slider), "starSliders" (Sliders),
// "starFullImages" (objects), all paths; "unlitFillColor".
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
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
  engine::Color unlitFillColor{0.541f, 0.518f, 0.659f, 1};  // the fill of a bar that lights nothing

  void SetTotalPointsProgresss(int32_t current, int32_t total, bool lightUpStars);
  void SetStarValue(int32_t index, int32_t count, int32_t total);
  // The fraction of value between 0 and total, clamped to 0..1; 0 when total is 0.
  static float Fraction(int32_t value, int32_t total);

  void Configure(const engine::LayoutFields& fields);

 private:
  engine::Graphic* Fill() const;
  std::optional<engine::Color> litFillColor_;  // the fill's own colour, kept at its first change
};

}  // namespace core
