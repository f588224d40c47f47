// Panel layers: the open and close sequences, history and back navigation, the click lock they
// release, and the popup layer's canvas.
#include "core/scenes/ScreenTransition.h"
#include "core/ui/MenuFixture.h"
#include "core/ui/WaitingBlocker.h"
#include "support/LogCapture.h"

namespace menutest {
namespace {

using Screens = std::vector<std::string>;
const Screens kWithHome = {"test/Home", "test/ScreenA", "test/ScreenB", "test/ScreenC"};

core::HandOffTable Tagged(const std::string& tag) {
  return {{"tag", std::string(tag)}};
}

std::vector<std::string> History(core::PanelManager& layer) {
  std::vector<std::string> names;
  for (const auto& item : layer.panelHistory)
    names.push_back(item.panelInstance ? item.panelInstance->name() : "?");
  return names;
}

class PanelFrameworkTest : public MenuFixture {};

TEST_F(PanelFrameworkTest, BackNavigationWalksTheHistoryAndFallsBackToTheFirstScreen) {
  BuildMenu(kWithHome);
  OpenScreen("test/ScreenA", Tagged("a"));
  OpenScreen("test/ScreenB", Tagged("b"));
  OpenScreen("test/ScreenC", Tagged("c"));
  EXPECT_EQ(History(Gui()), (std::vector<std::string>{"ScreenA", "ScreenB", "ScreenC"}));

  Gui().OpenPreviousPanel();
  ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == Panel("test/ScreenB"); }));
  EXPECT_EQ(DataTag(Panel("test/ScreenB")->lastData), "b");  // its first open data again
  EXPECT_EQ(History(Gui()), (std::vector<std::string>{"ScreenA", "ScreenB"}));

  Gui().OpenPreviousPanel();
  ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == Panel("test/ScreenA"); }));
  EXPECT_EQ(DataTag(Panel("test/ScreenA")->lastData), "a");
  EXPECT_EQ(History(Gui()), (std::vector<std::string>{"ScreenA"}));

  Gui().OpenPreviousPanel();  // one entry left: the layer's first screen, as a new entry
  ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == Panel("test/Home"); }));
  EXPECT_EQ(DataTag(Panel("test/Home")->lastData), "<none>");
  EXPECT_EQ(History(Gui()), (std::vector<std::string>{"ScreenA", "Home"}));
  // Only one screen is ever shown.
  int active = 0;
  for (const auto& name : kWithHome) active += Panel(name)->gameObject()->activeSelf();
  EXPECT_EQ(active, 1);
}

TEST_F(PanelFrameworkTest, ASwitchClosesTheOldScreenBeforeTheNewOneGetsItsData) {
  BuildMenu();
  OpenScreen("test/ScreenA");
  auto* a = Panel("test/ScreenA");
  auto* b = Panel("test/ScreenB");
  Gui().OpenPanel("test/ScreenB", Tagged("b"), 0);
  // A plays its close first; B is not touched until A is gone.
  int framesWithBothActive = 0;
  ASSERT_TRUE(StepUntil([&] {
    framesWithBothActive += a->gameObject()->activeSelf() && b->gameObject()->activeSelf();
    return Gui().CurrentlyOpen() == b;
  }));
  EXPECT_EQ(framesWithBothActive, 0);
  EXPECT_EQ(b->opens, 1);
  EXPECT_TRUE(b->Animator()->GetBool("Open"));
  EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(PanelFrameworkTest, OpeningTheOpenScreenDoesNothing) {
  BuildMenu();
  OpenScreen("test/ScreenA");
  const int opens = Panel("test/ScreenA")->opens;
  Gui().OpenPanel("test/ScreenA", Tagged("again"), 0);
  Steps(30);
  EXPECT_EQ(Panel("test/ScreenA")->opens, opens);
  EXPECT_EQ(Gui().panelHistory.size(), 1u);
}

TEST_F(PanelFrameworkTest, AClickThatSwitchesScreensLocksEveryButtonUntilTheSwitchEnds) {
  BuildMenu();
  OpenScreen("test/ScreenA");
  auto* go = ButtonOf("test/ScreenA", "Go");
  auto* back = ButtonOf("test/ScreenA", "Back");
  ASSERT_TRUE(go && back);
  Click(go->gameObject());
  EXPECT_FALSE(go->interactable());
  EXPECT_FALSE(back->interactable());
  // Unlocked when A's close ends, before B opens.
  ASSERT_TRUE(StepUntil([&] { return !Panel("test/ScreenA")->gameObject()->activeSelf(); }));
  EXPECT_TRUE(go->interactable());
  ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == Panel("test/ScreenB"); }));
  EXPECT_TRUE(ButtonOf("test/ScreenB", "Go")->interactable());
}

TEST_F(PanelFrameworkTest, ARequestThatIsIgnoredOrFailsStillReleasesTheLock) {
  BuildMenu(kWithHome);
  OpenScreen("test/ScreenC");  // its button opens ScreenC itself
  auto* go = ButtonOf("test/ScreenC", "Go");
  Click(go->gameObject());
  Steps(2);
  EXPECT_TRUE(go->interactable()) << "an ignored request left the buttons locked";

  OpenScreen("test/Home");  // its button opens a template the layer does not have
  testsupport::LogCapture log;
  auto* homeGo = ButtonOf("test/Home", "Go");
  Click(homeGo->gameObject());
  Steps(2);
  EXPECT_TRUE(homeGo->interactable()) << "a failed request left the buttons locked";
  EXPECT_TRUE(log.Contains("\"test/Nowhere\" is not a panel"));
  EXPECT_EQ(Gui().CurrentlyOpen(), Panel("test/Home"));
}

TEST_F(PanelFrameworkTest, ACloseInterruptedByAnOpenStillCompletes) {
  BuildMenu();
  OpenScreen("test/ScreenA");
  auto* a = Panel("test/ScreenA");
  Gui().CloseCurrent();
  Steps(3);
  a->Animator()->SetBool("Open", true);  // something asks it open again mid-close
  ASSERT_TRUE(StepUntil([&] { return !a->gameObject()->activeSelf(); }, 120));
  EXPECT_EQ(Gui().CurrentlyOpen(), nullptr);
}

TEST_F(PanelFrameworkTest, PopupCanvasFollowsPopupsTheBlockerAndTheTransition) {
  BuildMenu();
  engine::Canvas* canvas = Popups().canvas.get();
  ASSERT_NE(canvas, nullptr);
  // A popup opened while none is open: the empty close hides the canvas, three frames later the
  // popup shows it.
  menu_->ShowPopupMessage(core::MessagePopup::IconType::Info, "hi", 1, {}, {"ok"}, [](int32_t) {});
  EXPECT_FALSE(canvas->enabled());
  Steps(1);
  EXPECT_FALSE(canvas->enabled());
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() != nullptr; }, 10));
  EXPECT_TRUE(canvas->enabled());
  Popups().CloseCurrent();
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() == nullptr; }));
  EXPECT_FALSE(canvas->enabled());

  auto* blocker = core::WaitingBlocker::Instance();
  ASSERT_NE(blocker, nullptr);
  blocker->ShowWaitingBlocker();
  EXPECT_TRUE(canvas->enabled());
  EXPECT_TRUE(blocker->IsWaiting());
  blocker->HideWaitingBlocker();
  EXPECT_FALSE(canvas->enabled());
  EXPECT_FALSE(blocker->IsWaiting());
  // A hide without a show still raises its signal.
  int hides = 0;
  auto sub = blocker->onWaitingBlockerHide.Subscribe([&] { ++hides; });
  blocker->HideWaitingBlocker();
  EXPECT_EQ(hides, 1);

  auto* transition = core::ScreenTransition::Instance();
  ASSERT_NE(transition, nullptr);
  transition->Cover(0);
  EXPECT_TRUE(canvas->enabled());
  transition->UnCover(0);
  EXPECT_TRUE(canvas->enabled());  // the end signal comes a frame later
  Steps(1);
  EXPECT_FALSE(canvas->enabled());
}

TEST_F(PanelFrameworkTest, PanelsOfTheMenuSystemUseItAndEmbeddedOnesUseTheirParents) {
  BuildMenu();
  auto* a = Panel("test/ScreenA");
  EXPECT_EQ(a->GetMenuSystem(), menu_);
  auto* inner = engine::GameObject::Create("Inner", a->gameObject())->AddComponent<core::MenuPanel>();
  EXPECT_EQ(inner->GetMenuSystem(), menu_);
}

}  // namespace
}  // namespace menutest
