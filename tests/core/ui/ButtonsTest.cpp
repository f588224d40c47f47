// The click lock of buttons and toggles, and the back key's priorities and debounce.
#include "core/ui/MenuFixture.h"
#include "core/ui/WaitingBlocker.h"

namespace menutest {
namespace {

class ButtonsTest : public MenuFixture {
 protected:
  core::ButtonController* MakeButton(const std::string& name, bool interactable = true) {
    auto* o = engine::RectTransform::Create(name, root_)->gameObject();
    auto* button = o->AddComponent<engine::UIButton>();
    button->SetInteractable(interactable);
    return o->AddComponent<core::ButtonController>();
  }
};

TEST_F(ButtonsTest, ASecondLockKeepsTheStateSavedByTheFirst) {
  BuildMenu();
  auto* normal = MakeButton("Normal");
  auto* disabledByScreen = MakeButton("Disabled", false);
  core::ButtonController::onClickEvent.Raise(true);
  core::ButtonController::onClickEvent.Raise(true);  // e.g. two switching buttons in one frame
  EXPECT_FALSE(normal->button()->interactable());
  core::ButtonController::onClickEvent.Raise(false);
  EXPECT_TRUE(normal->button()->interactable()) << "the second lock saved the locked state";
  EXPECT_FALSE(disabledByScreen->button()->interactable());
}

// A button whose screen sets its state in code (a locked stage, a spent one-time button) keeps
// that state through every lock and unlock, whenever the screen set it.
TEST_F(ButtonsTest, AnUnlockGivesBackWhatTheButtonsScreenSetNotAStateRememberedBefore) {
  BuildMenu();
  enum class When { BeforeTheLock, DuringTheLock, WithoutALock };
  struct Case {
    When when;
    bool set;
    bool byPanelClose;  // the unlock of a panel's close, else a layer's unlock
  };
  const Case cases[] = {
      {When::BeforeTheLock, false, false}, {When::DuringTheLock, false, false},
      {When::DuringTheLock, false, true},  {When::DuringTheLock, true, false},
      {When::WithoutALock, false, false},  {When::WithoutALock, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "when " << static_cast<int>(c.when) << ", set " << c.set
                                    << (c.byPanelClose ? ", a panel closes" : ", a layer unlocks"));
    auto* b = MakeButton("Stage", !c.set);
    if (c.when == When::BeforeTheLock) b->button()->SetInteractable(c.set);
    if (c.when != When::WithoutALock) core::ButtonController::onClickEvent.Raise(true);
    if (c.when == When::DuringTheLock) b->button()->SetInteractable(c.set);
    if (c.when == When::WithoutALock) b->button()->SetInteractable(c.set);
    if (c.when != When::WithoutALock) EXPECT_FALSE(b->button()->IsInteractable()) << "the lock holds";
    if (c.byPanelClose)
      core::MenuPanel::OnClosedEvent.Raise();
    else
      core::ButtonController::onClickEvent.Raise(false);
    EXPECT_EQ(b->button()->interactable(), c.set);
    EXPECT_FALSE(b->locked());
    engine::GameObject::DestroyImmediate(b->gameObject());
  }
}

TEST_F(ButtonsTest, OnlySoundButtonsPlayTheirSoundAndLeaveTheLockAlone) {
  BuildMenu();
  auto* quiet = MakeButton("Quiet");
  quiet->onlySound = true;
  quiet->soundType = core::SoundType::Button001;
  auto* other = MakeButton("Other");
  std::vector<core::SoundType> sounds;
  auto soundSub = core::ButtonController::onPlayClickSoundEvent.Subscribe(
      [&](core::SoundType s) { sounds.push_back(s); });
  core::ButtonController::onClickEvent.Raise(true);
  quiet->button()->onClick.Raise();
  EXPECT_FALSE(other->button()->interactable());
  EXPECT_EQ(sounds, std::vector<core::SoundType>{core::SoundType::Button001});
  // A plain button's click is itself an unlock.
  other->button()->SetInteractable(true);
  other->button()->onClick.Raise();
  EXPECT_TRUE(quiet->button()->interactable());
  EXPECT_EQ(sounds.back(), core::SoundType::GUI_Tap);
}

TEST_F(ButtonsTest, TogglesLockAmongThemselvesAndComeBackWhenAPanelCloses) {
  BuildMenu();
  auto* o = engine::RectTransform::Create("Toggle", root_)->gameObject();
  auto* toggle = o->AddComponent<engine::Toggle>();
  auto* controller = o->AddComponent<core::ToggleController>();
  controller->switchOtherPanel = true;
  toggle->SetIsOn(true);  // bound to the change: locks the toggles
  EXPECT_FALSE(toggle->interactable());
  core::ButtonController::onClickEvent.Raise(false);  // the layers unlock buttons only
  EXPECT_FALSE(toggle->interactable());
  core::MenuPanel::OnClosedEvent.Raise();
  EXPECT_TRUE(toggle->interactable());
}

TEST_F(ButtonsTest, TheBackKeyIsDebouncedAcrossAllBackButtons) {
  BuildMenu();
  // Two back buttons outside any panel: the first registered takes a key, the shared debounce
  // keeps the second from taking the same press.
  std::vector<int> clicks(2, 0);
  std::vector<engine::Subscription> subs;
  for (int i = 0; i < 2; ++i) {
    auto* o = engine::RectTransform::Create("Back" + std::to_string(i), root_)->gameObject();
    auto* button = o->AddComponent<engine::UIButton>();
    o->AddComponent<core::BackButtonController>();
    subs.push_back(button->onClick.Subscribe([&clicks, i] { ++clicks[i]; }));
  }
  Steps(1);  // they register when they start
  struct Case {
    double gap;
    int taken;
  };
  for (const Case c : {Case{0.3, 1}, Case{0.4, 2}}) {
    SCOPED_TRACE(c.gap);
    clicks = {0, 0};
    core::BackButtonController::lastClickTime = -10;
    const double start = engine::Time::unscaledTime();
    input_->Send(core::InputEventType::Back);
    StepUntil([&] { return engine::Time::unscaledTime() >= start + c.gap; });
    input_->Send(core::InputEventType::Back);
    EXPECT_EQ(clicks[0], c.taken);
    EXPECT_EQ(clicks[1], 0);
  }
}

TEST_F(ButtonsTest, WhileAPopupIsOpenOnlyPopupBackButtonsReact) {
  BuildMenu();
  OpenScreen("test/ScreenA");
  Popups().OpenPanel("popups/ComingSoonPopup", std::nullopt, 0);
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() != nullptr; }));
  Steps(2);
  int screenBack = 0;
  auto sub = ButtonOf("test/ScreenA", "Back")->onClick.Subscribe([&] { ++screenBack; });
  PressBack();
  EXPECT_EQ(screenBack, 0);
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() == nullptr; })) << "the popup's back button";
  EXPECT_EQ(Gui().CurrentlyOpen(), Panel("test/ScreenA"));
}

TEST_F(ButtonsTest, TheWaitingBlockerSwallowsTheBackKeyWithoutTouchingTheDebounce) {
  BuildMenu();
  OpenScreen("test/ScreenA");
  core::BackButtonController::lastClickTime = -10;
  int clicks = 0;
  auto sub = ButtonOf("test/ScreenA", "Back")->onClick.Subscribe([&] { ++clicks; });
  core::WaitingBlocker::Instance()->ShowWaitingBlocker();
  input_->Send(core::InputEventType::Back);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(core::BackButtonController::lastClickTime, -10);
  core::WaitingBlocker::Instance()->HideWaitingBlocker();
  // A key reaching a button that cannot be used is spent by the debounce without a click.
  ButtonOf("test/ScreenA", "Back")->SetInteractable(false);
  input_->Send(core::InputEventType::Back);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(core::BackButtonController::lastClickTime, 0);
}

TEST_F(ButtonsTest, BackButtonsLeaveTheInputServiceWhenTheyGo) {
  BuildMenu();
  OpenScreen("test/ScreenA");
  const size_t listening = input_->listeners.size();
  EXPECT_GE(listening, 1u);
  engine::GameObject::DestroyImmediate(Panel("test/ScreenA")->gameObject());
  EXPECT_EQ(input_->listeners.size(), listening - 1);
}

}  // namespace
}  // namespace menutest
