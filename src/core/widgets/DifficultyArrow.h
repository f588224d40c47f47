#pragma once
// The in-game display's lane label: a new text and colour comes in with the "ComeIn" animation;
// when the last change is less than animationTime ago the old label first slides out softly.
//
// Layout entry: "animationTime", "difficultyText" (Text), "arrowImages" (Graphics), "animator".
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace core {

class DifficultyArrow : public engine::Component {
 public:
  static constexpr const char* OutsideState = "Outside";
  static constexpr const char* ComeInState = "ComeIn";

  float animationTime = 1;
  engine::Ref<engine::Text> difficultyText;
  std::vector<engine::Ref<engine::Graphic>> arrowImages;
  engine::Ref<engine::Animator> animator;
  double showStartTime = 0;

  void ShowDifficulty(const std::string& text, engine::Color color);
  void Configure(const engine::LayoutFields& fields);

 private:
  engine::Task Show(std::string text, engine::Color color);
};

}  // namespace core
