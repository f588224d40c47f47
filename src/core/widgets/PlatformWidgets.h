#pragma once
// Scene objects that show, hide or set themselves up by the device's platform, decided once when
// they are made (HideIfAndroidTV at every enabling):
//   GuiObjectPlatformChecker  an entitlement precondition first (free checkpoints granted: on
//                             or off), else its enabled list, then its disabled list, each
//                             stopping at the first valid entry; the disabled list, when it has
//                             entries, decides alone. With neither, its own starting value holds.
//   HideIfAndroidTV           switches its object off on a TV; never on.
//   DisableIfIOS              switches its object on (the iOS rule never applies here).
//   AtvButtonControllerConfiguration  on a TV, a click of its button may skip the global click
//                             lock of panel switches.
//   NoAdsCondition, NoIapCondition    conditions of ConditionalObject: the tuning's no-ads and
//                             no-purchases switches.
//   AndroidTvAnimationCurve   carries a TV animation curve of its layout; nothing reads it yet.
//
// Layout entries: GuiObjectPlatformChecker "enabledPlatformTypes", "disabledPlatformTypes"
// (EnabledPlatformTypes names: "ALL", "EDITOR", "IOS", "ANDROID", "ANDROID_TV"),
// "activatePreConditionLogic", "deactivatePreConditionLogic" ("None", "FreeCheckpointsGranted"),
// "activeObject" (path), "showGuiObject"; DisableIfIOS "disableEitherIfChinaOrNot";
// AtvButtonControllerConfiguration "deselectedSwitchOtherPanelInAtv"; the conditions as
// AdditionalCondition; AndroidTvAnimationCurve "androidTvAnimationCurve" (a curve's JSON).
#include <cstdint>
#include <vector>

#include "core/ui/ButtonController.h"
#include "core/widgets/ConditionalObject.h"
#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/anim/AnimationCurve.h"
#include "platform/PlatformChecker.h"

namespace core {

class GuiObjectPlatformChecker : public engine::Component {
 public:
  enum class PreConditionLogic : int32_t { None = 0, FreeCheckpointsGranted = 1 };

  std::vector<platform::EnabledPlatformTypes> enabledPlatformTypes;
  std::vector<platform::EnabledPlatformTypes> disabledPlatformTypes;
  PreConditionLogic activatePreConditionLogic = PreConditionLogic::None;
  PreConditionLogic deactivatePreConditionLogic = PreConditionLogic::None;
  engine::Ref<engine::GameObject> activeObject;
  bool showGuiObject = true;

  void Initialize();
  void SetActive(bool active);
  bool IsValidActivePrecondition() const;
  bool IsValidDeactivePrecondition() const;

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override { Initialize(); }
};

class HideIfAndroidTV : public engine::Component {
 protected:
  void OnEnable() override;
};

class DisableIfIOS : public engine::Component {
 public:
  bool disableEitherIfChinaOrNot = false;
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
};

class AtvButtonControllerConfiguration : public engine::Component {
 public:
  bool deselectedSwitchOtherPanelInAtv = false;
  engine::Ref<ButtonController> buttonController;
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
};

class NoAdsCondition : public AdditionalCondition {
 public:
  bool IsConditionFulfilled() override;
};

class NoIapCondition : public AdditionalCondition {
 public:
  bool IsConditionFulfilled() override;
};

class AndroidTvAnimationCurve : public engine::Component {
 public:
  engine::AnimationCurve androidTvAnimationCurve;
  void Configure(const engine::LayoutFields& fields);
};

}  // namespace core
