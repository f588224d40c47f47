#pragma once
// The game scene's GUI root: it owns the scene's screen layer and popup layer, sets the language
// when the scene starts, uncovers the screen once the run is initialised, starts the tutorial
// controller for tutorial runs, and opens the in-run music selection, the results screen when
// the run ends (whatever the outcome) and the pack-unlocked popup. Popups of the game scene open
// on its popup layer; its template number 3 is the not-enough-coins popup.
//
// Layout entry "GameGuiController": "menuSystem" (path), "backgroundObject" (path), templates
// "tutorialControllerPrefab", "ingamePanel", "resultsPanel", "transitionPopup", "musicSelectGui",
// "tutorialPopupGui", "packUnlockedPopup".
#include <cstdint>
#include <string>

#include "core/ids/AudioTypes.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "core/ui/ScreenInstance.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace screens {

class GameGuiController : public engine::Component {
 public:
  static constexpr int32_t kNotEnoughCoinsPopupIndex = 3;
  static inline core::ScreenInstance<GameGuiController> instance;

  std::string tutorialControllerPrefab = "widgets/TutorialController";
  engine::Ref<engine::GameObject> backgroundObject;
  engine::Ref<core::MenuSystem> menuSystem;
  engine::Ref<core::PanelManager> gameGuiPanelManager;
  engine::Ref<core::PanelManager> popupPanelManager;
  std::string ingamePanel = "panels/IngameGui";
  std::string resultsPanel = "panels/ResultsGui";
  std::string transitionPopup;
  std::string musicSelectGui;
  std::string tutorialPopupGui = "popups/TutorialPopupGui";
  std::string packUnlockedPopup = "popups/PackUnlockedPopup";

  static GameGuiController* Instance();

  void ShowTutorialPopupGui(int32_t tutorialSection);
  void PopupClosed();
  void SetBackground(bool active, float seconds);
  void OnMusicSelected(core::MusicType music);
  // Opens the not-enough-coins popup (template 3 of the popup layer) with the missing coins.
  void OpenNotEnoughCoinsPopup(int32_t difference);

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnInitialized();
  void OnLevelPackUnlocked(int32_t packNumber);
  engine::Task InputOnLater();
  engine::Task BackgroundLater(bool active, float seconds);

  engine::Subscription initialized_, musicSelect_, ended_, packUnlocked_, screenOpened_;
};

}  // namespace screens
