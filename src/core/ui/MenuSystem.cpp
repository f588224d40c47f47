/*
 * Turns requests for popups into OpenPanel calls on the popup layer and moves the UI focus as
 * panels and interruptions come and go. Awake initialises both layers and listens to their open
 * and close events; Start adds the waiting blocker and the direction keys. A popup, the blocker
 * and a loss of application focus each have their own saved element, written when the interruption
 * begins and read when it ends. The layers open and close panels in tasks, so a request made here
 * returns before its popup has appeared or gone.
 */
#include "core/ui/MenuSystem.h"

#include "core/language/LocalizedText.h"
#include "core/logging/Logger.h"
#include "core/save/SaveManager.h"
#include "core/ui/KeyFocus.h"
#include "core/ui/MenuPanel.h"
#include "core/ui/PanelManager.h"
#include "core/ui/UiColors.h"
#include "core/ui/WaitingBlocker.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/EventSystem.h"

namespace core {
namespace {
engine::EventSystem* Events() {
  return engine::EventSystem::current();
}

engine::GameObject* Focused() {
  auto* es = Events();
  return es ? es->currentSelectedGameObject() : nullptr;
}

// A null object clears the focus. Handlers that do nothing but clear it test Events() first,
// because there may be no current event system.
void Focus(engine::GameObject* object) {
  if (auto* es = engine::EventSystem::Ensure()) es->SetSelectedGameObject(object);
}

std::string NameOf(const engine::GameObject* object) {
  return object ? object->name() : std::string("null");
}
}  // namespace

void MenuSystem::Awake() {
  if (guiLayer) {
    // Init may already request the layer's initially open panel. Subscribing after it still
    // catches that opening, since the layer raises panelOpened some frames later from its open
    // task.
    guiLayer->Init(this);
    subscriptions_.push_back(guiLayer->panelOpened.Subscribe([this](MenuPanel* p) { GuiPanelOpened(p); }));
    subscriptions_.push_back(
        guiLayer->panelWillClose.Subscribe([this](MenuPanel* p) { GuiPanelWillClose(p); }));
  }
  if (popupLayer) {
    popupLayer->Init(this);
    subscriptions_.push_back(
        popupLayer->panelOpened.Subscribe([this](MenuPanel* p) { PopupPanelOpened(p); }));
    subscriptions_.push_back(
        popupLayer->panelWillClose.Subscribe([this](MenuPanel* p) { PopupPanelWillClose(p); }));
  }
}

void MenuSystem::Start() {
  if (auto* blocker = WaitingBlocker::Instance()) {
    subscriptions_.push_back(blocker->onWaitingBlockerShow.Subscribe([this] { OnWaitingBlockerShow(); }));
    subscriptions_.push_back(blocker->onWaitingBlockerHide.Subscribe([this] { OnWaitingBlockerHide(); }));
  }
  if (popupLayer) popupLayer->InitPopupLayer();
  SetupUiInput();
  if (auto* es = engine::EventSystem::Ensure())
    subscriptions_.push_back(es->onNavigateWithoutFocus.Subscribe([this] { FocusFirstElement(); }));
}

void MenuSystem::SetupUiInput() {
  // A remote's arrow keys, a keyboard's and a pad's d-pad all move the focus; the pointer works
  // alongside them.
  if (auto* es = engine::EventSystem::Ensure()) es->sendNavigationEvents = true;
}

void MenuSystem::FocusFirstElement() {
  // The waiting blocker stands over everything: the keys must not reach what lies below it.
  if (auto* blocker = WaitingBlocker::Instance(); blocker && blocker->IsWaiting()) return;
  // An open popup takes precedence over the screen under it. If the popup has no reachable first
  // element, the focus stays empty and the search does not fall through to the screen.
  MenuPanel* top = popupLayer ? popupLayer->CurrentlyOpen() : nullptr;
  if (!top && guiLayer) top = guiLayer->CurrentlyOpen();
  engine::GameObject* first = top ? top->InitiallySelected() : nullptr;
  if (first && engine::EventSystem::Reachable(first)) Focus(first);
}

void MenuSystem::ShowPopupMessage(MessagePopup::IconType icon, const std::string& message, int32_t maxButtons,
                                  std::vector<engine::Color> ButtonColors,
                                  std::vector<std::string> buttonTexts,
                                  std::function<void(int32_t)> onButtonPressed, int32_t backButton) {
  if (!popupLayer) {
    engine::EngineLog::Error("no popup layer for the message \"" + message + "\"");
    return;
  }
  // The values are matched by position, so this list must keep the member order of
  // MessagePopup::MessageData.
  MessagePopup::MessageData data{icon,
                                 message,
                                 maxButtons,
                                 std::move(ButtonColors),
                                 std::move(buttonTexts),
                                 std::move(onButtonPressed),
                                 backButton};
  HandOffTable table;
  // MessagePopup::OnOpened looks the data up under this same key; under another key the popup
  // would open without its message.
  table[MessagePopup::MessageDataString] = std::move(data);
  popupLayer->OpenPanel(messgePopupPrefab, std::move(table), 0);
}

// Closes whichever panel the popup layer has open, not one particular popup, and returns before
// the close animation has run.
void MenuSystem::ClosePopup() {
  if (popupLayer) popupLayer->CloseCurrent();
}

void MenuSystem::ShowNoConnectionDialog() {
  // No back button is passed, so the default -1 resolves to the last button shown, here the only
  // one, index 0.
  ShowPopupMessage(MessagePopup::IconType::Alert, Localized::Text("Popup.NoInternet.Message"), 1,
                   {UiColor(ColorType::ButtonGreen)}, {Localized::Text("Popup.Generic.Ok")},
                   [this](int32_t) { ClosePopup(); });
}

void MenuSystem::ShowRateItDialog() {
  ShowPopupMessage(
      MessagePopup::IconType::Message, Localized::Text("Popup.Rate.Message"), 3,
      {UiColor(ColorType::ButtonGreen), UiColor(ColorType::ButtonYellow),
       UiColor(ColorType::ButtonVoiceMakerRed)},
      {Localized::Text("Popup.Rate.RateNow"), Localized::Text("Popup.Rate.RemindLater"),
       Localized::Text("Popup.Rate.DontAsk")},
      [this](int32_t index) {
        SaveManager* save = SaveManager::Instance();
        // The index follows the order of the texts and colours above: 0 is rate now, 1 remind
        // later, 2 don't ask. Choices 0 and 2 suppress further asking, while 1 lifts the
        // suppression.
        if (index == 0) {
          if (save) save->SetRateItSuppressed(true);
          ClosePopup();
          // The address stays empty when the config is missing, is not an object or has no
          // "storePage". The event is raised even then, so listeners must expect an empty string.
          std::string address;
          if (auto config = engine::Resources::LoadJson("config/store"); config && config->is_object())
            address = config->value("storePage", std::string());
          onOpenStorePage.Raise(address);
        } else if (index == 1) {
          if (save) save->SetRateItSuppressed(false);
          ClosePopup();
        } else if (index == 2) {
          if (save) save->SetRateItSuppressed(true);
          ClosePopup();
        } else {
          ClosePopup();
        }
      },
      1);  // Back asks again later rather than never
}

void MenuSystem::GetCoins(int32_t coinsCollected) {
  if (!popupLayer) return;
  HandOffTable table;
  table["Coins"] = coinsCollected;
  popupLayer->OpenPanel(getCoins, std::move(table), 0);
}

void MenuSystem::LoadAdFailed() {
  if (popupLayer) popupLayer->OpenPanel(loadAdFailed, HandOffTable{}, 0);
}

// The popup layer holds one panel at a time, so this request first closes a popup that is already
// up. Without a popup layer it is dropped.
void MenuSystem::WaitLoadAd() {
  if (popupLayer) popupLayer->OpenPanel(waitLoadAd, HandOffTable{}, 0);
}

void MenuSystem::GuiPanelOpened(MenuPanel* panel) {
  if (!FocusFollowsKeys() || !panel) return;
  engine::GameObject* first = panel->InitiallySelected();
  Logger::Log("panel: " + NameOf(first));
  // A panel with no initial element passes null, which clears the focus until a direction key
  // leads to FocusFirstElement.
  Focus(first);
}

void MenuSystem::GuiPanelWillClose(MenuPanel*) {
  if (Events()) Focus(nullptr);
}

void MenuSystem::PopupPanelOpened(MenuPanel* panel) {
  // Must come before the focus moves into the popup, or the popup's own element would be saved as
  // the one to return to.
  selectedBeforePopup = Focused();
  if (FocusFollowsKeys() && panel) Focus(panel->InitiallySelected());
}

void MenuSystem::PopupPanelWillClose(MenuPanel*) {
  if (!FocusFollowsKeys()) return;
  Focus(nullptr);
  // The layer raises this event before the close animation starts, so the focus is already back on
  // the screen while the popup is still closing.
  Focus(selectedBeforePopup.get());
  if (isActiveAndEnabled()) StartTask(RefocusAfterPopup());
}

engine::Task MenuSystem::RefocusAfterPopup() {
  co_await engine::RealSeconds(0.8);
  // The screen below may have been rebuilt meanwhile: give the focus back once more.
  engine::GameObject* now = Focused();
  // An active element that has taken the focus meanwhile keeps it; only an empty or inactive focus
  // is replaced.
  if (!now || !now->activeInHierarchy()) Focus(selectedBeforePopup.get());
}

void MenuSystem::OnWaitingBlockerShow() {
  // Saved before the clearing below, which would otherwise leave nothing to restore when the
  // blocker hides.
  selectedBeforeWaitingBlocker = Focused();
  if (Events()) Focus(nullptr);
}

void MenuSystem::OnWaitingBlockerHide() {
  if (FocusFollowsKeys()) Focus(selectedBeforeWaitingBlocker.get());
}

void MenuSystem::OnApplicationFocus(bool focus) {
  Logger::Log(std::string("Menusystem OnApplicationFocus: ") + (focus ? "True" : "False"));
  Logger::Log("CurrentlySelected: " + NameOf(Focused()));
  if (!focus) {
    selectedBeforeFocusLost = Focused();
    if (Events()) Focus(nullptr);
    Logger::Log("Focus Lost, saved selected: " + NameOf(selectedBeforeFocusLost.get()));
  } else {
    SetupUiInput();
    if (FocusFollowsKeys()) Focus(selectedBeforeFocusLost.get());
    // Logs the saved element, which is not necessarily the focused one: when the focus does not
    // follow keys, nothing was restored.
    Logger::Log("Focus Gained, restore selected: " + NameOf(selectedBeforeFocusLost.get()));
  }
}

void MenuSystem::Configure(const engine::LayoutFields& fields) {
  // Each current value is passed as the fallback, so an entry absent from the layout leaves the
  // field unchanged. The two layers likewise keep their reference when no PanelManager is found.
  messgePopupPrefab = fields.String("messgePopupPrefab", messgePopupPrefab);
  if (auto* l = fields.Get<PanelManager>("guiLayer")) guiLayer = l;
  if (auto* l = fields.Get<PanelManager>("popupLayer")) popupLayer = l;
  getCoins = fields.String("getCoins", getCoins);
  loadAdFailed = fields.String("loadAdFailed", loadAdFailed);
  waitLoadAd = fields.String("waitLoadAd", waitLoadAd);
}

}  // namespace core
