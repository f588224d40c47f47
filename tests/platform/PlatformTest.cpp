#include <gtest/gtest.h>

#include "engine/AppPaths.h"
#include "engine/Settings.h"
#include "platform/AnalyticsManager.h"
#include "platform/PlatformChecker.h"
#include "platform/standin/AndroidPermissions.h"
#include "platform/standin/AndroidStorage.h"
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
    engine::AppPaths::SetDataFolder(saved_);
    engine::Settings::Reload();
  }
  testsupport::TempFolder data_;
  std::filesystem::path saved_;
};

TEST_F(PlatformTest, TheMicrophonePermissionIsASettingAndAnythingButGrantedRefuses) {
  using platform::AndroidPermissions;
  EXPECT_TRUE(AndroidPermissions::HasUserAuthorizedPermission(AndroidPermissions::Microphone));
  EXPECT_FALSE(AndroidPermissions::HasUserAuthorizedPermission("android.permission.CAMERA"));
  for (const auto& [value, granted] : {std::pair{"granted", true}, {"refused", false}, {"yes", false}}) {
    engine::Settings::SetString(AndroidPermissions::kSettingKey, value);
    EXPECT_EQ(AndroidPermissions::HasUserAuthorizedPermission(AndroidPermissions::Microphone), granted)
        << value;
  }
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
  EXPECT_EQ(platform::AndroidStorage::GetInternalStoragePath(), (root / ".").lexically_normal());
  EXPECT_EQ(platform::AndroidStorage::GetExternalStoragePath(), root / "external");
  engine::Settings::SetString("Storage.InternalFolder", "files/saves");
  EXPECT_EQ(platform::AndroidStorage::GetInternalStoragePath(), root / "files" / "saves");
  for (const char* escape : {"../elsewhere", "/etc", "a/../../b"}) {
    engine::Settings::SetString("Storage.ExternalFolder", escape);
    EXPECT_EQ(platform::AndroidStorage::GetExternalStoragePath(), root / "external") << escape;
  }
}

TEST(AnalyticsManager, RoundDownFloorsInWholeNumbers) {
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
