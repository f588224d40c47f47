/*
 * Turns platform lists and the answers of conditions on the same object into one optional
 * show-or-hide decision, then applies it to a target object. Awake, Start and OnEnable compare
 * checkAt with their own moment, so one setting lets at most one of these hooks run the check.
 * Check asks Decide and touches the target only if a decision came out. The hooks read the fields
 * that Configure fills, so a value set after the chosen moment has no effect until a later Check.
 */
#include "core/widgets/ConditionalObject.h"

#include <algorithm>

#include "core/save/SaveManager.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"

namespace core {
namespace {
// The match is exact, including case. Any other string returns the fallback, and Configure passes
// the current action, so an unrecognised name changes nothing.
AdditionalCondition::ActionType ActionNamed(const std::string& name,
                                            AdditionalCondition::ActionType fallback) {
  using A = AdditionalCondition::ActionType;
  if (name == "Nothing") return A::Nothing;
  if (name == "Enable") return A::Enable;
  if (name == "Disable") return A::Disable;
  return fallback;
}

// An unknown name is logged and skipped, so one bad entry does not cost the rest of the list.
std::vector<platform::PlatformTypes> Platforms(const engine::LayoutFields& fields, const char* key) {
  std::vector<platform::PlatformTypes> out;
  for (const auto& name : fields.Strings(key)) {
    if (auto type = platform::PlatformTypeNamed(name))
      out.push_back(*type);
    else
      engine::EngineLog::Warning("conditional object: no platform named " + name);
  }
  return out;
}
}  // namespace

void AdditionalCondition::Configure(const engine::LayoutFields& fields) {
  actionWhenTrue = ActionNamed(fields.String("actionWhenTrue"), actionWhenTrue);
  actionWhenFalse = ActionNamed(fields.String("actionWhenFalse"), actionWhenFalse);
}

bool FreeCheckpointsGrantedCondition::IsConditionFulfilled() {
  SaveManager* save = SaveManager::Instance();
  return save && save->IsFreeCheckpointsGranted();
}

// Later writes win. On a platform in both lists the value goes true, then false; a condition whose
// action is Enable then makes it true again.
std::optional<bool> ConditionalObject::Decide(std::optional<platform::PlatformTypes> platform) {
  std::optional<bool> decision;
  // With no known platform neither list matches, and the conditions alone can decide.
  auto holds = [&](const std::vector<platform::PlatformTypes>& list) {
    return platform && std::find(list.begin(), list.end(), *platform) != list.end();
  };
  if (holds(alwaysEnabledPlatforms)) decision = true;
  if (holds(alwaysDisabledPlatforms)) decision = false;
  if (checkForAdditionalConditions)
    for (auto* condition : gameObject()->GetComponents<AdditionalCondition>()) {
      const auto action =
          condition->IsConditionFulfilled() ? condition->actionWhenTrue : condition->actionWhenFalse;
      if (action == AdditionalCondition::ActionType::Enable) decision = true;
      if (action == AdditionalCondition::ActionType::Disable) decision = false;
    }
  return decision;
}

void ConditionalObject::Check() {
  if (auto decision = Decide(platform::PlatformChecker::PlatformType())) SetActive(*decision);
}

void ConditionalObject::SetActive(bool active) {
  // Without an activeObject the component switches the object it sits on.
  engine::GameObject* target = activeObject ? activeObject.get() : gameObject();
  target->SetActive(active);
}

void ConditionalObject::Awake() {
  if (checkAt == CheckAtType::Awake) Check();
}

void ConditionalObject::Start() {
  if (checkAt == CheckAtType::Start) Check();
}

void ConditionalObject::OnEnable() {
  if (checkAt == CheckAtType::OnEnable) Check();
}

void ConditionalObject::Configure(const engine::LayoutFields& fields) {
  if (fields.Has("checkAt")) {
    const std::string name = fields.String("checkAt");
    const int number = name == "Awake"       ? 0
                       : name == "Start"     ? 1
                       : name == "OnEnable"  ? 2
                       : name == "DontCheck" ? 3
                                             : fields.Int("checkAt", 0);
    // The clamp keeps the cast inside the enum: 7 becomes 3 (DontCheck), -1 becomes 0 (Awake).
    checkAt = static_cast<CheckAtType>(std::clamp(number, 0, 3));
  }
  alwaysEnabledPlatforms = Platforms(fields, "alwaysEnabledPlatforms");
  alwaysDisabledPlatforms = Platforms(fields, "alwaysDisabledPlatforms");
  checkForAdditionalConditions = fields.Bool("checkForAdditionalConditions", checkForAdditionalConditions);
  if (auto* o = fields.Object("activeObject")) activeObject = o;
}

}  // namespace core
