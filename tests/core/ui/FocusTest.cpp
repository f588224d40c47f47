// Where the remote's focus goes on Android TV as screens and popups come and go, and that a
// phone never gets a focus moved for it.
#include "core/ui/MenuFixture.h"
#include "engine/Settings.h"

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

TEST_F(FocusTest, OnAPhoneTheFocusIsOnlyEverCleared) {
  UsePlatform("ANDROID");
  BuildMenu();
  EXPECT_FALSE(engine::EventSystem::current()->sendNavigationEvents);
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

}  // namespace
}  // namespace menutest
