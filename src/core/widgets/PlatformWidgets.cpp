/*
 * Turns layout fields and the running platform into on or off decisions for scene objects. The
 * checker's path goes from Configure, which fills its lists and logic values, through Initialize,
 * which reduces them to one bool, to SetActive, which stores and applies it. Preconditions ask
 * SaveManager and the two conditions ask ConfigDatabase; when either instance is absent, the
 * answer is false. The checker's Configure has to run before Awake, or the layout's values take no
 * part in the decision.
 */
#include "core/widgets/PlatformWidgets.h"

#include <string>

#include "core/registries/ConfigDatabase.h"
#include "core/save/SaveManager.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"

namespace core {
namespace {
bool Tv() {
  return platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV;
}

// Names that match no platform are logged and dropped, so the result can be shorter than the
// layout's list. The cast relies on both enums giving the same number to the same platform.
std::vector<platform::EnabledPlatformTypes> EnabledTypes(const engine::LayoutFields& fields,
                                                         const char* key) {
  std::vector<platform::EnabledPlatformTypes> out;
  for (const auto& name : fields.Strings(key)) {
    if (name == "ALL")
      out.push_back(platform::EnabledPlatformTypes::ALL);
    else if (auto type = platform::PlatformTypeNamed(name))
      out.push_back(static_cast<platform::EnabledPlatformTypes>(*type));
    else
      engine::EngineLog::Warning("platform checker: no platform named " + name);
  }
  return out;
}

// Any other text becomes None, and no warning is logged.
GuiObjectPlatformChecker::PreConditionLogic Logic(const engine::LayoutFields& fields, const char* key) {
  return fields.String(key) == "FreeCheckpointsGranted"
             ? GuiObjectPlatformChecker::PreConditionLogic::FreeCheckpointsGranted
             : GuiObjectPlatformChecker::PreConditionLogic::None;
}

// None answers false, which lets a checker without preconditions fall through to its platform
// lists.
bool Holds(GuiObjectPlatformChecker::PreConditionLogic logic) {
  if (logic != GuiObjectPlatformChecker::PreConditionLogic::FreeCheckpointsGranted) return false;
  SaveManager* save = SaveManager::Instance();
  return save && save->IsFreeCheckpointsGranted();
}

bool Valid(platform::EnabledPlatformTypes type) {
  return platform::EnabledPlatformType::ValidPlatform(static_cast<int32_t>(type));
}
}  // namespace

// ---- GuiObjectPlatformChecker ----

void GuiObjectPlatformChecker::Configure(const engine::LayoutFields& fields) {
  enabledPlatformTypes = EnabledTypes(fields, "enabledPlatformTypes");
  disabledPlatformTypes = EnabledTypes(fields, "disabledPlatformTypes");
  activatePreConditionLogic = Logic(fields, "activatePreConditionLogic");
  deactivatePreConditionLogic = Logic(fields, "deactivatePreConditionLogic");
  // Without an object here the field keeps its value; while it is null, SetActive works on the
  // checker's own object.
  if (auto* o = fields.Object("activeObject")) activeObject = o;
  showGuiObject = fields.Bool("showGuiObject", showGuiObject);
}

bool GuiObjectPlatformChecker::IsValidActivePrecondition() const {
  return Holds(activatePreConditionLogic);
}

bool GuiObjectPlatformChecker::IsValidDeactivePrecondition() const {
  return Holds(deactivatePreConditionLogic);
}

// The activating precondition wins when both hold. One that does not hold decides nothing by
// itself; the lists are asked next.
void GuiObjectPlatformChecker::Initialize() {
  bool decision = false;
  if (IsValidActivePrecondition()) {
    decision = true;
  } else if (IsValidDeactivePrecondition()) {
    decision = false;
  } else {
    // An empty list leaves showGuiObject alone. The break keeps the first match: with one valid
    // entry followed by one that is not, going on would turn true back into false.
    for (auto type : enabledPlatformTypes) {
      showGuiObject = Valid(type);
      if (showGuiObject) break;
    }
    // The disabled list runs whatever the enabled list found, so when it has entries it decides.
    for (auto type : disabledPlatformTypes) {
      showGuiObject = !Valid(type);
      if (!showGuiObject) break;
    }
    decision = showGuiObject;
  }
  SetActive(decision);
}

// The decision is written back, so a later Initialize with empty lists starts from it and not from
// the layout's value.
void GuiObjectPlatformChecker::SetActive(bool active) {
  showGuiObject = active;
  engine::GameObject* target = activeObject ? activeObject.get() : gameObject();
  target->SetActive(active);
}

// ---- the others ----

void HideIfAndroidTV::OnEnable() {
  // Done at enabling, so an object that other code switches on again goes off again on a TV.
  if (Tv()) gameObject()->SetActive(false);
}

void DisableIfIOS::Configure(const engine::LayoutFields& fields) {
  disableEitherIfChinaOrNot = fields.Bool("disableEitherIfChinaOrNot", disableEitherIfChinaOrNot);
}

void DisableIfIOS::Awake() {
  gameObject()->SetActive(true);
}

void AtvButtonControllerConfiguration::Configure(const engine::LayoutFields& fields) {
  deselectedSwitchOtherPanelInAtv =
      fields.Bool("deselectedSwitchOtherPanelInAtv", deselectedSwitchOtherPanelInAtv);
}

void AtvButtonControllerConfiguration::Awake() {
  // Off a TV the button is left untouched and buttonController stays as it was.
  if (!Tv()) return;
  buttonController = GetComponent<ButtonController>();
  if (auto* button = buttonController.get();
      button && deselectedSwitchOtherPanelInAtv && button->switchOtherPanel)
    button->switchOtherPanel = false;
}

bool NoAdsCondition::IsConditionFulfilled() {
  auto* config = ConfigDatabase::Instance();
  return config && config->featureConfig.noAdsNoRateNoMoreGames;
}

bool NoIapCondition::IsConditionFulfilled() {
  auto* config = ConfigDatabase::Instance();
  return config && config->featureConfig.noInAppPurchases;
}

void AndroidTvAnimationCurve::Configure(const engine::LayoutFields& fields) {
  if (!fields.Has("androidTvAnimationCurve")) return;
  std::string error;
  // A curve that cannot be parsed leaves the current one in place.
  if (auto curve = engine::AnimationCurve::FromJson(fields.json()["androidTvAnimationCurve"], &error))
    androidTvAnimationCurve = *std::move(curve);
  else
    engine::EngineLog::Warning("AndroidTvAnimationCurve: " + error);
}

}  // namespace core
