#pragma once
// One difficulty of the daily difficulty screen: its status (can be chosen, chosen, can be
// switched to), the tints and highlight that show it, and the event its screen handles when the
// player picks it. The status comes from the save each time the button becomes active.
//
// Layout entry ("type": "DifficultyChangeButton"): "Difficulty" ("Easy", "Medium", "Hard"), the
// colours "OriginalColor", "SelectedColor", "ButtonDisableColor", "StepDisableColor", and paths
// "BaseImg", "StepImg", "ButtonImg", "SelectedBtn" (itself by default), "animator".
#include <cstdint>

#include "core/ids/DailyChallengeDifficulty.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIButton.h"

namespace screens {

class DifficultyChangeButton : public engine::Component {
 public:
  enum class DifficultyButtonStatus : std::int32_t {
    CanSelect = 0,
    Selected = 1,
    CanSwitch = 2,
    CanNotSwich = 3
  };

  core::DailyChallengeDifficulty Difficulty = core::DailyChallengeDifficulty::Unselected;
  engine::Color OriginalColor = engine::Color::White();
  engine::Color SelectedColor{0.29f, 0.75f, 0.42f, 1};
  engine::Color ButtonDisableColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color StepDisableColor{0.5f, 0.5f, 0.5f, 1};
  engine::Ref<engine::Graphic> BaseImg, StepImg, ButtonImg;
  engine::Ref<engine::UIButton> SelectedBtn;
  engine::Ref<engine::Animator> animator;  // the looping highlight, switched on and off
  engine::Event<DifficultyChangeButton*> onDifficultyChanged;

  DifficultyButtonStatus SelfStatus() const { return selfStatus_; }
  // Storing CanNotSwich stores CanSwitch: a choice can always be changed again.
  void SelfStatus(DifficultyButtonStatus status);

  // The status from today's saved difficulty, shown.
  void Init();
  void ShowStatusToUser();
  void ButtonSelect_onClick();

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void OnEnable() override { Init(); }

 private:
  DifficultyButtonStatus selfStatus_ = DifficultyButtonStatus::CanSelect;
  engine::Subscription click_;
};

}  // namespace screens
