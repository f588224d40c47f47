/*
 * Swaps the label's text and colour in a task, while the animator holds it in its outside state,
 * then plays the entrance.
 */
#include "core/widgets/DifficultyArrow.h"

#include "engine/Time.h"

namespace core {

void DifficultyArrow::ShowDifficulty(const std::string& text, engine::Color color) {
  if (isActiveAndEnabled()) StartTask(Show(text, color));
}

// The text is taken by value because the task goes on after the caller's string may be gone.
engine::Task DifficultyArrow::Show(std::string text, engine::Color color) {
  if (engine::Time::time() - showStartTime < animationTime) {
    if (animator) animator->CrossFade(OutsideState, 0.1f);
    co_await engine::Seconds(0.3);
  } else {
    if (animator) animator->Play(OutsideState);
    co_await engine::Frames(1);
  }
  // Stamped after the wait, so animationTime counts from the moment the new label comes in.
  showStartTime = engine::Time::time();
  if (difficultyText) {
    difficultyText->SetText(text);
    difficultyText->color = color;
  }
  for (auto& image : arrowImages)
    if (image) image->color = color;
  if (animator) animator->Play(ComeInState);
}

void DifficultyArrow::Configure(const engine::LayoutFields& fields) {
  animationTime = fields.Float("animationTime", animationTime);
  if (auto* t = fields.Get<engine::Text>("difficultyText")) difficultyText = t;
  // Cleared first so that configuring again does not add the images twice.
  arrowImages.clear();
  for (auto* g : fields.GetAll<engine::Graphic>("arrowImages")) arrowImages.emplace_back(g);
  if (auto* a = fields.Get<engine::Animator>("animator")) animator = a;
}

}  // namespace core
