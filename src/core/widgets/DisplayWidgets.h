#pragma once
// Display and visibility widgets that screens put on their objects:
// - ProgressBar: a points bar "current/total" with star markers along it; a star lights when the
//   fill reaches its marker (if lighting is asked for), raising onLightUpStarsEvent once per
//   star as it lights;
// - DifficultyArrow: a lane label that swaps its text and colour through the animator's states
//   "Outside" and "ComeIn", softly when the last swap was recent;
// - ConditionalObject with AdditionalCondition: shows or hides an object by the platform and
//   by conditions beside it (FreeCheckpointsGrantedCondition: the save's free-revival right).
//
// Layout entries: "ProgressBar" ("progressText", "progressSlider", "starSliders",
// "starFullImages"), "DifficultyArrow" ("animationTime", "difficultyText", "arrowImages",
// "animator"), "ConditionalObject" ("checkAt": 0 creation, 1 start, 2 each enable, 3 never;
// "alwaysEnabledPlatforms", "alwaysDisabledPlatforms": platform names; "checkForAdditionalConditions";
// "activeObject"), "FreeCheckpointsGrantedCondition" ("actionWhenTrue", "actionWhenFalse":
// "Nothing", "Enable" or "Disable").
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/PlatformChecker.h"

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
  void Configure(const engine::LayoutFields& fields);
};

class DifficultyArrow : public engine::Component {
 public:
  static constexpr const char* OutsideState = "Outside";
  static constexpr const char* ComeInState = "ComeIn";
  float animationTime = 1.5f;
  engine::Ref<engine::Text> difficultyText;
  std::vector<engine::Ref<engine::Graphic>> arrowImages;
  engine::Ref<engine::Animator> animator;
  double showStartTime = -1e9;

  void ShowDifficulty(const std::string& text, engine::Color color);
  void Configure(const engine::LayoutFields& fields);

 private:
  engine::Task Show(std::string text, engine::Color color);
};

class AdditionalCondition : public engine::Component {
 public:
  enum class ActionType : int32_t { Nothing = 0, Enable = 1, Disable = 2 };
  ActionType actionWhenTrue = ActionType::Nothing;
  ActionType actionWhenFalse = ActionType::Nothing;
  virtual bool IsConditionFulfilled() = 0;
  void Configure(const engine::LayoutFields& fields);
};

class FreeCheckpointsGrantedCondition : public AdditionalCondition {
 public:
  bool IsConditionFulfilled() override;
};

class ConditionalObject : public engine::Component {
 public:
  enum class CheckAtType : int32_t { Creation = 0, Start = 1, Enable = 2, DontCheck = 3 };
  CheckAtType checkAt = CheckAtType::Creation;
  std::vector<platform::PlatformTypes> alwaysEnabledPlatforms, alwaysDisabledPlatforms;
  bool checkForAdditionalConditions = false;
  engine::Ref<engine::GameObject> activeObject;

  void Check();
  void SetActive(bool active);
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
};

// Registers the widgets' layout kinds.
void RegisterDisplayWidgetKinds();

}  // namespace core
