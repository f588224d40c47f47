// The objects that show or hide themselves by platform: the platform checker's lists and
// entitlement preconditions, the TV and iOS rules, the TV option of a button, and the tuning's
// no-ads and no-purchases conditions.
#include <gtest/gtest.h>

#include <optional>

#include "core/registries/ConfigDatabase.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveFixture.h"
#include "core/save/SaveManager.h"
#include "core/widgets/PlatformWidgets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {
using core::GuiObjectPlatformChecker;
using Logic = GuiObjectPlatformChecker::PreConditionLogic;
using E = platform::EnabledPlatformTypes;

// Gives each test a fresh save store and manager on top of the save fixture, since some platform
// decisions depend on an entitlement held by the manager.
class PlatformWidgetsTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    store_.emplace(Fast());
    save_.emplace();
    // The manager is given a pointer to the store, so the store has to be built first and must
    // outlive it.
    save_->Init(&*store_, nullptr);
  }
  void TearDown() override {
    // Reverse order of SetUp: the manager goes before the store it points to, and both go before
    // the base fixture cleans up.
    save_.reset();
    store_.reset();
    SaveFixture::TearDown();
  }
  // Changes the platform the widgets will see. The reset follows the write so that the next query
  // works from the new setting.
  static void On(const char* platform) {
    engine::Settings::SetString("PlatformType", platform);
    platform::PlatformChecker::Reset();
  }
  // A checker made on an object of its own, as a scene makes it: inactive, set up, then shown.
  static bool Decides(std::vector<E> enabled, std::vector<E> disabled, Logic activate, Logic deactivate,
                      bool start) {
    auto* object = engine::GameObject::Create("Checked");
    // Kept inactive while the fields are filled, so that the checker does not decide on empty
    // lists and default conditions.
    object->SetActive(false);
    auto* checker = object->AddComponent<GuiObjectPlatformChecker>();
    checker->enabledPlatformTypes = std::move(enabled);
    checker->disabledPlatformTypes = std::move(disabled);
    checker->activatePreConditionLogic = activate;
    checker->deactivatePreConditionLogic = deactivate;
    checker->showGuiObject = start;
    object->SetActive(true);
    // Activation alone must settle the result: it is read at once, without stepping a frame.
    const bool shown = object->activeSelf();
    engine::GameObject::DestroyImmediate(object);
    return shown;
  }

  engine::Engine engine_{engine::EngineOptions{.render = false}};
  std::optional<core::SaveDatabase> store_;
  std::optional<core::SaveManager> save_;
};

// The rows pin an order of precedence. A fulfilled activate condition shows the object, then a
// fulfilled deactivate condition hides it. Failing both, a non-empty disabled list decides alone,
// then the enabled list, and with neither the starting value stays. In the first row, for example,
// the phone is not in the enabled list, but the disabled list names only iOS, so the object is
// shown.
TEST_F(PlatformWidgetsTest, ThePlatformCheckerDecidesByItsPreconditionsThenItsLists) {
  struct Case {
    const char* name;
    const char* platform;
    bool free;
    std::vector<E> enabled, disabled;
    Logic activate, deactivate;
    // In every row but the one without lists, start is the opposite of shown, so a checker that
    // did nothing would fail.
    bool start, shown;
  } cases[] = {
      {"the disabled list finds nothing valid",
       "ANDROID",
       false,
       {E::ANDROID_TV},
       {E::IOS},
       Logic::None,
       Logic::None,
       false,
       true},
      {"an enabled TV entry on a phone",
       "ANDROID",
       false,
       {E::ANDROID_TV},
       {},
       Logic::None,
       Logic::None,
       true,
       false},
      {"an enabled TV entry on a TV",
       "ANDROID_TV",
       false,
       {E::ANDROID_TV},
       {},
       Logic::None,
       Logic::None,
       false,
       true},
      {"the plain Android entry on a TV",
       "ANDROID_TV",
       false,
       {E::ANDROID},
       {},
       Logic::None,
       Logic::None,
       true,
       false},
      {"a later enabled entry",
       "ANDROID",
       false,
       {E::IOS, E::ALL},
       {},
       Logic::None,
       Logic::None,
       false,
       true},
      {"the disabled list decides alone",
       "ANDROID",
       false,
       {E::ALL},
       {E::ANDROID},
       Logic::None,
       Logic::None,
       true,
       false},
      {"no lists keep the starting value", "ANDROID", false, {}, {}, Logic::None, Logic::None, false, false},
      {"granted free checkpoints switch it on",
       "ANDROID",
       true,
       {E::IOS},
       {E::ALL},
       Logic::FreeCheckpointsGranted,
       Logic::None,
       false,
       true},
      {"or off", "ANDROID", true, {E::ALL}, {}, Logic::None, Logic::FreeCheckpointsGranted, true, false},
      {"on wins over off",
       "ANDROID",
       true,
       {},
       {},
       Logic::FreeCheckpointsGranted,
       Logic::FreeCheckpointsGranted,
       false,
       true},
      {"without the grant the lists decide",
       "ANDROID",
       false,
       {E::ALL},
       {},
       Logic::FreeCheckpointsGranted,
       Logic::FreeCheckpointsGranted,
       false,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    On(c.platform);
    // Set in every row, false included, because the manager is shared by the whole loop and would
    // otherwise carry the grant over from an earlier row.
    save_->SetFreeCheckpoints(c.free);
    EXPECT_EQ(Decides(c.enabled, c.disabled, c.activate, c.deactivate, c.start), c.shown);
  }
}

TEST_F(PlatformWidgetsTest, TheTvAndIosRulesAndTheTvButtonOption) {
  for (bool tv : {false, true}) {
    SCOPED_TRACE(tv ? "TV" : "phone");
    On(tv ? "ANDROID_TV" : "ANDROID");
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->AddComponent<core::HideIfAndroidTV>();
    // The object was already active when the component was added, so the rule has to take effect
    // without a later activation.
    EXPECT_EQ(hidden->activeSelf(), !tv);

    auto* ios = engine::GameObject::Create("Ios");
    ios->SetActive(false);
    ios->AddComponent<core::DisableIfIOS>();
    ios->SetActive(true);
    // Both passes run on an Android platform, so the iOS rule must leave the object on each time.
    EXPECT_TRUE(ios->activeSelf());

    auto* button = engine::GameObject::Create("Button");
    button->SetActive(false);
    auto* controller = button->AddComponent<core::ButtonController>();
    // Starts as true so that the option has something to switch off. On a TV the configuration
    // turns it to false; on a phone it must stay true.
    controller->switchOtherPanel = true;
    button->AddComponent<core::AtvButtonControllerConfiguration>()->deselectedSwitchOtherPanelInAtv = true;
    // Both components and their fields are in place before this activation, which is when the
    // option is applied.
    button->SetActive(true);
    EXPECT_EQ(controller->switchOtherPanel, !tv);
  }
}

TEST_F(PlatformWidgetsTest, TheNoAdsAndNoPurchasesConditionsReadTheTuning) {
  auto* holder = engine::GameObject::Create("Registries");
  auto* config = holder->AddComponent<core::ConfigDatabase>();
  auto* object = engine::GameObject::Create("Conditions");
  auto* noAds = object->AddComponent<core::NoAdsCondition>();
  auto* noIap = object->AddComponent<core::NoIapCondition>();
  // A freshly made tuning has both flags off, so neither condition holds.
  EXPECT_FALSE(noAds->IsConditionFulfilled());
  EXPECT_FALSE(noIap->IsConditionFulfilled());
  // Changed after the conditions were created: they must read the tuning at each call rather than
  // keep a value from their start.
  config->featureConfig.noAdsNoRateNoMoreGames = true;
  EXPECT_TRUE(noAds->IsConditionFulfilled());
  // The two flags are independent; turning off ads does not count as turning off purchases.
  EXPECT_FALSE(noIap->IsConditionFulfilled());
  config->featureConfig.noInAppPurchases = true;
  EXPECT_TRUE(noIap->IsConditionFulfilled());
}

}  // namespace
