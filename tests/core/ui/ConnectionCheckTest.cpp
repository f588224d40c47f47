// The one connection check of the screens' online buttons, and the policy of the screens' static
// instances.
#include <chrono>
#include <thread>

#include "core/language/LocalizedText.h"
#include "core/ui/ConnectionCheck.h"
#include "core/ui/MenuFixture.h"
#include "core/ui/MessagePopup.h"
#include "core/ui/ScreenInstance.h"
#include "core/ui/WaitingBlocker.h"
#include "core/util/InternetChecker.h"
#include "platform/AnalyticsManager.h"

namespace menutest {
namespace {

class ConnectionCheckTest : public MenuFixture {
 protected:
  void TearDown() override { core::InternetChecker::SetResolver(nullptr); }
  // Steps with a little sleep, so that the lookup's worker can answer.
  bool Answered(const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) {
      engine_.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

TEST_F(ConnectionCheckTest, TheActionRunsOnlyWhenConnectedAndTheBlockerAlwaysGoes) {
  struct Case {
    const char* what;
    core::InternetChecker::Resolver resolver;
    bool screenGoes;  // the screen is destroyed while the lookup runs
    bool acted, dialog;
  };
  const Case cases[] = {
      {"connected", [](const std::string&) { return true; }, false, true, false},
      {"no address", [](const std::string&) { return false; }, false, false, true},
      {"a failed lookup", [](const std::string&) -> bool { throw std::runtime_error("offline"); }, false,
       false, true},
      {"the screen gone first", [](const std::string&) { return true; }, true, false, false},
  };
  BuildMenu();
  auto* blocker = core::WaitingBlocker::Instance();
  ASSERT_NE(blocker, nullptr);
  std::vector<std::string> events;
  auto sub = platform::AnalyticsManager::onEventLogged().Subscribe(
      [&](const std::string& name, const platform::AnalyticsParameters&) { events.push_back(name); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    core::InternetChecker::SetResolver(c.resolver);
    // A screen of a scene without a checker of its own, as the game scene's results screen is.
    auto* screenObject = engine::GameObject::Create("Screen", root_);
    auto* screen = screenObject->AddComponent<core::MenuPanel>();
    screen->SetMenuSystem(menu_);
    core::ConnectionCheck check(*screen);
    bool acted = false;
    check.Run([&] { acted = true; });
    EXPECT_TRUE(blocker->IsWaiting());
    if (c.screenGoes) engine::GameObject::DestroyImmediate(screenObject);
    ASSERT_TRUE(Answered([&] { return !blocker->IsWaiting(); }));
    StepUntil([&] { return Popups().CurrentlyOpen() != nullptr; }, c.dialog ? 120 : 10);
    EXPECT_EQ(acted, c.acted);
    auto* popup = dynamic_cast<core::MessagePopup*>(Popups().CurrentlyOpen());
    EXPECT_EQ(popup != nullptr, c.dialog);
    if (popup) EXPECT_EQ(popup->message->text(), core::Localized::Text("Popup.NoInternet.Message"));
    EXPECT_EQ(events,
              c.dialog ? std::vector<std::string>{"NoInternetConnection"} : std::vector<std::string>{});
    if (popup) {
      Popups().CloseCurrent();
      ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() == nullptr; }));
    }
    if (!c.screenGoes) engine::GameObject::Destroy(screenObject);
    Steps(1);
  }
}

TEST_F(ConnectionCheckTest, AScreenInstanceIsClaimedWhenMadeAndGivenUpOnlyByItsHolder) {
  using Slot = core::ScreenInstance<core::MenuPanel>;
  auto* a = engine::GameObject::Create("A")->AddComponent<core::MenuPanel>();
  auto* b = engine::GameObject::Create("B")->AddComponent<core::MenuPanel>();
  for (const auto claim : {Slot::Claim::Latest, Slot::Claim::IfEmpty}) {
    SCOPED_TRACE(claim == Slot::Claim::Latest ? "latest" : "if empty");
    Slot slot;
    EXPECT_FALSE(slot);
    slot.Made(a, claim);
    slot.Made(b, claim);
    auto* holder = claim == Slot::Claim::Latest ? b : a;
    auto* other = holder == a ? b : a;
    EXPECT_EQ(slot.get(), holder);
    slot.Gone(other);  // a screen that does not hold the slot leaves it alone
    EXPECT_EQ(slot.get(), holder);
    slot.Gone(holder);
    EXPECT_FALSE(slot);
  }
  // A destroyed screen reads empty even when it never gave the slot up.
  Slot slot;
  slot.Made(a);
  engine::GameObject::Destroy(a->gameObject());
  Steps(1);
  EXPECT_EQ(slot.get(), nullptr);
}

}  // namespace
}  // namespace menutest
