#pragma once
// Objects that show or hide themselves by platform and by conditions on the same object.
// ConditionalObject decides, when its checkAt says (at creation, at start, at each enabling, or
// only when asked): shown on a platform of alwaysEnabledPlatforms, hidden on one of
// alwaysDisabledPlatforms (this wins), then each AdditionalCondition of the object in order may
// enable, disable or leave the decision; with no decision the object stays as it is.
// FreeCheckpointsGrantedCondition asks the save whether free checkpoints were granted.
//
// Layout entries: ConditionalObject "checkAt" (0-3 or "Awake", "Start", "OnEnable",
// "DontCheck"), "alwaysEnabledPlatforms", "alwaysDisabledPlatforms" (PlatformTypes names),
// "checkForAdditionalConditions", "activeObject" (path); conditions "actionWhenTrue",
// "actionWhenFalse" ("Nothing", "Enable", "Disable").
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "platform/PlatformChecker.h"

namespace core {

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
  enum class CheckAtType : int32_t { Awake = 0, Start = 1, OnEnable = 2, DontCheck = 3 };
  CheckAtType checkAt = CheckAtType::Awake;
  std::vector<platform::PlatformTypes> alwaysEnabledPlatforms;
  std::vector<platform::PlatformTypes> alwaysDisabledPlatforms;
  bool checkForAdditionalConditions = false;
  engine::Ref<engine::GameObject> activeObject;

  void Check();
  // The decision on a platform: shown, hidden or none.
  std::optional<bool> Decide(std::optional<platform::PlatformTypes> platform);
  void SetActive(bool active);

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
};

}  // namespace core
