#pragma once
// The stage select, embedded in the main menu's screen: which pack is on show, which stage is
// selected (kept in the save as the last played stage, so a run that returns lands on it), the
// pack name, total stars and coins, the pack navigation, the locked-pack popup, the ball that
// marks the selected stage, and the start of the selected stage (or of the tutorial while it is
// not completed).
//
// A stage is (pack, level), both from 0; the player sees level + pack x stagesInPack + 1.
//
// Layout entry ("type": "LevelSelectGui"): the MenuPanel fields and "levelGrid",
// "previousButton", "nextButton", "starsText", "coinsText", "coinsText2", "levelPackNameText",
// "characterSelectionButtonText", "ballMarker", "tutorialHint" (paths); "levelpackLockedPopup",
// "comingSoonPopup" (popup templates), "popClip" (the pop sound). Its buttons reach it through the messages
// "ButtonPreviousLevelPack", "ButtonNextLevelPack", "LoadSelectedLevel", "ButtonTutorialClicked".
#include <cstdint>
#include <string>

#include "core/ui/MenuPanel.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"

namespace screens {

class LevelGrid;

class LevelSelectGui : public core::MenuPanel {
 public:
  static constexpr const char* LevelToSelectData = "levelToSelect";

  engine::Ref<LevelGrid> levelGrid;
  engine::Ref<engine::UIButton> previousButton, nextButton;
  engine::Ref<engine::Text> starsText, coinsText, coinsText2, levelPackNameText, characterSelectionButtonText;
  std::string levelpackLockedPopup = "popups/PackLockedPopup";
  std::string comingSoonPopup = "popups/ComingSoonPopup";
  engine::Ref<engine::GameObject> ballMarker;    // the used character's ball; marks the selected stage
  engine::Ref<engine::GameObject> tutorialHint;  // shown in place of the stages until the tutorial is done
  std::string popClip = "Sound/GUI_Reveal";      // a stage button's pop as it finishes growing
  engine::Ref<engine::AudioSource> audioSrc;

  int32_t packWhereSelection = 0;
  int32_t levelNumber = 0;
  std::string levelResource;
  int32_t levelPackNumber = 0;
  int32_t levelPackToLoadNumber = 0;
  int32_t numOfLevels = 9;
  int32_t numOfButtonAnimEnd = 0;
  bool closing = false;
  bool currentlyAnimating = false;

  void RefreshCoins() override;
  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;

  void RefreshWithIndex(int32_t levelPackIndex, bool waitForAnim, bool onOpen);
  void RefreshSelf() { RefreshWithIndex(levelPackNumber, false, false); }
  void RefreshStars();
  void RefreshCharacterSelectionButton();
  void ButtonPreviousLevelPack() { ChangeLevelPack(-1); }
  void ButtonNextLevelPack() { ChangeLevelPack(1); }
  void OnLevelButtonClicked(const std::string& resource, int32_t pack, int32_t level,
                            engine::Transform* clicked);
  void LoadSelectedLevel();
  void ButtonTutorialClicked();
  void SelectLastUnlocked();
  void SetButtonsInteractable();
  // The pop of a stage button that finished growing, at the saved master volume.
  void PlayButtonPop();

  // Starts the first unfinished tutorial section after a wait (the hub's play button uses it too).
  void StartTutorialAfter(float seconds);

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;

 private:
  void ChangeLevelPack(int32_t offset);
  void HideMarker();
  int32_t PackCount() const;
  engine::Task RefreshTask(int32_t pack, bool waitForAnim, bool onOpen);
  engine::Task Reselect();
  engine::Task StartStage(std::string resource, int32_t pack, int32_t level, float wait);
  engine::Task StartTutorial(float wait);
  engine::TaskHandle refresh_;
};

}  // namespace screens
