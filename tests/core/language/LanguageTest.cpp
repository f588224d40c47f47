// The start-up language, the font table and the texts' keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "core/language/FontManager.h"
#include "core/language/LanguageChecker.h"
#include "core/language/LanguageSetup.h"
#include "core/language/LocalizedText.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveFixture.h"
#include "core/save/SaveManager.h"
#include "core/ui/CoreLayoutKinds.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Settings.h"
#include "platform/PlatformChecker.h"

namespace {

// Localization state is static, so it is reset before and after each test. The save manager works
// on the store through a pointer.
class LanguageSetupTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    engine::Localization::Reset();
    store_.emplace(Fast());
    save_.emplace();
    save_->Init(&*store_, nullptr);
  }
  void TearDown() override {
    // The manager goes before the store it points to.
    save_.reset();
    store_.reset();
    // The device culture set by a test is withdrawn too, or the next test would start with it.
    engine::Localization::SetDeviceCulture(std::nullopt);
    engine::Localization::Reset();
    SaveFixture::TearDown();
  }
  engine::Engine engine_{engine::EngineOptions{.render = false}};
  std::optional<core::SaveDatabase> store_;
  std::optional<core::SaveManager> save_;
};

TEST_F(LanguageSetupTest, TheFirstStartStoresTheDeviceLanguageOrSimplifiedChinese) {
  struct Case {
    std::optional<std::string> culture;
    const char* chosen;
  };
  // German has no table and a missing culture names none, so both end at Simplified Chinese. The
  // other two show region tags mapped to table names: en_US to en, zh_TW to zh-CHT.
  for (const Case& c : {Case{"de_DE.UTF-8", "zh-CHS"}, Case{std::nullopt, "zh-CHS"},
                        Case{"en_US.UTF-8", "en"}, Case{"zh_TW", "zh-CHT"}}) {
    SCOPED_TRACE(c.culture.value_or("<none>"));
    // Needed in every round, because the round before stored its choice and a saved language takes
    // precedence over the device.
    save_->ChangeLanguage("");  // a save with an empty language: the device decides
    engine::Localization::SetDeviceCulture(c.culture);
    EXPECT_EQ(core::LanguageSetup::SetupLanguage(), c.chosen);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), c.chosen);
    // The argument is only a marker: getting the chosen code back instead shows that the choice
    // was stored.
    EXPECT_EQ(save_->GetLanguageCode("unused"), c.chosen);
  }
}

TEST_F(LanguageSetupTest, TheSavedLanguageWinsUnlessNoTableServesIt) {
  engine::Localization::SetDeviceCulture("en_US");
  save_->ChangeLanguage("zh-CHT");
  EXPECT_EQ(core::LanguageSetup::SetupLanguage(), "zh-CHT");
  save_->ChangeLanguage("tlh");  // a language no table has: every text would show its key
  EXPECT_EQ(core::LanguageSetup::SetupLanguage(), "en");
  // The unusable code is also replaced in the save, not just passed over for this start.
  EXPECT_EQ(save_->GetLanguageCode("unused"), "en");
}

TEST_F(LanguageSetupTest, OnATvAKeysTwinIsShownWhereOneExistsAndThePlainTextWhereNone) {
  engine::Settings::SetString("PlatformType", "ANDROID_TV");
  // Reset after the setting changes, so that the platform is worked out again from the new value.
  platform::PlatformChecker::Reset();
  for (const char* language : {"en", "zh-CHS"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(engine::Localization::ChangeLanguage(language));
    const std::string twin = "Tutorial.StageInfo.Message.1", plain = "Tutorial.StageInfo.Message.2";
    // These two checks pin down the tables: one key with a TV twin and one without. If the texts
    // change, the test stops here and does not compare the wrong thing.
    ASSERT_TRUE(engine::Localization::HasKey(twin + ".TV"));
    ASSERT_FALSE(engine::Localization::HasKey(plain + ".TV"));
    EXPECT_EQ(core::Localized::Text(twin), engine::Localization::GetText(twin + ".TV"));
    EXPECT_EQ(core::Localized::Text(plain), engine::Localization::GetText(plain));
    // A key without a text is shown as itself, so the comparison above would also hold for a
    // missing key. This rules that out.
    EXPECT_NE(core::Localized::Text(plain), plain) << "the key itself was shown";
  }
  // The setting is deleted before the reset, so that later tests do not run as a TV.
  engine::Settings::DeleteKey("PlatformType");
  platform::PlatformChecker::Reset();
}

TEST(LanguageCheckerTest, ClassifiesChineseTags) {
  using T = core::LanguageChecker::ChineseLanguageType;
  struct Case {
    const char* tag;
    T type;
  };
  // A script subtag outranks the region: zh-HK alone is Traditional, yet zh-Hans-HK is Simplified.
  for (const Case c : {Case{"zh-Hant-TW", T::Traditional}, Case{"zh-Hans-HK", T::Simplified},
                       Case{"zh-HK", T::Traditional}, Case{"zh-MO", T::Traditional},
                       Case{"zh-CN", T::Simplified}, Case{"en-US", T::Unknown}, Case{"", T::Unknown}}) {
    const std::string tag = c.tag;
    EXPECT_EQ(core::LanguageChecker::Classify(&tag), c.type) << c.tag;
  }
  EXPECT_EQ(core::LanguageChecker::Classify(nullptr), T::Unknown);
  EXPECT_EQ(core::LanguageChecker::GetChineseLanguageType(), T::Unknown);  // no tag on this platform
}

TEST(FontManagerTest, TheFirstRowOfALanguageWinsAndOthersGetTheDefault) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  auto* fonts = engine::GameObject::Create("Fonts")->AddComponent<core::FontManager>();
  auto first = std::make_shared<engine::Font>("first", "a.ttf");
  auto second = std::make_shared<engine::Font>("second", "b.ttf");
  fonts->fonts = {{"en", first}, {"en", second}};
  // The default is the same font as the second row's, so getting the first one for "en" excludes
  // both a later row and the default.
  fonts->defaultFont = second;
  EXPECT_EQ(fonts->GetFont("en"), first);
  EXPECT_EQ(fonts->GetFont("EN"), second);  // exact comparison
  EXPECT_EQ(core::FontManager::Instance(), fonts);
  // A localised font on an object without a text only listens.
  auto* lonely = engine::GameObject::Create("NoText")->AddComponent<core::LocalizedFont>();
  // The component goes through a frame before the language changes. The change must then pass
  // without a text to apply the font to.
  engine.Step();
  engine::Localization::ChangeLanguage("en");
  EXPECT_EQ(lonely->textObject.get(), nullptr);
}

// Every key a layout or the code names, and every key of any table, is in all three tables: no
// player ever sees a raw key.
TEST(LocalizationTablesTest, EveryKeyInUseIsInEveryTable) {
  engine::Localization::Reset();
  const std::vector<std::string> languages = engine::Localization::SupportedLanguages();
  ASSERT_EQ(languages, (std::vector<std::string>{"zh-CHS", "zh-CHT", "en"}));
  // The union of all tables, so a key that only one language has is reported for the other two.
  std::set<std::string> keys;
  for (const auto& l : languages)
    for (const auto& k : engine::Localization::Keys(l)) keys.insert(k);
  const std::filesystem::path source =
      std::filesystem::path(BRELLOQ_TEST_DATA_DIR).parent_path().parent_path();
  // The custom delimiter is required: the pattern itself contains a parenthesis followed by a
  // quote, which would end a plain raw string.
  const std::regex layoutKey(R"re("key"\s*:\s*"([A-Za-z0-9_.]+)")re");
  // Finds only keys written as literals. One put together at run time is checked only if some
  // table already has it.
  const std::regex codeKey(R"re(Localized::Text\("([A-Za-z0-9_.]+)"\))re");
  std::set<std::string> used;
  auto scan = [&](const std::filesystem::path& folder, const std::regex& pattern, const char* extension) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
      std::ifstream in(entry.path());
      // The file is read whole, so a match may run across line breaks. The text must outlive the
      // iterators below, which point into it.
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // A default-constructed iterator marks the end. Group 1 is the key without its quotes.
      for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        used.insert((*it)[1]);
    }
  };
  scan(source / "assets" / "ui", layoutKey, ".json");
  scan(source / "src", codeKey, ".cpp");
  // Without this, a pattern that no longer matches anything would let the test pass on the tables
  // alone.
  ASSERT_FALSE(used.empty());
  for (const auto& k : used) keys.insert(k);
  for (const auto& key : keys)
    for (const auto& l : languages) EXPECT_TRUE(engine::Localization::HasKey(key, l)) << key << " in " << l;
}

}  // namespace
