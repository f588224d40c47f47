#pragma once
// One panel layer: shows at most one of its panels at a time, opens and closes them through
// their animation controllers (bool "Open", state "Closed") and keeps the history of opened
// panels for back navigation. Panels are named by their templates; the layer creates one
// instance of each at Init and only activates and deactivates them afterwards.
//
// Switching from A to B: A's close (OnWillClose, "Open" false, wait until "Closed" is reached,
// then the length of that state), B's extra delay, three frames, then B shows, gets OnOpened
// and "Open" true. Every finished open or close unlocks the buttons (ButtonController's click
// lock); so do requests that are ignored (the panel is already open) or fail (not a panel of
// this layer), a frame later, so that the lock taken by the click that asked never sticks.
// Waits run on unscaled time, so panels keep working while the game is paused.
//
// Layout entry: "screenPrefabs" (template names; the first is the fallback of back navigation),
// "initiallyOpen" (a template name), "canvas" (path of the layer's canvas).
#include <map>
#include <string>
#include <vector>

#include "core/ui/MenuPanel.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/Canvas.h"

namespace core {

class MenuSystem;

class PanelManager : public engine::Component {
 public:
  static constexpr const char* OpenParameterName = "Open";
  static constexpr const char* ClosedStateName = "Closed";

  struct PanelHistoryItem {
    engine::Ref<MenuPanel> panelInstance;
    PanelData panelData;
  };

  std::vector<std::string> screenPrefabs;
  std::string initiallyOpen;
  engine::Ref<engine::Canvas> canvas;
  engine::Event<MenuPanel*> panelOpened;
  engine::Event<MenuPanel*> panelWillClose;
  std::vector<PanelHistoryItem> panelHistory;
  std::map<std::string, engine::Ref<MenuPanel>> prefabToInstance;
  std::vector<engine::Ref<MenuPanel>> listOfPanelsSameOrderAsPrefabs;
  bool useOldWayWithInstantiating = true;

  void Init(MenuSystem* menuSystem);
  // Ties the canvas to the scene's transition signal and waiting blocker (popup layers).
  void InitPopupLayer();

  void OpenPanel(const std::string& panelPrefab, PanelData data, float extraDelay);
  void OpenPanelInstance(MenuPanel* panel, PanelData data, bool useHistory, float extraDelay);
  void OpenPreviousPanel();
  void CloseCurrent();
  engine::Task CloseCurrentCoroutine();

  MenuPanel* CurrentlyOpen() const { return currentlyOpen_.get(); }
  // The layer's instance of a template, or none.
  MenuPanel* InstanceOf(const std::string& panelPrefab) const;
  bool initialized() const { return initialized_; }

  void Configure(const engine::LayoutFields& fields);

 private:
  engine::Task OpenSequence(engine::Ref<MenuPanel> panel, PanelData data, bool useHistory, float extraDelay);
  engine::Task UnlockLater();
  void ShowCanvas(bool show);
  void RefuseRequest(const std::string& why);

  engine::Ref<MenuPanel> currentlyOpen_;
  bool initialized_ = false;
  std::vector<engine::Subscription> popupLayerSubscriptions_;
};

}  // namespace core
