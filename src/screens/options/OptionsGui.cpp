/*
 * Connects the options screen's toggles, language choice and buttons to the save, the quality
 * settings and the game platform. Each opening shows the list items, subscribes the toggles and
 * then calls Initialize, which reads the stored values back into the controls; a finished sync
 * calls it again. A toggle acts at once through its handler, and the language button steps through
 * the list and applies the next one. Callbacks that touch the screen later hold a Ref to it,
 * because it may be gone by then. Closing drops the subscriptions and animates the items out.
 */
#include "screens/options/OptionsGui.h"

#include <functional>

#include "core/language/LocalizedText.h"
#include "core/logging/Logger.h"
#include "core/registries/QualityManager.h"
#include "core/save/SaveManager.h"
#include "core/ui/ButtonController.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "core/ui/WaitingBlocker.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "platform/AnalyticsManager.h"
#include "platform/PlatformChecker.h"
#include "screens/MenuServices.h"
#include "screens/options/OptionItem.h"

namespace screens {
namespace {

constexpr const char* kCreditsName = "Credits Container";
constexpr const char* kOtherCreditsName = "Credits Container(1)";

std::string NativeName(const std::string& code) {
  if (code == "zh-CHS") return "简体中文";
  if (code == "zh-CHT") return "繁體中文";
  if (code == "en") return "English";
  return code;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (auto* o = object.get()) o->SetActive(active);
}

}  // namespace

OptionsGui::OptionsGui() {
  const std::pair<const char*, void (OptionsGui::*)()> handlers[] = {
      {"SyncNow", &OptionsGui::SyncNow},
      {"ButtonLanugagePressed", &OptionsGui::ButtonLanugagePressed},
      {"ButtonRatePressed", &OptionsGui::ButtonRatePressed},
      {"ButtonAchievementsPressed", &OptionsGui::ButtonAchievementsPressed},
      {"ButtonLeaderboardPressed", &OptionsGui::ButtonLeaderboardPressed},
      {"LoginButtonPressed", &OptionsGui::LoginButtonPressed},
      {"LogoutButtonPressed", &OptionsGui::LogoutButtonPressed},
      {"ButtonOpenPrivacyURL", &OptionsGui::ButtonOpenPrivacyURL},
      {"OpenCloudSaveGui", &OptionsGui::OpenCloudSaveGui},
  };
  // The array ends with the constructor while the messages arrive later, so each lambda keeps its
  // own copy of the member pointer.
  for (const auto& [name, handler] : handlers)
    OnMessage(name, [this, handler = handler](const std::any&) { (this->*handler)(); });
}

void OptionsGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  musicToggle = fields.Get<core::ToggleButton>("musicToggle");
  tapIndicatorToggle = fields.Get<core::ToggleButton>("tapIndicatorToggle");
  graphicsToggle = fields.Get<core::ToggleButton>("graphicsToggle");
  autoSyncToggle = fields.Get<core::ToggleButton>("autoSyncToggle");
  languageText = fields.Get<engine::Text>("languageText");
  rateItButton = fields.Object("rateItButton");
  CloudBtn = fields.Object("CloudBtn");
  AchivementBtn = fields.Object("AchivementBtn");
  LeaderboardBtn = fields.Object("LeaderboardBtn");
  LogInBtn = fields.Object("LogInBtn");
  LogOutBtn = fields.Object("LogOutBtn");
  LanguageButton = fields.Object("LanguageButton");
  buttonsContainer = fields.Object("buttonsContainer");
  buttonsScroll = fields.Get<engine::ScrollRect>("buttonsScroll");
  buttonsSlider = fields.Get<engine::Slider>("buttonsSlider");
  paddingForTV = fields.Object("paddingForTV");
  CreditsContainer = fields.Object("CreditsContainer");
  CreditsContainer_1 = fields.Object("CreditsContainer_1");
  credits_1 = fields.Get<core::CreditsController>("credits_1");
  cloudSaveGui = fields.String("cloudSaveGui", cloudSaveGui);
}

// ---- creation, first frame, every frame ----

void OptionsGui::Awake() {
  connection_ = core::ConnectionCheck(*this);
  optionButtons.clear();
  std::vector<OptionItem*> items;
  if (auto* container = buttonsContainer.get()) container->GetComponentsInChildren<OptionItem>(items, false);
  for (auto* item : items) {
    // The count before the append is the item's index: the first gets 0, the second 1.
    // ItemSelected needs this order to match the list from top to bottom.
    item->Initialize(this, static_cast<int>(optionButtons.size()));
    item->gameObject()->SetActive(false);
    optionButtons.emplace_back(item);
  }
  NameCreditsContainers();
}

void OptionsGui::Start() {
  SetActive(CreditsContainer, false);
  SetActive(CreditsContainer_1, true);
  NameCreditsContainers();
}

void OptionsGui::NameCreditsContainers() {
  // The edition's list is the second container; the names say which one is shown.
  if (auto* o = CreditsContainer.get()) o->SetName(kOtherCreditsName);
  if (auto* o = CreditsContainer_1.get()) o->SetName(kCreditsName);
}

void OptionsGui::Update() {
  // The slider only follows the list; setting it without notify keeps its change event from
  // feeding back into the scroll position each frame.
  if (auto* slider = buttonsSlider.get(); slider && buttonsScroll)
    slider->SetValueWithoutNotify(buttonsScroll->verticalNormalizedPosition());
}

// ---- opening and closing ----

void OptionsGui::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  if (auto* scroll = buttonsScroll.get()) scroll->SetVerticalNormalizedPosition(1);
  if (auto* c = credits_1.get()) c->ScrollInitializer();
  // Closing clears these too. Clearing here as well keeps one subscription for each toggle if the
  // screen is opened twice in a row; otherwise one press would run its handler twice.
  toggles_.clear();
  const std::pair<engine::Ref<core::ToggleButton>*, void (OptionsGui::*)(int)> toggles[] = {
      {&musicToggle, &OptionsGui::OnMusicToggle},
      {&tapIndicatorToggle, &OptionsGui::OnTapToggle},
      {&graphicsToggle, &OptionsGui::OnGraphicsToggle},
      {&autoSyncToggle, &OptionsGui::OnAutoSyncToggle},
  };
  for (const auto& [toggle, handler] : toggles)
    if (auto* t = toggle->get())
      toggles_.push_back(t->onToggle.Subscribe([this, handler = handler](int s) { (this->*handler)(s); }));
  for (const auto& item : optionButtons)
    if (auto* i = item.get()) i->Show();
  const bool tv = platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV;
  // Has to follow the Show loop: Show activates its item, so a toggle hidden earlier would
  // reappear if it is one of the items.
  if (tv)
    if (auto* g = graphicsToggle.get()) g->gameObject()->SetActive(false);
  SetActive(paddingForTV, tv);
  Initialize();
  platform::AnalyticsManager::LogEvent("optionsPressed");
}

void OptionsGui::OnWillClose() {
  MenuPanel::OnWillClose();
  toggles_.clear();
  for (const auto& item : optionButtons)
    if (auto* i = item.get()) i->Hide();
  if (swapLanguage >= 0 && swapLanguage < static_cast<int>(languages.size()))
    platform::AnalyticsManager::LogEvent("LanguageSwitched", "languageCode",
                                         languages[static_cast<size_t>(swapLanguage)].languageCode);
}

void OptionsGui::Initialize() {
  swapLanguage = -1;
  auto* save = core::SaveManager::Instance();
  if (save) {
    // A level above 0 reads as on, so a stored 0.4 shows as 1; turning the toggle off and on again
    // then stores 1.0.
    if (auto* t = musicToggle.get()) t->Initialize(save->MasterVolume() > 0 ? 1 : 0);
    if (auto* t = tapIndicatorToggle.get()) t->Initialize(save->TapIndicator() ? 1 : 0);
    if (auto* t = autoSyncToggle.get())
      t->Initialize(save->AutoSync() == core::CloudSaveAutoSync::On ? 1 : 0);
  }
  if (auto* t = graphicsToggle.get()) {
    const auto* quality = core::QualityManager::Instance();
    const bool high = !quality || quality->GetQuality().preset == core::QualityPreset::High;
    t->Initialize(high ? 1 : 0);
  }
  languages = SupportedLanguages();
  const std::string inUse = engine::Localization::CurrentLanguage();
  const std::string saved = save ? save->GetLanguageCode(inUse) : inUse;
  bool found = false;
  // Finds the place of the saved code: with en, zh-CHS, zh-CHT in the list and zh-CHS saved, the
  // loop stops at 1 and ApplyLanguage(1) makes it the language in use.
  for (size_t i = 0; i < languages.size(); ++i)
    if (languages[i].languageCode == saved) {
      currentLanguageIndex = static_cast<int>(i);
      found = true;
      break;
    }
  if (found) {
    ApplyLanguage(currentLanguageIndex);
  } else {
    // Only shown: the saved choice stays as the player's until they pick another.
    if (languages.empty())
      core::Logger::Log("options: the localisation tables serve no languages; \"" + inUse +
                        "\" stays in use");
    else
      core::Logger::Log("options: the saved language \"" + saved + "\" is not served");
    // The index is set to the language in use, so the next press of the language button moves on
    // from what is shown. If that code is not in the list, the index keeps its earlier value.
    for (size_t i = 0; i < languages.size(); ++i)
      if (languages[i].languageCode == inUse) currentLanguageIndex = static_cast<int>(i);
    if (auto* t = languageText.get()) t->SetText(NativeName(inUse));
  }
  SetActive(rateItButton, false);
  RefreshPlatformButtons();
}

void OptionsGui::RefreshPlatformButtons() {
  // Without a game platform or a sign-in the toggle cannot be pressed. Login and logout call this
  // method again, since either may change the answer.
  if (auto* t = autoSyncToggle.get()) {
    const auto platform = MenuServices::gamePlatform;
    t->SetInteractable(platform && platform->IsSignedIn());
  }
  // Phones and TVs are this edition's platforms: the screen offers none of these there.
  for (auto* button : {&CloudBtn, &AchivementBtn, &LeaderboardBtn, &LogInBtn, &LogOutBtn, &LanguageButton})
    SetActive(*button, false);
}

// ---- language ----

std::vector<OptionsGui::Language> OptionsGui::SupportedLanguages() {
  std::vector<Language> list;
  for (const auto& code : engine::Localization::SupportedLanguages())
    list.push_back({code, NativeName(code)});
  return list;
}

void OptionsGui::ApplyLanguage(int index) {
  if (index < 0 || index >= static_cast<int>(languages.size())) {
    core::Logger::Log("options: no language at " + std::to_string(index) + " of " +
                      std::to_string(languages.size()));
    return;
  }
  const Language& language = languages[static_cast<size_t>(index)];
  // The language change and the save each happen only on a difference, so opening the screen with
  // the saved language already in use triggers neither.
  if (engine::Localization::CurrentLanguage() != language.languageCode)
    engine::Localization::ChangeLanguage(language.languageCode);
  if (auto* save = core::SaveManager::Instance(); save && save->GetLanguageCode("") != language.languageCode)
    save->ChangeLanguage(language.languageCode);
  if (auto* t = languageText.get()) t->SetText(language.nativeName);
  swapLanguage = index;
}

void OptionsGui::ButtonLanugagePressed() {
  if (languages.empty()) {
    core::Logger::Log("options: no languages to switch between");
    return;
  }
  // Steps round the list: with 3 languages, 0 goes to 1 and 2 goes back to 0. With a single
  // language the index stays 0 and the same one is applied again.
  currentLanguageIndex =
      currentLanguageIndex + 1 >= static_cast<int>(languages.size()) ? 0 : currentLanguageIndex + 1;
  ApplyLanguage(currentLanguageIndex);
}

// ---- the list on a TV ----

void OptionsGui::ItemSelected(int index) {
  const auto n = static_cast<float>(optionButtons.size());
  if (n <= 0) return;
  // Spreads the items from 1, the top, downwards: of 8 items, index 0 gives 1.0, index 4 gives 0.5
  // and index 7 gives 0.125. Both operands are floats, as integer division would give 0 for each
  // index below n.
  if (auto* scroll = buttonsScroll.get())
    scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(index) / n);
}

// ---- toggles ----

void OptionsGui::OnMusicToggle(int state) {
  auto* save = core::SaveManager::Instance();
  if (!save) return;
  save->MasterVolume(state != 0 ? 1.0f : 0.0f);
  platform::AnalyticsManager::LogEvent(state != 0 ? "MusicTurnedOn" : "MusicTurnedOff");
  core::Logger::Log(state != 0 ? "Turn on music and sound" : "Turn off music and sound");
}

void OptionsGui::OnTapToggle(int state) {
  auto* save = core::SaveManager::Instance();
  if (!save) return;
  save->TapIndicator(state != 0);
  platform::AnalyticsManager::LogEvent(state != 0 ? "TapIndicatorTurnedOn" : "TapIndicatorTurnedOff");
}

void OptionsGui::OnGraphicsToggle(int state) {
  if (auto* quality = core::QualityManager::Instance())
    quality->SetQuality(state != 0 ? core::QualityPreset::High : core::QualityPreset::Low);
  platform::AnalyticsManager::LogEvent(state != 0 ? "QualitySetHigh" : "QualitySetLow");
  // Raised after SetQuality, so a listener that reads the manager finds the new preset.
  onQualityChange.Raise();
}

void OptionsGui::OnAutoSyncToggle(int state) {
  auto* save = core::SaveManager::Instance();
  if (!save) return;
  if (state == 0) {
    save->AutoSync(core::CloudSaveAutoSync::Off);
    return;
  }
  // Stored before the sync starts, so the sync runs with the new setting. Turning it off only
  // stores the choice.
  save->AutoSync(core::CloudSaveAutoSync::On);
  SyncNow();
}

void OptionsGui::SyncNow() {
  auto* save = core::SaveManager::Instance();
  // Leaves before the blocker is shown: with no save there is no callback to take it down again.
  if (!save) return;
  if (auto* b = core::WaitingBlocker::Instance()) b->ShowWaitingBlocker();
  engine::Ref<OptionsGui> self(this);
  save->Syncronize([self](bool) {
    // Comes first and does not depend on the screen: the blocker must go even if the sync failed
    // or the options screen is gone. Initialize then shows whatever values the save holds now.
    if (auto* b = core::WaitingBlocker::Instance()) b->HideWaitingBlocker();
    if (auto* gui = self.get()) gui->Initialize();
  });
}

// ---- buttons ----

void OptionsGui::ButtonRatePressed() {
  engine::Ref<OptionsGui> self(this);
  connection_.Run(
      [self] {
        // The connection check may answer after the screen is gone; then no dialog is shown, but
        // the press is still logged.
        if (auto* gui = self.get())
          if (auto* menu = gui->GetMenuSystem()) menu->ShowRateItDialog();
        platform::AnalyticsManager::LogEvent("ratePressed");
      },
      true);
}

void OptionsGui::ButtonAchievementsPressed() {
  connection_.Run(
      [] {
        // The service is fetched only when the check lets the action run, and the screen itself is
        // not touched, so the lambda needs no Ref.
        if (auto service = MenuServices::gamePlatform) service->ShowAllAchievements();
        platform::AnalyticsManager::LogEvent("AchievementsPressed");
      },
      true);
}

void OptionsGui::ButtonLeaderboardPressed() {
  connection_.Run(
      [] {
        if (auto service = MenuServices::gamePlatform) service->ShowAllLeaderboards();
        platform::AnalyticsManager::LogEvent("leaderboarsPressed");
      },
      true);
}

void OptionsGui::LoginButtonPressed() {
  engine::Ref<OptionsGui> self(this);
  connection_.Run(
      [self] {
        // Serves both ways out: it is handed to the service, or called directly when there is
        // none, so the buttons are refreshed either way. The result is not read;
        // RefreshPlatformButtons asks for the sign-in state itself.
        auto done = [self](bool, const std::string&) {
          if (auto* gui = self.get()) gui->RefreshPlatformButtons();
        };
        if (auto service = MenuServices::gamePlatform)
          service->Login(done);
        else
          done(false, "no game platform");
      },
      false);
}

void OptionsGui::LogoutButtonPressed() {
  if (auto service = MenuServices::gamePlatform) service->Logout();
  RefreshPlatformButtons();
}

std::string OptionsGui::PrivacyUrl() {
  std::string host;
  // The file supplies the default, and the PrivacyHost setting, when present, takes its place. A
  // privacyHost that is not a string is ignored. With neither, the result is an empty string,
  // which ButtonOpenPrivacyURL treats as not configured.
  if (auto config = engine::Resources::LoadJson("config/network"))
    if (auto it = config->find("privacyHost"); it != config->end() && it->is_string())
      host = it->get<std::string>();
  host = engine::Settings::GetString("PrivacyHost", host);
  return host.empty() ? "" : "https://" + host + kPrivacyPath;
}

void OptionsGui::ButtonOpenPrivacyURL() {
  const std::string url = PrivacyUrl();
  if (url.empty()) {
    core::Logger::Log("options: no privacy page is configured (PrivacyHost)");
    return;
  }
  onOpenWebPage.Raise(url);
}

void OptionsGui::OpenCloudSaveGui() {
  auto* menu = GetMenuSystem();
  core::PanelManager* layer = menu ? menu->guiLayer.get() : nullptr;
  // Asked before opening, because opening closes this screen: a name the layer does not hold ends
  // in a log line and a click event, with the options still on show.
  if (!layer || !layer->InstanceOf(cloudSaveGui)) {
    core::Logger::Log("options: the cloud-save screen \"" + cloudSaveGui + "\" is not in this layer");
    core::ButtonController::onClickEvent.Raise(false);
    return;
  }
  // Opening it closes this screen first; its back button comes back here.
  layer->OpenPanel(cloudSaveGui, std::nullopt, 0);
}

}  // namespace screens
