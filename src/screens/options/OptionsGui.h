#pragma once
// The options screen of the main menu: four toggles stored in the save as they are pressed (sound
// on or off as the master volume, the tap indicator, the graphics quality High or Low, the
// automatic cloud synchronisation), the language in use, an automatic credits list, a manual
// synchronisation, the privacy-policy page and the cloud-save screen. The game-platform, cloud,
// language and rate buttons stay hidden on the phones and TVs this edition runs on. The option
// items animate in at every opening; on a TV the list follows the focused item.
//
// Opening the screen writes nothing: the toggles are set without their events and the language
// in use is only shown, so the save changes only when the player changes a value. A saved
// language the tables do not serve stays in the save as it is.
//
// Layout entry ("type": "OptionsGui"): the MenuPanel fields; paths "musicToggle",
// "tapIndicatorToggle", "graphicsToggle", "autoSyncToggle" (ToggleButtons), "languageText",
// "rateItButton", "CloudBtn", "AchivementBtn", "LeaderboardBtn", "LogInBtn", "LogOutBtn",
// "LanguageButton", "buttonsContainer", "buttonsScroll", "buttonsSlider", "paddingForTV",
// "CreditsContainer", "CreditsContainer_1", "credits_1"; template "cloudSaveGui". Buttons send the
// handler names below as messages.
#include <string>
#include <vector>

#include "core/ui/ConnectionCheck.h"
#include "core/ui/MenuPanel.h"
#include "core/widgets/CreditsController.h"
#include "core/widgets/ToggleButton.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/view/ViewQuality.h"

namespace screens {

class OptionItem;

class OptionsGui : public core::MenuPanel {
 public:
  // A language the tables serve, with its own name for itself.
  struct Language {
    std::string languageCode;
    std::string nativeName;
  };

  static constexpr const char* kPrivacyPath = "/statement/PrivacyPolicy.html";

  // Raised after the quality toggle stored a new preset; the run's droplets re-read the quality.
  static inline auto& onQualityChange = gameplay::ViewQuality::onQualityChange();
  // Raised with the address of a web page to open in the system browser.
  static inline engine::Event<const std::string&> onOpenWebPage;

  engine::Ref<core::ToggleButton> musicToggle, tapIndicatorToggle, graphicsToggle, autoSyncToggle;
  engine::Ref<engine::Text> languageText;
  engine::Ref<engine::GameObject> rateItButton, CloudBtn, AchivementBtn, LeaderboardBtn, LogInBtn, LogOutBtn,
      LanguageButton, buttonsContainer, paddingForTV, CreditsContainer, CreditsContainer_1;
  engine::Ref<engine::ScrollRect> buttonsScroll;
  engine::Ref<engine::Slider> buttonsSlider;
  engine::Ref<core::CreditsController> credits_1;
  std::string cloudSaveGui = "panels/CloudSaveGui";

  std::vector<Language> languages;
  int currentLanguageIndex = 0;
  int swapLanguage = -1;
  std::vector<engine::Ref<OptionItem>> optionButtons;

  OptionsGui();

  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;
  void Initialize();
  // Scrolls the list so that item `index` comes into view (a TV's focus).
  void ItemSelected(int index);

  void OnMusicToggle(int state);
  void OnTapToggle(int state);
  void OnGraphicsToggle(int state);
  void OnAutoSyncToggle(int state);

  void SyncNow();
  void ButtonLanugagePressed();
  void ButtonRatePressed();
  void ButtonAchievementsPressed();
  void ButtonLeaderboardPressed();
  void LoginButtonPressed();
  void LogoutButtonPressed();
  void ButtonOpenPrivacyURL();
  void OpenCloudSaveGui();

  // The address of the privacy page: the setting "PrivacyHost" (default in config/network,
  // "privacyHost") and the fixed path; empty without a host.
  static std::string PrivacyUrl();
  // The tables' languages with their own names, in the tables' order.
  static std::vector<Language> SupportedLanguages();

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ApplyLanguage(int index);
  void RefreshPlatformButtons();
  void NameCreditsContainers();

  std::vector<engine::Subscription> toggles_;
  core::ConnectionCheck connection_;
};

}  // namespace screens
