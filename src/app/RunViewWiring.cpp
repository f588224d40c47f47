/*
 * Connects the screens' hooks to the view objects of the run, and fits the shield toggles with
 * their view component. Install only stores lambdas, which search for the banner, the start prop
 * or the fireworks when called and tolerate their absence. AttachShieldPacks works on objects that
 * exist already, and readShieldPack later reads back the values it set.
 */
#include "app/RunViewWiring.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "gameplay/view/Firework.h"
#include "gameplay/view/RiseUp.h"
#include "gameplay/view/Shields.h"
#include "gameplay/view/StageInfo.h"
#include "screens/RunViewHooks.h"
#include "screens/ingame/IngameGui.h"

namespace app {

using screens::RunViewHooks;

void RunViewWiring::Install() {
  RunViewHooks::showCaption = [](RunViewHooks::Caption caption, int32_t pack, int32_t stage, int32_t tries,
                                 const std::string& message) {
    auto* banner = engine::SceneManager::FindObjectOfType<gameplay::StageInfo>(true);
    if (!banner) return;
    // The caption decides which arguments count: Stage uses pack, stage and tries, Daily only
    // tries, Tutorial only message, and Hidden none.
    switch (caption) {
      case RunViewHooks::Caption::Stage:
        banner->ShowForStage(pack, stage, tries);
        break;
      case RunViewHooks::Caption::Daily:
        banner->ShowForDaily(tries);
        break;
      case RunViewHooks::Caption::Tutorial:
        banner->ShowForTutorial(message);
        break;
      case RunViewHooks::Caption::Hidden:
        banner->Hide();
        break;
    }
  };
  RunViewHooks::isStartPropSliding = [] {
    auto* rise = gameplay::RiseUp::Instance();
    return rise && rise->IsSliding();
  };
  RunViewHooks::slideStartPropDown = [] {
    if (auto* rise = gameplay::RiseUp::Instance()) rise->SlideDown();
  };
  RunViewHooks::slideStartPropUp = [] {
    if (auto* rise = gameplay::RiseUp::Instance()) rise->SlideUp();
  };
  RunViewHooks::readShieldPack = [](engine::Component* pack, int32_t& shieldValue, int32_t& coinValue,
                                    bool& on) {
    // A component of another type, or null, gives null here; the hook then returns false and
    // leaves the three outputs untouched.
    auto* look = dynamic_cast<gameplay::ShieldToggleGraphics*>(pack);
    if (!look) return false;
    shieldValue = look->shieldValue;
    coinValue = look->coinValue;
    // A pack without a toggle counts as off.
    on = look->toggle && look->toggle->isOn();
    return true;
  };
  RunViewHooks::stopFireworks = [] {
    for (auto* firework : engine::SceneManager::FindObjectsOfType<gameplay::Firework>(true)) firework->Stop();
  };
}

void RunViewWiring::AttachShieldPacks(engine::Scene&) {
  auto* gui = screens::IngameGui::instance.get();
  // The static instance may not be set yet, so the scene is searched as well.
  if (!gui) gui = engine::SceneManager::FindObjectOfType<screens::IngameGui>(true);
  if (!gui) return;
  for (size_t i = 0; i < gui->shields.size(); ++i) {
    engine::Toggle* toggle = gui->shields[i].get();
    // Toggles that already have the component are skipped, so a second call adds nothing twice.
    if (!toggle || toggle->GetComponent<gameplay::ShieldToggleGraphics>()) continue;
    engine::GameObject* object = toggle->gameObject();
    // Added while switched off, so that the price is read when it is switched on with its parts.
    const bool active = object->activeSelf();
    object->SetActive(false);
    auto* look = object->AddComponent<gameplay::ShieldToggleGraphics>();
    // The value follows the position in the list: index 0 gives 1 shield, index 2 gives 3.
    look->shieldValue = static_cast<int32_t>(i) + 1;
    if (auto* price = object->FindChild("Price")) look->coinsText = price->GetComponent<engine::Text>();
    look->coin = object->FindChild("Coin");
    // Restores the earlier state, so a toggle that was off stays off.
    object->SetActive(active);
  }
}

}  // namespace app
