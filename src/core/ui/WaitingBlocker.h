#pragma once
// The full-screen input blocker shown around waits for the network or the Java layer: an
// overlay panel on its own canvas, in front of everything of that canvas. Shows and hides are not
// counted: one hide ends any number of shows. While it shows, the back key does nothing and the
// popup layers keep their canvas up.
//
// Layout entry: "canvas" (path of the canvas it lives on), "waitingBlockerPopupPrefab" (template).
#include <string>

#include "core/ui/MenuPanel.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace core {

class WaitingBlocker : public engine::Component {
 public:
  engine::Ref<engine::Canvas> canvas;
  std::string waitingBlockerPopupPrefab;
  engine::Event<> onWaitingBlockerShow;
  engine::Event<> onWaitingBlockerHide;
  engine::Ref<MenuPanel> waitingBlockerPopup;

  // The one set at creation; when read earlier, found in the scene and kept.
  static WaitingBlocker* Instance();

  void ShowWaitingBlocker();
  void HideWaitingBlocker();
  bool IsWaiting() const;

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
};

// The blocker's overlay: a panel shown and hidden by activation, not through a layer.
class WaitingBlockerPopup : public MenuPanel {};

// The menu system's two ad popups (a video that failed to load, a video still loading): the
// content is the layout's, opening and closing the base panel's.
class WaitAdBlocker : public MenuPanel {};

// A waiting screen with a way back to the main menu.
class WatiGui : public MenuPanel {
 public:
  std::string mainMenu;  // the main menu screen's template
  void GoMainMenu();
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;  // a button's "GoMainMenu" message calls GoMainMenu
};

// Shown for content that is not there yet; it shows its layout as it is.
class ComingSoonPopup : public MenuPanel {
 public:
  static constexpr const char* starsData = "stars";
  static constexpr const char* collectedStarsData = "collectedStars";
  engine::Ref<engine::Text> starsText;
  void Configure(const engine::LayoutFields& fields);
};

}  // namespace core
