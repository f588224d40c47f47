// The localisation tables: which table serves a culture, the language change, and missing keys.
#include <gtest/gtest.h>

#include "engine/Localization.h"
#include "support/LogCapture.h"

namespace {

// The localisation state is static and shared by all tests in the program, so it is reset on both
// sides of each test.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Localization::Reset(); }
  void TearDown() override {
    // An empty optional takes back the culture a test has set, so that it doesn't reach the tests
    // that follow.
    engine::Localization::SetDeviceCulture(std::nullopt);
    engine::Localization::Reset();
  }
};

TEST_F(LocalizationTest, CulturesMapOntoTheTablesThatServeThem) {
  struct Case {
    const char* culture;
    const char* table;  // nullptr: none
  };
  // For Chinese the region or the script picks the table: CN, SG and Hans give the simplified one,
  // TW, HK and Hant the traditional one. An encoding suffix such as ".UTF-8" makes no difference,
  // and a table's own name maps to itself.
  for (const Case c : {Case{"zh_CN.UTF-8", "zh-CHS"}, Case{"zh_SG", "zh-CHS"}, Case{"zh-Hans-CN", "zh-CHS"},
                       Case{"zh_TW.UTF-8", "zh-CHT"}, Case{"zh_HK", "zh-CHT"}, Case{"zh-Hant", "zh-CHT"},
                       Case{"en_GB.UTF-8", "en"}, Case{"en", "en"}, Case{"zh-CHT", "zh-CHT"},
                       Case{"fr_FR.UTF-8", nullptr}, Case{"C", nullptr}, Case{"POSIX", nullptr}}) {
    SCOPED_TRACE(c.culture);
    auto table = engine::Localization::TableFor(c.culture);
    if (c.table)
      EXPECT_EQ(table.value_or("<none>"), c.table);
    else
      EXPECT_FALSE(table.has_value());
  }
  // An unsupported device language gives no value instead of falling back to English, which leaves
  // the choice to the caller.
  engine::Localization::SetDeviceCulture("de_DE");
  EXPECT_FALSE(engine::Localization::DeviceCultureIfSupported().has_value());
  engine::Localization::SetDeviceCulture("en_US.UTF-8");
  EXPECT_EQ(engine::Localization::DeviceCultureIfSupported().value_or(""), "en");
}

TEST_F(LocalizationTest, ChangingTheLanguageRaisesTheEventAndSwitchesTheTexts) {
  int changes = 0;
  auto sub = engine::Localization::onLanguageChanged().Subscribe([&] { ++changes; });
  ASSERT_TRUE(engine::Localization::ChangeLanguage("en"));
  EXPECT_EQ(engine::Localization::GetText("Popup.Generic.Ok"), "OK");
  ASSERT_TRUE(engine::Localization::ChangeLanguage("zh-CHS"));
  EXPECT_EQ(engine::Localization::GetText("Popup.Generic.Ok"), "确定");
  // A refused change keeps the current language and raises no event, so the count stays at the 2
  // successful changes.
  EXPECT_FALSE(engine::Localization::ChangeLanguage("xx"));
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "zh-CHS");
  EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationTest, AMissingKeyReadsAsItsKeyAndIsLoggedOnce) {
  testsupport::LogCapture log;
  engine::Localization::ChangeLanguage("en");
  EXPECT_EQ(engine::Localization::GetText("No.Such.Key"), "No.Such.Key");
  EXPECT_EQ(engine::Localization::GetText("No.Such.Key"), "No.Such.Key");
  size_t lines = 0;
  // Each comparison adds 0 or 1, so this counts the log entries that mention the key, whichever
  // call wrote them. Two lookups must give one entry.
  for (const auto& e : log.entries()) lines += e.text.find("No.Such.Key") != std::string::npos;
  EXPECT_EQ(lines, 1u);
  EXPECT_FALSE(engine::Localization::HasKey("No.Such.Key"));
}

}  // namespace
