/*
 * Turns the saved daily difficulty into one button's status and tints. Each activation works the
 * status out from the save; a click raises onDifficultyChanged first, and only then does the
 * button mark itself selected and redraw. SelfStatus stores without drawing, so code that changes
 * a status must call ShowStatusToUser afterwards.
 */
#include "screens/DifficultyChangeButton.h"

#include "core/logging/Logger.h"
#include "core/save/SaveManager.h"

namespace screens {

using Status = DifficultyChangeButton::DifficultyButtonStatus;

void DifficultyChangeButton::Awake() {
  if (!SelectedBtn) SelectedBtn = GetComponent<engine::UIButton>();
  if (auto* button = SelectedBtn.get())
    click_ = button->onClick.Subscribe([this] { ButtonSelect_onClick(); });
}

void DifficultyChangeButton::Configure(const engine::LayoutFields& fields) {
  // A missing or unknown name leaves Difficulty as it was.
  if (fields.Has("Difficulty"))
    if (auto value = core::EnumFromName<core::DailyChallengeDifficulty>(fields.String("Difficulty")))
      Difficulty = *value;
  OriginalColor = fields.ColorOf("OriginalColor", OriginalColor);
  SelectedColor = fields.ColorOf("SelectedColor", SelectedColor);
  ButtonDisableColor = fields.ColorOf("ButtonDisableColor", ButtonDisableColor);
  StepDisableColor = fields.ColorOf("StepDisableColor", StepDisableColor);
  BaseImg = fields.Get<engine::Graphic>("BaseImg");
  StepImg = fields.Get<engine::Graphic>("StepImg");
  ButtonImg = fields.Get<engine::Graphic>("ButtonImg");
  if (fields.Has("SelectedBtn")) SelectedBtn = fields.Get<engine::UIButton>("SelectedBtn");
  animator = fields.Get<engine::Animator>("animator");
}

void DifficultyChangeButton::SelfStatus(Status status) {
  selfStatus_ = status == Status::CanNotSwich ? Status::CanSwitch : status;
}

void DifficultyChangeButton::Init() {
  auto* save = core::SaveManager::Instance();
  // Without a save manager the day counts as unchosen. With Medium saved, the Medium button
  // becomes Selected while Easy and Hard become CanSwitch.
  const auto saved = save ? save->GetDailyChallengeDifficulty() : core::DailyChallengeDifficulty::Unselected;
  if (saved == core::DailyChallengeDifficulty::Unselected)
    SelfStatus(Status::CanSelect);
  else
    SelfStatus(saved == Difficulty ? Status::Selected : Status::CanSwitch);
  ShowStatusToUser();
}

void DifficultyChangeButton::ShowStatusToUser() {
  const bool disabled = selfStatus_ == Status::CanNotSwich;
  const engine::Color base = disabled                          ? ButtonDisableColor
                             : selfStatus_ == Status::Selected ? SelectedColor
                                                               : OriginalColor;
  if (auto* g = BaseImg.get()) g->color = base;
  if (auto* g = ButtonImg.get()) g->color = base;
  if (auto* g = StepImg.get()) g->color = disabled ? StepDisableColor : OriginalColor;
  if (auto* a = animator.get()) a->SetEnabled(!disabled);
}

void DifficultyChangeButton::ButtonSelect_onClick() {
  // A click on the button already Selected raises nothing, so the same choice is not saved or
  // tracked twice.
  if (selfStatus_ == Status::CanSelect || selfStatus_ == Status::CanSwitch) {
    if (onDifficultyChanged.size() == 0)
      core::Logger::LogError("没人订阅我？");
    else
      onDifficultyChanged.Raise(this);
    // Set after the event, because the handler reads the old status to tell a first choice from a
    // change.
    SelfStatus(Status::Selected);
  }
  ShowStatusToUser();
}

}  // namespace screens
