// The main menu's buttons that need the network: the cross-promotion panel and the game
// platform's sign-in, achievements, leaderboards and sign-out, each behind the connection check.
#include "core/input/InputEvents.h"
#include "core/logging/Logger.h"
#include "core/save/SaveManager.h"
#include "core/ui/ButtonController.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/WaitingBlocker.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "platform/AnalyticsManager.h"
#include "platform/NetworkSettings.h"
#include "platform/PlatformChecker.h"
#include "screens/MainMenuGui.h"
#include "screens/MenuServices.h"

namespace screens {

// The press is logged once the connection check runs the action, even when there is no
// cross-promotion service.
void MainMenuGui::MoreGamesButton() {
  connection_.Run([this] {
    if (auto more = MenuServices::moreGames) {
      if (platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV) {
        // No panel opens on a TV, so its show and hide steps are called by hand around the store
        // page. That keeps the listener, the flag and the close event going through the same
        // sequence as with the real panel.
        OnShowMoreGames();
        OpenDeveloperPage();
        OnHideMoreGames();
      } else {
        more->Show();
      }
    }
    platform::AnalyticsManager::LogEvent("moreGamesPressed");
  });
}

void MainMenuGui::OpenDeveloperPage() {
  const std::string page = platform::NetworkSetting("MoreGames.DeveloperPage", "storeDeveloperPage");
  // Without a configured page only a log line is left. The caller still runs OnHideMoreGames, so
  // the back button is restored.
  if (page.empty()) {
    core::Logger::Log("main menu: no developer page of the store is configured (MoreGames.DeveloperPage)");
    return;
  }
  core::MenuSystem::onOpenStorePage.Raise(page);
}

// Takes the hub's back button off the input service while the panel is up, so a back press does
// not reach it. ReaddBackButtonLater undoes this and clears the flag.
void MainMenuGui::OnShowMoreGames() {
  if (auto* service = core::InputService::Current(); service && backButton)
    service->RemoveInputListener(backButton.get());
  if (auto* blocker = core::WaitingBlocker::Instance()) blocker->HideWaitingBlocker();
  core::ButtonController::onClickEvent.Raise(false);
  moreGamesActive = true;
}

void MainMenuGui::OnHideMoreGames() {
  MenuPanel::OnClosedEvent.Raise();
  // The restore is delayed, so for half a second after the hide the back button stays unregistered
  // and ButtonExitPressed still returns early.
  StartTask(ReaddBackButtonLater());
  core::ButtonController::onClickEvent.Raise(false);
}

engine::Task MainMenuGui::ReaddBackButtonLater() {
  co_await engine::Seconds(0.5);
  moreGamesActive = false;
  if (auto* service = core::InputService::Current(); service && backButton)
    service->AddInputListener(backButton.get());
}

void MainMenuGui::GooglePlayPressed() {
  core::Logger::Log("Google Play Button pressed");
  auto platformService = MenuServices::gamePlatform;
  // A signed-in player gets the row of sub-buttons toggled; anyone else goes on to the login
  // below.
  if (platformService && platformService->IsSignedIn()) {
    if (auto* s = subbuttons.get()) s->SetActive(!s->activeSelf());
    if (auto* es = engine::EventSystem::current(); es && achievementsButtonObject)
      es->SetSelectedGameObject(achievementsButtonObject.get());
    return;
  }
  connection_.Run([this] {
    core::Logger::Log("Google Play Login");
    engine::Ref<MainMenuGui> self(this);
    // Shared by the real login and the case without a service. The result is only logged: a sync
    // follows success and failure alike, unless the auto-sync choice is still Undecided. If that
    // choice is decided but not On, CloudSaveSyncronize just sets the indicator to its error
    // light.
    auto finished = [self](bool success, const std::string& error) {
      core::Logger::Log("Google Play Result: " + std::string(success ? "True" : "False") + " -> " + error);
      if (auto* b = core::WaitingBlocker::Instance()) b->HideWaitingBlocker();
      auto* save = core::SaveManager::Instance();
      if (auto* hub = self.get(); hub && save && save->AutoSync() != core::CloudSaveAutoSync::Undecided)
        hub->CloudSaveSyncronize(false);
    };
    // The service is fetched again because this runs from the connection check, not directly from
    // the test above.
    if (auto service = MenuServices::gamePlatform) {
      // Shown before Login is called, so an answer that comes at once still has a blocker to hide.
      if (auto* b = core::WaitingBlocker::Instance()) b->ShowWaitingBlocker();
      service->Login(finished);
    } else {
      finished(false, "no game platform");
    }
  });
}

void MainMenuGui::ButtonAchievementsPressed() {
  // The row closes at once, before the connection check, so it is gone even if the action never
  // runs.
  if (auto* s = subbuttons.get()) s->SetActive(false);
  connection_.Run([] {
    if (auto service = MenuServices::gamePlatform) service->ShowAllAchievements();
    platform::AnalyticsManager::LogEvent("AchievementsPressed");
  });
}

void MainMenuGui::ButtonLeaderboardPressed() {
  if (auto* s = subbuttons.get()) s->SetActive(false);
  connection_.Run([] {
    if (auto service = MenuServices::gamePlatform) service->ShowAllLeaderboards();
    platform::AnalyticsManager::LogEvent("LeaderboardsPressed");
  });
}

void MainMenuGui::ButtonLogoutPressed() {
  if (auto* s = subbuttons.get()) s->SetActive(false);
  // Logging out does not go through the connection check. The sync call after it sets the
  // indicator anew, to the error light when auto-sync is not On and to progress otherwise.
  if (auto service = MenuServices::gamePlatform) service->Logout();
  CloudSaveSyncronize(false);
}

}  // namespace screens
