// Where the remote's focus goes on Android TV as screens and popups come and go; that a tapped
// phone never gets a focus moved for it; and that keys on a phone take the focus as a remote does
// until the next tap.
#include "core/ui/MenuFixture.h"
#include "core/ui/WaitingBlocker.h"
#include "core/widgets/SelectedAnimation.h"
#include "engine/Settings.h"
#include "support/InputSteps.h"

namespace menutest {
namespace {

class FocusTest : public MenuFixture {
 protected:
  void TearDown() override {
    engine::Settings::DeleteKey("PlatformType");
    platform::PlatformChecker::Reset();
  }
  void UsePlatform(const std::string& type) {
    engine::Settings::SetString("PlatformType", type);
    platform::PlatformChecker::Reset();
  }
  engine::GameObject* Focused() { return engine::EventSystem::current()->currentSelectedGameObject(); }
};

TEST_F(FocusTest, OnTvScreensTakeTheFocusAndPopupsGiveItBack) {
  UsePlatform("ANDROID_TV");
  BuildMenu();
  EXPECT_TRUE(engine::EventSystem::current()->sendNavigationEvents);
  OpenScreen("test/ScreenA");
  engine::GameObject* screenButton = ButtonOf("test/ScreenA", "Go")->gameObject();
  EXPECT_EQ(Focused(), screenButton);

  menu_->ShowPopupMessage(core::MessagePopup::IconType::Question, "?", 2, {}, {"a", "b"}, [](int32_t) {});
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() != nullptr; }));
  auto* popup = Popups().CurrentlyOpen();
  EXPECT_EQ(Focused(), popup->InitiallySelected());
  EXPECT_NE(Focused(), nullptr);

  Popups().CloseCurrent();
  Steps(1);
  EXPECT_EQ(Focused(), screenButton) << "the popup gives the focus back as it closes";
  // Something takes the focus away meanwhile: 0.8 s later it is given back once more.
  engine::EventSystem::current()->SetSelectedGameObject(nullptr);
  Steps(60);
  EXPECT_EQ(Focused(), screenButton);
}

TEST_F(FocusTest, OnAPhoneATappedFocusIsOnlyEverCleared) {
  UsePlatform("ANDROID");
  BuildMenu();
  OpenScreen("test/ScreenA");
  EXPECT_EQ(Focused(), nullptr);
  // A tapped button does not stay selected.
  engine::EventSystem::current()->SetSelectedGameObject(ButtonOf("test/ScreenA", "Go")->gameObject());
  Steps(2);
  EXPECT_EQ(Focused(), nullptr);
  menu_->ShowPopupMessage(core::MessagePopup::IconType::Info, "i", 1, {}, {"ok"}, [](int32_t) {});
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() != nullptr; }));
  EXPECT_EQ(Focused(), nullptr);
}

TEST_F(FocusTest, OnAPhoneTheKeysTakeTheFocusUntilTheNextTap) {
  UsePlatform("ANDROID");
  BuildMenu();
  EXPECT_TRUE(engine::EventSystem::current()->sendNavigationEvents);
  OpenScreen("test/ScreenA");
  engine::GameObject* go = ButtonOf("test/ScreenA", "Go")->gameObject();
  engine::GameObject* back = ButtonOf("test/ScreenA", "Back")->gameObject();

  testsupport::PressKey(engine_, engine::Button::Down);
  EXPECT_EQ(Focused(), go) << "the first direction focuses the screen's first element";
  Steps(30);
  EXPECT_EQ(Focused(), go) << "a focus the keys gave stays";
  auto* pulse = go->GetComponent<core::SelectedAnimation>();
  ASSERT_NE(pulse, nullptr);
  EXPECT_EQ(core::SelectedAnimation::Current(), pulse);
  EXPECT_NE(pulse->root()->transform().localScale().x, 1.0f) << "the focused button pulses";
  testsupport::PressKey(engine_, engine::Button::Up);
  EXPECT_EQ(Focused(), back);
  testsupport::PressKey(engine_, engine::Button::Down);
  EXPECT_EQ(Focused(), go);

  // Popups take the focus and give it back, as on a TV.
  menu_->ShowPopupMessage(core::MessagePopup::IconType::Question, "?", 2, {}, {"a", "b"}, [](int32_t) {});
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() != nullptr; }));
  EXPECT_EQ(Focused(), Popups().CurrentlyOpen()->InitiallySelected());
  Popups().CloseCurrent();
  Steps(1);
  EXPECT_EQ(Focused(), go);
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() == nullptr; }));
  Steps(2);

  // Enter presses it; the next screen opens focused.
  testsupport::PressKey(engine_, engine::Button::Submit);
  ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == Panel("test/ScreenB"); }));
  Steps(2);
  EXPECT_EQ(Focused(), ButtonOf("test/ScreenB", "Go")->gameObject());

  // While the waiting blocker stands, a direction focuses nothing below it.
  engine::EventSystem::current()->SetSelectedGameObject(nullptr);
  core::WaitingBlocker::Instance()->ShowWaitingBlocker();
  testsupport::PressKey(engine_, engine::Button::Down);
  EXPECT_EQ(Focused(), nullptr);
  core::WaitingBlocker::Instance()->HideWaitingBlocker();
  testsupport::PressKey(engine_, engine::Button::Down);
  EXPECT_EQ(Focused(), ButtonOf("test/ScreenB", "Go")->gameObject());

  // A tap takes over: the keys' focus goes, even when the tap lands on the focused button, and the
  // tapped button is let go a frame later.
  testsupport::Tap(engine_, ButtonOf("test/ScreenB", "Go")->gameObject());
  EXPECT_FALSE(engine::EventSystem::current()->keyNavigation());
  Steps(2);
  EXPECT_EQ(Focused(), nullptr);
  EXPECT_EQ(core::SelectedAnimation::Current(), nullptr) << "no pulse is left behind";
}

}  // namespace
}  // namespace menutest
