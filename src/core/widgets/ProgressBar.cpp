/*
 * Shows points as text, slider fill and stars, with fill and stars measured by the same clamped
 * fraction. SetStarValue places the stars and should run before SetTotalPointsProgresss, which
 * compares the fill with the places they have at that moment. Stars and their full images are
 * paired by index.
 */
#include "core/widgets/ProgressBar.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace core {

float ProgressBar::Fraction(int32_t value, int32_t total) {
  if (total == 0) return 0;
  return std::clamp(static_cast<float>(value) / static_cast<float>(total), 0.0f, 1.0f);
}

void ProgressBar::SetTotalPointsProgresss(int32_t current, int32_t total, bool lightUpStars) {
  if (progressText) progressText->SetText(std::to_string(current) + "/" + std::to_string(total));
  const float r = Fraction(current, total);
  if (progressSlider) progressSlider->SetNormalizedValue(r);
  if (engine::Graphic* fill = Fill()) {
    // Saved before the first overwrite; later the graphic may already hold the unlit colour.
    if (!litFillColor_) litFillColor_ = fill->color;
    fill->color = lightUpStars ? *litFillColor_ : unlitFillColor;
  }
  for (size_t i = 0; i < starSliders.size(); ++i) {
    engine::GameObject* image = i < starFullImages.size() ? starFullImages[i].get() : nullptr;
    // A star placed at 50 of 200 stands at 0.25, so 60 points (0.3) light it and 40 (0.2) do not.
    const bool lit = lightUpStars && starSliders[i] && r >= starSliders[i]->normalizedValue();
    // Must come before SetActive: the image still being inactive is what marks the star as newly
    // lit.
    if (lit && image && !image->activeSelf()) onLightUpStarsEvent.Raise(static_cast<int32_t>(i));
    if (image) image->SetActive(lit);
  }
}

engine::Graphic* ProgressBar::Fill() const {
  engine::RectTransform* rect = progressSlider ? progressSlider->fillRect.get() : nullptr;
  return rect ? rect->gameObject()->GetComponent<engine::Graphic>() : nullptr;
}

void ProgressBar::SetStarValue(int32_t index, int32_t count, int32_t total) {
  if (index < 0 || index >= static_cast<int32_t>(starSliders.size()) || !starSliders[index]) return;
  starSliders[index]->SetNormalizedValue(Fraction(count, total));
}

void ProgressBar::Configure(const engine::LayoutFields& fields) {
  if (auto* t = fields.Get<engine::Text>("progressText")) progressText = t;
  if (auto* s = fields.Get<engine::Slider>("progressSlider")) progressSlider = s;
  unlitFillColor = fields.ColorOf("unlitFillColor", unlitFillColor);
  starSliders.clear();
  for (auto* s : fields.GetAll<engine::Slider>("starSliders")) starSliders.emplace_back(s);
  starFullImages.clear();
  for (auto* o : fields.Objects("starFullImages"))
    if (o) starFullImages.emplace_back(o);
}

}  // namespace core
