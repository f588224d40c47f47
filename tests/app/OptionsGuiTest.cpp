// The options screen in the main-menu scene: what a fresh save shows, what each toggle stores,
// that opening writes nothing, the language display and switch, the TV list and the buttons that
// lead on.
#include <fstream>

#include "app/MenuScreensFixture.h"
#include "core/cloud/CloudSaveGui.h"
#include "core/logging/DebugMode.h"
#include "core/registries/QualityManager.h"
#include "core/ui/WaitingBlocker.h"
#include "engine/AppPaths.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "platform/PlatformChecker.h"
#include "screens/options/OptionItem.h"
#include "screens/options/OptionsGui.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace apptest {
namespace {

using screens::OptionsGui;
constexpr const char* kOptions = "panels/OptionsGui";

class OptionsGuiTest : public MenuScreensFixture {
 protected:
  OptionsGui* OpenOptions() { return Open<OptionsGui>(kOptions); }
  void Close() {
    Menu()->guiLayer->OpenPreviousPanel();
    // While one screen gives way to the next there may be none open, and the cast of a null
    // pointer would also count as "not the options". The first test keeps that moment from ending
    // the wait early.
    ASSERT_TRUE(
        StepUntil([] { return OpenMenuScreen() && !dynamic_cast<OptionsGui*>(OpenMenuScreen()); }, 200));
  }
};

TEST_F(OptionsGuiTest, AFreshSaveShowsItsDefaultsAndOpeningWritesNothing) {
  // Set before the menu loads, so that a fresh save, which has no language of its own, takes the
  // device's: zh_TW comes out as zh-CHT.
  engine::Localization::SetDeviceCulture("zh_TW.UTF-8");
  LoadMenu();
  // Taken after the menu has loaded, so that anything written during loading is not blamed on the
  // options screen.
  const auto before = SaveWritten();
  auto* options = OpenOptions();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->musicToggle->currentState, 1);
  EXPECT_EQ(options->tapIndicatorToggle->currentState, 1);
  EXPECT_EQ(options->graphicsToggle->currentState, 1);  // High when the save holds no quality
  EXPECT_EQ(options->autoSyncToggle->currentState, 0);  // Undecided shows off
  EXPECT_FALSE(options->autoSyncToggle->interactable) << "no signed-in game-platform player";
  EXPECT_EQ(options->languageText->text(), "繁體中文");
  for (auto* hidden : {options->CloudBtn.get(), options->AchivementBtn.get(), options->LeaderboardBtn.get(),
                       options->LogInBtn.get(), options->LogOutBtn.get(), options->LanguageButton.get(),
                       options->rateItButton.get()})
    EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
  EXPECT_EQ(options->optionButtons.size(), 8u);
  Close();
  EXPECT_EQ(SaveWritten(), before) << "opening and closing the options changed nothing";
  EXPECT_TRUE(Logged("optionsPressed"));
  // Opening applies the language and reports it although the written save stays the same: applying
  // is not storing.
  EXPECT_TRUE(Logged("LanguageSwitched:languageCode=zh-CHT"));
}

TEST_F(OptionsGuiTest, EachToggleStoresWhatItShows) {
  LoadMenu();
  auto* options = OpenOptions();
  ASSERT_NE(options, nullptr);
  int qualityChanges = 0;
  auto quality = OptionsGui::onQualityChange.Subscribe([&] { ++qualityChanges; });

  // On a fresh save the toggle stands at 1, so the first flip turns the music off and stores
  // volume 0, and the second brings back 1.
  options->musicToggle->Toggle();
  EXPECT_EQ(Save().MasterVolume(), 0.0f);
  options->musicToggle->Toggle();
  EXPECT_EQ(Save().MasterVolume(), 1.0f);
  options->tapIndicatorToggle->Toggle();
  EXPECT_FALSE(Save().TapIndicator());
  options->graphicsToggle->Toggle();
  EXPECT_EQ(core::QualityManager::Instance()->GetQuality().preset, core::QualityPreset::Low);
  // One flip must announce one change; storing the preset alone would not tell the subscribers.
  EXPECT_EQ(qualityChanges, 1);
  EXPECT_TRUE(Logged("MusicTurnedOff") && Logged("MusicTurnedOn") && Logged("TapIndicatorTurnedOff") &&
              Logged("QualitySetLow"));

  // Auto-sync without a cloud provider: stored On, the blocker comes and goes, the toggles are re-read.
  options->autoSyncToggle->SetInteractable(true);
  options->autoSyncToggle->Toggle();
  EXPECT_EQ(Save().AutoSync(), core::CloudSaveAutoSync::On);
  engine_.StepFrames(5);
  EXPECT_FALSE(core::WaitingBlocker::Instance()->IsWaiting());
  EXPECT_FALSE(options->autoSyncToggle->interactable);
  EXPECT_EQ(options->autoSyncToggle->currentState, 1);
  // Still 0 from the switch to Low above: the re-read has to show what is stored, not the
  // defaults.
  EXPECT_EQ(options->graphicsToggle->currentState, 0);
  options->autoSyncToggle->SetInteractable(true);
  options->autoSyncToggle->Toggle();
  EXPECT_EQ(Save().AutoSync(), core::CloudSaveAutoSync::Off);

  // A closed screen's toggles no longer store anything.
  Close();
  // The stored value is already false and this flip moves the toggle to 1. A handler still
  // attached after closing would store true.
  options->tapIndicatorToggle->Toggle();
  EXPECT_FALSE(Save().TapIndicator());
}

TEST_F(OptionsGuiTest, TheLanguageButtonWrapsAndAnUnservedSavedLanguageIsKept) {
  LoadMenu([](core::SaveManager& save) { save.ChangeLanguage("en"); });
  auto* options = OpenOptions();
  ASSERT_NE(options, nullptr);
  // English has to be the last in the list for one press to wrap round to the first.
  ASSERT_EQ(options->languages.back().languageCode, "en");
  EXPECT_EQ(options->languageText->text(), "English");
  Press(options, "ButtonLanugagePressed");
  EXPECT_EQ(Save().GetLanguageCode(""), options->languages.front().languageCode);
  // The switch has to reach both the save and the running localisation, so each is checked.
  EXPECT_EQ(engine::Localization::CurrentLanguage(), options->languages.front().languageCode);

  // The tables do not serve this language, so the reopened screen finds no index for it and keeps
  // -1. The save must still say "fr" and not be overwritten with a language that happens to be
  // listed.
  Save().ChangeLanguage("fr");
  Close();
  OpenOptions();
  EXPECT_EQ(Save().GetLanguageCode(""), "fr");
  EXPECT_EQ(options->swapLanguage, -1);
}

// Tables that serve no language: the screen opens with the language as it was, logs that once,
// stores nothing and reports no switch; the language button does nothing but say so.
TEST_F(OptionsGuiTest, AnEmptyLanguageListKeepsTheLanguageWithOneLogLine) {
  LoadMenu([](core::SaveManager& save) { save.ChangeLanguage("en"); });
  testsupport::TempFolder noLanguages;
  std::filesystem::create_directories(noLanguages / "localization");
  std::ofstream(noLanguages / "localization/languages.json") << "[]";
  const auto roots = engine::AppPaths::AssetRoots();
  auto withNone = roots;
  // Searched first, the temporary root hides the real language file behind an empty array, while
  // other assets are still found in the roots after it.
  withNone.insert(withNone.begin(), noLanguages.path());
  engine::AppPaths::SetAssetRoots(withNone);
  // Both the cached files and the tables built from them have to go, or the languages loaded with
  // the menu would still be served.
  engine::Resources::ClearCache();
  engine::Localization::Reset();
  const bool logging = Ulvat::DebugMode::IsLog();
  Ulvat::DebugMode::SetIsLog(true);
  testsupport::LogCapture log;
  auto lines = [&](const std::string& part) {
    const auto entries = log.entries();
    return std::count_if(entries.begin(), entries.end(),
                         [&](const auto& e) { return e.text.find(part) != std::string::npos; });
  };

  auto* options = OpenOptions();
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->languages.empty());
  EXPECT_EQ(lines("options: the localisation tables serve no languages"), 1);
  EXPECT_EQ(options->swapLanguage, -1);
  Press(options, "ButtonLanugagePressed");
  EXPECT_EQ(lines("options: no languages to switch between"), 1);
  EXPECT_EQ(options->swapLanguage, -1);
  Close();
  Ulvat::DebugMode::SetIsLog(logging);
  // The roots go back before the temporary folder is deleted at the end of the test, and the
  // caches are dropped again so that the real tables are read next.
  engine::AppPaths::SetAssetRoots(roots);
  engine::Resources::ClearCache();
  engine::Localization::Reset();
  EXPECT_EQ(Save().GetLanguageCode(""), "en") << "the stored language is left as it is";
  EXPECT_FALSE(Logged("LanguageSwitched")) << "no language was applied";
}

TEST_F(OptionsGuiTest, OnATvTheListFollowsTheFocusAndTheQualityToggleHides) {
  engine::Settings::SetString("PlatformType", "ANDROID_TV");
  // Drops the platform already worked out, so the setting above is read when the menu loads.
  platform::PlatformChecker::Reset();
  LoadMenu();
  auto* options = OpenOptions();
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(options->graphicsToggle->gameObject()->activeSelf());
  EXPECT_TRUE(options->paddingForTV->activeSelf());
  options->optionButtons[2]->OnSelect();
  // The position runs from 1 at the top to 0 at the bottom, so 0.75 is a quarter of the way down.
  // The scroll moves with the selection itself; the slider is checked a step later.
  EXPECT_FLOAT_EQ(options->buttonsScroll->verticalNormalizedPosition(), 0.75f);
  engine_.Step();
  EXPECT_FLOAT_EQ(options->buttonsSlider->value(), 0.75f);
}

TEST_F(OptionsGuiTest, TheCloudButtonOpensTheCloudScreenAndAMissingOneIsLogged) {
  LoadMenu();
  auto* options = OpenOptions();
  ASSERT_NE(options, nullptr);
  Press(options, "OpenCloudSaveGui");
  ASSERT_TRUE(StepUntil([] { return dynamic_cast<core::CloudSaveGui*>(OpenMenuScreen()) != nullptr; }, 200));
  Menu()->guiLayer->OpenPreviousPanel();
  ASSERT_TRUE(StepUntil([&] { return OpenMenuScreen() == options; }, 200));

  testsupport::LogCapture log;
  const bool logging = Ulvat::DebugMode::IsLog();
  Ulvat::DebugMode::SetIsLog(true);
  // Changes the name on this one screen to a panel the layer does not have. The press must then
  // leave the options open and log the name instead of ending on no screen.
  options->cloudSaveGui = "panels/NoSuchScreen";
  Press(options, "OpenCloudSaveGui");
  engine_.StepFrames(10);
  EXPECT_EQ(OpenMenuScreen(), options);
  Ulvat::DebugMode::SetIsLog(logging);
  EXPECT_TRUE(log.Contains("the cloud-save screen \"panels/NoSuchScreen\" is not in this layer"));
}

}  // namespace
}  // namespace apptest
