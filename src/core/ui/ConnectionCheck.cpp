/*
 * Runs an action only after a connectivity test has answered yes. The constructor finds the tester
 * and the blocker ahead of the first click; Run fetches them again, shows the blocker and gives
 * the tester a callback that hides it and picks the action or the dialog.
 */
#include "core/ui/ConnectionCheck.h"

#include "core/logging/Logger.h"
#include "core/ui/MenuPanel.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/WaitingBlocker.h"
#include "core/util/InternetChecker.h"
#include "engine/GameObject.h"
#include "platform/AnalyticsManager.h"

namespace core {

ConnectionCheck::ConnectionCheck(MenuPanel& screen) : screen_(&screen) {
  Checker();
  Blocker();
}

InternetChecker* ConnectionCheck::Checker() {
  if (auto* live = checker_.get()) return live;
  auto* screen = screen_.get();
  if (!screen) return nullptr;
  auto* checker = InternetChecker::Instance();
  // A tester added here sits on the screen's object and goes with it.
  if (!checker) checker = screen->gameObject()->AddComponent<InternetChecker>();
  checker_ = checker;
  return checker;
}

WaitingBlocker* ConnectionCheck::Blocker() {
  if (!blocker_) blocker_ = WaitingBlocker::Instance();
  return blocker_.get();
}

void ConnectionCheck::Run(std::function<void()> connected, bool logOffline) {
  auto* checker = Checker();
  if (!checker) {
    Logger::Log("connection check: there is no screen to check for");
    return;
  }
  engine::Ref<WaitingBlocker> blocker = Blocker();
  if (auto* b = blocker.get()) b->ShowWaitingBlocker();
  // The callback holds Refs and copies, not this, so the answer may come after the ConnectionCheck
  // is gone.
  checker->IsConnected(
      [screen = screen_, blocker, connected = std::move(connected), logOffline](bool online) {
        // Hidden before the screen is checked, else a screen closed meanwhile would leave the
        // blocker up.
        if (auto* b = blocker.get()) b->HideWaitingBlocker();
        auto* live = screen.get();
        if (!live) return;
        if (online) {
          if (connected) connected();
          return;
        }
        if (auto* menu = live->GetMenuSystem()) menu->ShowNoConnectionDialog();
        if (logOffline) platform::AnalyticsManager::LogEvent("NoInternetConnection");
      });
}

}  // namespace core
