#pragma once
// The navigation root of a scene's menus: a screen layer (guiLayer) and a popup layer
// (popupLayer), so one popup can stand over one screen; the generic message popup and a few
// ready-made popups; and, where the focus follows keys (Android TV's remote always, elsewhere
// while the player navigates with arrows or a d-pad), the focus kept on a sensible element while
// screens, popups and the waiting blocker come and go (on a tapped phone it is only ever cleared).
// A direction key pressed while nothing is focused focuses the top panel's first element.
//
// Layout entry: "guiLayer", "popupLayer" (paths of PanelManagers), and the popup templates
// "messgePopupPrefab", "getCoins", "loadAdFailed", "waitLoadAd" (names in the popup layer).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/MessagePopup.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace core {

class MenuPanel;
class PanelManager;

class MenuSystem : public engine::Component {
 public:
  std::string messgePopupPrefab;
  engine::Ref<PanelManager> guiLayer;
  engine::Ref<PanelManager> popupLayer;
  std::string getCoins;
  std::string loadAdFailed;
  std::string waitLoadAd;
  engine::Ref<engine::GameObject> selectedBeforeWaitingBlocker;
  engine::Ref<engine::GameObject> selectedBeforeFocusLost;
  engine::Ref<engine::GameObject> selectedBeforePopup;

  // The store page the rate dialog opens: assets/config/store.json {"storePage": address}. The
  // app decides how to open it (a browser on the desktop); raised with the address.
  static inline engine::Event<const std::string&> onOpenStorePage;

  // Opens the message popup on the popup layer. The popup does not close itself: the callback
  // gets the pressed button's index and usually closes the popup layer's panel.
  // backButton: the button the back key presses (-1: the last one shown, the "no" or "back" of
  // every two-button question).
  void ShowPopupMessage(MessagePopup::IconType icon, const std::string& message, int32_t maxButtons,
                        std::vector<engine::Color> ButtonColors, std::vector<std::string> buttonTexts,
                        std::function<void(int32_t)> onButtonPressed, int32_t backButton = -1);
  void ShowNoConnectionDialog();
  void ShowRateItDialog();
  void GetCoins(int32_t coinsCollected);
  void LoadAdFailed();
  void WaitLoadAd();

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focus) override;

 private:
  void GuiPanelOpened(MenuPanel* panel);
  void GuiPanelWillClose(MenuPanel* panel);
  void PopupPanelOpened(MenuPanel* panel);
  void PopupPanelWillClose(MenuPanel* panel);
  void OnWaitingBlockerShow();
  void OnWaitingBlockerHide();
  void SetupUiInput();
  void FocusFirstElement();
  engine::Task RefocusAfterPopup();
  void ClosePopup();

  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace core
