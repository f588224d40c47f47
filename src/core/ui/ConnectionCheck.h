#pragma once
// The check every screen's online buttons run before they act: the waiting blocker while the
// scene's connectivity test (InternetChecker) runs, then the action when connected, else the
// no-connection dialog of the screen's menu system and the analytics event
// "NoInternetConnection". The blocker is hidden on every answer; the action and the dialog
// come only while the screen still exists.
//
// A screen makes its check once when it is set up (Awake) and keeps it. The check takes the
// scene's connectivity test, or puts one on the screen's own object when the scene has none, so
// every screen asks the network the same way.
#include <functional>

#include "engine/Ref.h"

namespace core {

class InternetChecker;
class MenuPanel;
class WaitingBlocker;

class ConnectionCheck {
 public:
  ConnectionCheck() = default;  // checks nothing: Run logs that it has no screen
  explicit ConnectionCheck(MenuPanel& screen);

  // logOffline: whether "no connection" also sends the analytics event (a sign-in does not).
  void Run(std::function<void()> connected, bool logOffline = true);

 private:
  // Taken at set-up; looked up again only when what was taken has gone.
  InternetChecker* Checker();
  WaitingBlocker* Blocker();

  engine::Ref<MenuPanel> screen_;
  engine::Ref<InternetChecker> checker_;
  engine::Ref<WaitingBlocker> blocker_;
};

}  // namespace core
