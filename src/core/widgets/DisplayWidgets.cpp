/*
 * Implements widgets that turn game values into what a screen shows: bar fill and lit stars, a
 * swapped lane label, and the visibility of objects. Layout fields configure them, and callers or
 * the engine's lifecycle hooks then drive them. The conditional part gathers platform matches and
 * condition answers into one optional decision and acts only if there is one. The registration
 * function at the end ties the widget types to their layout names.
 */
#include "core/widgets/DisplayWidgets.h"

#include <algorithm>
#include <optional>

#include "core/save/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace core {

namespace {
// A zero total gives 0 instead of a division by zero. 3 of 4 gives 0.75, and 5 of 4 is held at 1.
float Fraction(int32_t count, int32_t total) {
  return total != 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
}

AdditionalCondition::ActionType ActionOf(const engine::LayoutFields& f, const char* key,
                                         AdditionalCondition::ActionType fallback) {
  const std::string name = f.String(key);
  if (name == "Enable") return AdditionalCondition::ActionType::Enable;
  if (name == "Disable") return AdditionalCondition::ActionType::Disable;
  if (name == "Nothing") return AdditionalCondition::ActionType::Nothing;
  return fallback;
}

// Names other than these four are dropped without a message.
std::vector<platform::PlatformTypes> PlatformsOf(const engine::LayoutFields& f, const char* key) {
  std::vector<platform::PlatformTypes> out;
  for (const auto& name : f.Strings(key)) {
    if (name == "EDITOR") out.push_back(platform::PlatformTypes::EDITOR);
    if (name == "IOS") out.push_back(platform::PlatformTypes::IOS);
    if (name == "ANDROID") out.push_back(platform::PlatformTypes::ANDROID);
    if (name == "ANDROID_TV") out.push_back(platform::PlatformTypes::ANDROID_TV);
  }
  return out;
}
}  // namespace

// ---- ProgressBar ----

void ProgressBar::Configure(const engine::LayoutFields& fields) {
  progressText = fields.Get<engine::Text>("progressText");
  progressSlider = fields.Get<engine::Slider>("progressSlider");
  for (auto* s : fields.GetAll<engine::Slider>("starSliders")) starSliders.emplace_back(s);
  // Images pair with star sliders by index, so both lists must be in the same order.
  for (auto* o : fields.Objects("starFullImages")) starFullImages.emplace_back(o);
}

void ProgressBar::SetTotalPointsProgresss(int32_t current, int32_t total, bool lightUpStars) {
  // The text shows the raw numbers while the fill is clamped: 5 of 4 reads "5/4" on a full bar.
  if (progressText) progressText->SetText(std::to_string(current) + "/" + std::to_string(total));
  const float r = Fraction(current, total);
  if (progressSlider) progressSlider->SetValueWithoutNotify(r);
  for (size_t i = 0; i < starSliders.size(); ++i) {
    // The star slider's value is its marker. At a fill of 0.5, markers at 0.3 and 0.5 light and
    // one at 0.8 does not.
    const bool lit = lightUpStars && starSliders[i] && r >= starSliders[i]->value();
    auto* image = i < starFullImages.size() ? starFullImages[i].get() : nullptr;
    // The image's active flag is the memory of whether the star was lit, so it must be read before
    // SetActive changes it. Passing lightUpStars as false turns the images off, and a later
    // lighting raises the event again.
    if (lit && image && !image->activeSelf()) onLightUpStarsEvent.Raise(static_cast<int32_t>(i));
    if (image) image->SetActive(lit);
  }
}

void ProgressBar::SetStarValue(int32_t index, int32_t count, int32_t total) {
  // An index out of range or an empty slider reference is ignored.
  if (index < 0 || index >= static_cast<int32_t>(starSliders.size()) || !starSliders[index]) return;
  starSliders[index]->SetValueWithoutNotify(Fraction(count, total));
}

// ---- DifficultyArrow ----

void DifficultyArrow::Configure(const engine::LayoutFields& fields) {
  animationTime = fields.Float("animationTime", animationTime);
  difficultyText = fields.Get<engine::Text>("difficultyText");
  for (auto* g : fields.GetAll<engine::Graphic>("arrowImages")) arrowImages.emplace_back(g);
  animator = fields.Get<engine::Animator>("animator");
  // With no animator named in the layout, the one on the same object is used.
  if (!animator) animator = GetComponent<engine::Animator>();
}

void DifficultyArrow::ShowDifficulty(const std::string& text, engine::Color color) {
  StartTask(Show(text, color));
}

engine::Task DifficultyArrow::Show(std::string text, engine::Color color) {
  // The initial showStartTime lies far in the past, so the first label takes the immediate branch.
  if (engine::Time::time() - showStartTime < animationTime) {
    if (animator) animator->CrossFade(OutsideState, 0.1f);
    co_await engine::Seconds(0.3);
  } else {
    if (animator) animator->Play(OutsideState);
    co_await engine::Frames(1);
  }
  // Set once the old label is out, so the next call measures from this label's entrance.
  showStartTime = engine::Time::time();
  if (difficultyText) {
    difficultyText->SetText(text);
    difficultyText->color = color;
  }
  for (auto& image : arrowImages)
    if (image) image->color = color;
  if (animator) animator->Play(ComeInState);
}

// ---- conditions ----

void AdditionalCondition::Configure(const engine::LayoutFields& fields) {
  actionWhenTrue = ActionOf(fields, "actionWhenTrue", actionWhenTrue);
  actionWhenFalse = ActionOf(fields, "actionWhenFalse", actionWhenFalse);
}

bool FreeCheckpointsGrantedCondition::IsConditionFulfilled() {
  auto* save = SaveManager::Instance();
  return save && save->IsFreeCheckpointsGranted();
}

void ConditionalObject::Configure(const engine::LayoutFields& fields) {
  // Out-of-range numbers are clamped before the cast: 9 becomes 3, which turns the automatic check
  // off.
  checkAt = static_cast<CheckAtType>(std::clamp(fields.Int("checkAt", static_cast<int>(checkAt)), 0, 3));
  alwaysEnabledPlatforms = PlatformsOf(fields, "alwaysEnabledPlatforms");
  alwaysDisabledPlatforms = PlatformsOf(fields, "alwaysDisabledPlatforms");
  checkForAdditionalConditions = fields.Bool("checkForAdditionalConditions", checkForAdditionalConditions);
  activeObject = fields.Object("activeObject");
}

void ConditionalObject::Awake() {
  if (checkAt == CheckAtType::Creation) Check();
}

void ConditionalObject::OnEnable() {
  if (checkAt == CheckAtType::Enable) Check();
}

void ConditionalObject::Start() {
  if (checkAt == CheckAtType::Start) Check();
}

void ConditionalObject::Check() {
  // Empty means no decision, which differs from false: the object then keeps its present state.
  std::optional<bool> show;
  const auto platform = platform::PlatformChecker::PlatformType();
  auto holds = [&](const std::vector<platform::PlatformTypes>& list) {
    return platform && std::find(list.begin(), list.end(), *platform) != list.end();
  };
  if (holds(alwaysEnabledPlatforms)) show = true;
  // Tested after the enabled list, so a platform in both lists hides the object.
  if (holds(alwaysDisabledPlatforms)) show = false;
  if (checkForAdditionalConditions) {
    // Conditions run in the order GetComponents returns them, and the last one whose action is not
    // Nothing decides.
    for (auto* condition : gameObject()->GetComponents<AdditionalCondition>()) {
      const auto action =
          condition->IsConditionFulfilled() ? condition->actionWhenTrue : condition->actionWhenFalse;
      if (action == AdditionalCondition::ActionType::Enable) show = true;
      if (action == AdditionalCondition::ActionType::Disable) show = false;
    }
  }
  if (show) SetActive(*show);
}

void ConditionalObject::SetActive(bool active) {
  engine::GameObject* target = activeObject ? activeObject.get() : gameObject();
  target->SetActive(active);
}

// These strings are the type names that layouts write, so changing one breaks the layouts that use
// it.
void RegisterDisplayWidgetKinds() {
  engine::Layouts::Register<ProgressBar>("ProgressBar");
  engine::Layouts::Register<DifficultyArrow>("DifficultyArrow");
  engine::Layouts::Register<ConditionalObject>("ConditionalObject");
  engine::Layouts::Register<FreeCheckpointsGrantedCondition>("FreeCheckpointsGrantedCondition");
}

}  // namespace core
