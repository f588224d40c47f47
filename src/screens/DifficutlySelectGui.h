#pragma once
// The daily difficulty screen: on the first daily start of a day the player picks Easy, Medium
// or Hard, each with its coin reward; a pick is saved at once and can be changed while the
// screen is open; the play button starts today's daily run at the saved difficulty, once, however
// often it is pressed.
//
// Layout entry ("type": "DifficutlySelectGui"): the MenuPanel fields and "coinsText",
// "easyCoins", "mediumCoins", "hardCoins" (Texts), "PlayBtn" (a Button), "btnList" (paths of the
// DifficultyChangeButtons).
#include <vector>

#include "core/ids/DailyChallengeDifficulty.h"
#include "core/ui/MenuPanel.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "gameplay/RunRecords.h"
#include "screens/DifficultyChangeButton.h"

namespace screens {

class DifficutlySelectGui : public core::MenuPanel {
 public:
  engine::Ref<engine::Text> coinsText, easyCoins, mediumCoins, hardCoins;
  engine::Ref<engine::UIButton> PlayBtn;
  std::vector<engine::Ref<DifficultyChangeButton>> btnList;
  bool isLoading = false;
  core::DailyChallengeDifficulty difficulty = core::DailyChallengeDifficulty::Unselected;

  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;

  void DealDifficultyChanged(DifficultyChangeButton* sender);
  void PlayGame_onClick();
  void BeginDailyChallenge(core::DailyChallengeDifficulty chosen);
  static void SetManDian(core::DailyChallengeDifficulty chosen);
  void RefreshCoinText();

  // The ad hooks of the screen.
  void AdCheck();
  void AdInit();
  void AdRelease() {}
  void AdQuit() {}

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;

 private:
  engine::Task LoadLevelAfter(gameplay::DailyChallengeData data, float seconds);
  engine::Task OpeningAd();
  void PlayWithAd();
  std::vector<engine::Subscription> subscriptions_;
  engine::Subscription play_;
};

}  // namespace screens
