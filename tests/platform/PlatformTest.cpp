/*
 * Checks the platform layer's answers on a desktop run: the device type, a permission, the storage
 * folders, the screen orientation and a rounding helper. Several of them come from settings, so
 * the fixture points the settings at a temporary folder. The device type is worked out once and
 * then kept in PlatformChecker, which is why a test that changes the setting calls Reset before it
 * asks again. Tests that need frames make their own Engine.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "platform/AnalyticsManager.h"
#include "platform/ApplicationPermissions.h"
#include "platform/OrientationHelper.h"
#include "platform/PlatformChecker.h"
#include "platform/standin/AndroidPermissions.h"
#include "platform/standin/AndroidStorage.h"
#include "platform/standin/AndroidTvChecker.h"
#include "platform/standin/ScreenOrientation.h"
#include "support/TempFolder.h"

namespace {
using platform::PlatformChecker;
using platform::PlatformTypes;

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engine::AppPaths::DataFolder();
    engine::AppPaths::SetDataFolder(data_.path());
    engine::Settings::Reload();
    PlatformChecker::Reset();
  }
  void TearDown() override {
    PlatformChecker::Reset();
    // The folder is put back before the reload, so that the settings are read again from where the
    // test found them.
    engine::AppPaths::SetDataFolder(saved_);
    engine::Settings::Reload();
  }
  testsupport::TempFolder data_;
  std::filesystem::path saved_;
};

TEST_F(PlatformTest, TheMicrophonePermissionIsASettingAndAnythingButGrantedRefuses) {
  using platform::AndroidPermissions;
  using platform::ApplicationPermissions;
  using platform::PermissionType;
  EXPECT_TRUE(ApplicationPermissions::CheckPermission(PermissionType::RECORD_AUDIO));
  EXPECT_FALSE(AndroidPermissions::CheckPermission("android.permission.CAMERA"));
  // The text "granted" grants, and "yes" refuses just as "refused" does. With no setting at all,
  // as above, the microphone is granted.
  for (const auto& [value, granted] : {std::pair{"refused", false}, {"yes", false}, {"granted", true}}) {
    engine::Settings::SetString(AndroidPermissions::kSettingKey, value);
    ApplicationPermissions::RequestPermissions(PermissionType::RECORD_AUDIO);  // nobody to ask here
    EXPECT_EQ(ApplicationPermissions::CheckPermission(PermissionType::RECORD_AUDIO), granted) << value;
  }
}

TEST_F(PlatformTest, TheTvTestIsAskedOnceAndAFailedOneIsAskedAgain) {
  int asks = 0;
  std::optional<bool> answer;  // the test fails first
  // Captures the locals by reference, so changing answer below changes the next reply, and the
  // function has to be taken out again before they go out of scope.
  platform::AndroidTvChecker::SetAnswer([&] { return ++asks, answer; });
  // A failed test counts as a phone for this call, but that result is not kept: the next call asks
  // again.
  EXPECT_EQ(PlatformChecker::PlatformType(), PlatformTypes::ANDROID);
  answer = true;
  EXPECT_EQ(PlatformChecker::PlatformType(), PlatformTypes::ANDROID_TV);
  {
    engine::Engine engine{engine::EngineOptions{.render = false}};
    engine::SceneManager::Register(7, "Other", [](engine::Scene&) {});
    engine::SceneManager::LoadScene(7);
    engine.StepFrames(2);
    EXPECT_EQ(PlatformChecker::PlatformType(), PlatformTypes::ANDROID_TV)
        << "another scene reads the kept value";
    engine::SceneManager::Shutdown();
    engine::SceneManager::Unregister(7);
  }
  // One failed ask and one that answered; the read from the other scene added none.
  EXPECT_EQ(asks, 2);
  platform::AndroidTvChecker::SetAnswer(nullptr);
}

TEST_F(PlatformTest, PlatformValuesMatchAsOnAPhoneOrATv) {
  using platform::EnabledPlatformType;
  // The two checks part on -1: it matches neither device for PlatformChecker, while
  // EnabledPlatformType takes it as all platforms. On a phone 11 passes both checks and -100
  // passes neither.
  struct Case {
    int32_t value;
    bool phone, tv;                // PlatformChecker::ValidPlatform
    bool enabledPhone, enabledTv;  // EnabledPlatformType::ValidPlatform
  } cases[] = {
      {-1, false, false, true, true},    // ALL
      {11, true, false, true, false},    // ANDROID: not on a TV
      {-100, false, true, false, true},  // ANDROID_TV
      {0, false, false, false, false},   // EDITOR
      {8, false, false, false, false},   // IOS
  };
  for (bool tv : {false, true}) {
    engine::Settings::SetString("PlatformType", tv ? "ANDROID_TV" : "ANDROID");
    PlatformChecker::Reset();
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.value) + (tv ? " on a TV" : " on a phone"));
      EXPECT_EQ(PlatformChecker::ValidPlatform(c.value), tv ? c.tv : c.phone);
      EXPECT_EQ(EnabledPlatformType::ValidPlatform(c.value), tv ? c.enabledTv : c.enabledPhone);
    }
  }
}

TEST_F(PlatformTest, APortraitScreenIsTurnedToLandscapeAndTheHelperGoes) {
  using platform::ScreenOrientation;
  for (const auto& [width, height, portrait] : {std::tuple{720, 1280, true}, {1280, 720, false}}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    engine::Engine engine{engine::EngineOptions{.render = false, .width = width, .height = height}};
    ScreenOrientation::Reset();
    auto* helper = platform::OrientationHelper::Create();
    // The Ref turns false once the object is destroyed, whereas the raw helper pointer would
    // dangle, so after the frames the test looks at the Ref.
    engine::Ref<engine::GameObject> object = helper->gameObject();
    helper->CheckOrientation();
    engine.StepFrames(4);
    EXPECT_FALSE(object) << "the helper removes its object";
    // Both sizes end in LandscapeLeft; what differs is autorotation to portrait, off for 720x1280
    // and on for 1280x720.
    EXPECT_EQ(ScreenOrientation::autorotateToPortrait, !portrait);
    EXPECT_EQ(ScreenOrientation::orientation(), ScreenOrientation::Orientation::LandscapeLeft);
  }
  ScreenOrientation::Reset();
}

TEST_F(PlatformTest, TheDesktopIsAPhoneUnlessTheSettingSaysOtherwiseAndTheValueIsKept) {
  struct Case {
    const char* setting;
    PlatformTypes type;
  } cases[] = {{nullptr, PlatformTypes::ANDROID},
               {"ANDROID_TV", PlatformTypes::ANDROID_TV},
               {"EDITOR", PlatformTypes::EDITOR},
               {"IOS", PlatformTypes::IOS},
               {"toaster", PlatformTypes::ANDROID}};
  // A missing setting and an unknown word such as "toaster" both fall back to ANDROID.
  for (const auto& c : cases) {
    engine::Settings::DeleteAll();
    if (c.setting) engine::Settings::SetString("PlatformType", c.setting);
    PlatformChecker::Reset();
    EXPECT_EQ(PlatformChecker::PlatformType(), c.type);
    engine::Settings::SetString("PlatformType", "EDITOR");
    EXPECT_EQ(PlatformChecker::PlatformType(), c.type) << "worked out once and kept";
  }
}

TEST_F(PlatformTest, StorageFoldersStayInsideTheDataFolder) {
  const auto root = engine::AppPaths::DataFolder();
  // Normalising leaves a trailing separator: /data/. becomes /data/, which does not compare equal
  // to /data.
  EXPECT_EQ(platform::AndroidStorage::GetInternalStoragePath(), (root / ".").lexically_normal());
  EXPECT_EQ(platform::AndroidStorage::GetExternalStoragePath(), root / "external");
  engine::Settings::SetString("Storage.InternalFolder", "files/saves");
  EXPECT_EQ(platform::AndroidStorage::GetInternalStoragePath(), root / "files" / "saves");
  // Each of these would leave the root: one climbs, one is absolute, and a/../../b normalises to
  // ../b. The answer falls back to the default folder.
  for (const char* escape : {"../elsewhere", "/etc", "a/../../b"}) {
    engine::Settings::SetString("Storage.ExternalFolder", escape);
    EXPECT_EQ(platform::AndroidStorage::GetExternalStoragePath(), root / "external") << escape;
  }
}

TEST(AnalyticsManager, RoundDownFloorsInWholeNumbers) {
  // The division floors, it does not truncate: -1 / 10 gives -1 and so -10, not 0. In the last row
  // -2147483648 / 3 floors to -715827883, whose product -2147483649 does not fit an int, so the
  // value comes back unchanged.
  struct Case {
    int value, significance, expected;
  } cases[] = {{57, 10, 50},
               {60, 10, 60},
               {-1, 10, -10},
               {0, 10, 0},
               {16777217, 1, 16777217},  // beyond a float's exact integers
               {2147483647, 10, 2147483640},
               {-2147483647 - 1, 3, -2147483647 - 1}};  // the floor's product leaves the int range
  for (const auto& c : cases)
    EXPECT_EQ(platform::AnalyticsManager::RoundDown(c.value, c.significance), c.expected)
        << c.value << " / " << c.significance;
}

}  // namespace
