#include <gtest/gtest.h>

#include "meta/ScreensFixture.h"
#include "screens/DifficutlySelectGui.h"

namespace {
using core::DailyChallengeDifficulty;
using screens::DifficultyChangeButton;
using screentest::GameSceneRecorder;
using Status = DifficultyChangeButton::DifficultyButtonStatus;

class DailyDifficultyTest : public screentest::ScreensFixture {
 protected:
  screens::DifficutlySelectGui* Screen() {
    return dynamic_cast<screens::DifficutlySelectGui*>(Gui().InstanceOf("panels/DifficutlySelectGui"));
  }
  DifficultyChangeButton* Card(const std::string& name) {
    return Find(Screen()->gameObject(), "Cards/" + name)->GetComponent<DifficultyChangeButton>();
  }
  std::vector<Status> Statuses() {
    return {Card("Easy")->SelfStatus(), Card("Medium")->SelfStatus(), Card("Hard")->SelfStatus()};
  }
  void OpenDifficultyScreen() {
    BuildMainMenu();
    OpenGui("panels/DifficutlySelectGui");
  }
};

TEST_F(DailyDifficultyTest, ChoosingAndSwitchingTheDaysDifficulty) {
  OpenDifficultyScreen();
  EXPECT_EQ(Statuses(), (std::vector<Status>{Status::CanSelect, Status::CanSelect, Status::CanSelect}));
  EXPECT_EQ(TextAt(Screen()->gameObject(), "Cards/Hard/Reward/HardCoins"), "+40");
  EXPECT_EQ(tracking_->titles, std::vector<std::string>{"brq_dailyChallenge_enter"});

  struct Step {
    const char* card;
    std::vector<Status> statuses;
    DailyChallengeDifficulty saved;
    std::vector<std::string> tracked;
  } steps[] = {
      {"Easy",
       {Status::Selected, Status::CanSwitch, Status::CanSwitch},
       DailyChallengeDifficulty::Easy,
       {"brq_dailyChallenge_select_easy"}},
      {"Hard",
       {Status::CanSwitch, Status::CanSwitch, Status::Selected},
       DailyChallengeDifficulty::Hard,
       {"brq_dailyChallenge_select_hard", "brq_dailyChallenge_changeDifficulty"}},
      {"Hard", {Status::CanSwitch, Status::CanSwitch, Status::Selected}, DailyChallengeDifficulty::Hard, {}},
      {"Easy",
       {Status::Selected, Status::CanSwitch, Status::CanSwitch},
       DailyChallengeDifficulty::Easy,
       {"brq_dailyChallenge_select_easy", "brq_dailyChallenge_changeDifficulty"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.card);
    tracking_->titles.clear();
    Click(Card(step.card)->gameObject());
    EXPECT_EQ(Statuses(), step.statuses);
    EXPECT_EQ(save_->GetDailyChallengeDifficulty(), step.saved);
    EXPECT_TRUE(save_->GetDailyDifficultyStatus(step.saved));
    EXPECT_EQ(tracking_->titles, step.tracked);
  }
  // The selected card is tinted, the others keep their colour.
  EXPECT_EQ(Card("Easy")->BaseImg->color, Card("Easy")->SelectedColor);
  EXPECT_EQ(Card("Hard")->BaseImg->color, Card("Hard")->OriginalColor);

  // Reopened the same day: the saved choice is shown.
  engine::GameObject::DestroyImmediate(root_);
  OpenDifficultyScreen();
  EXPECT_EQ(Statuses(), (std::vector<Status>{Status::Selected, Status::CanSwitch, Status::CanSwitch}));
}

TEST_F(DailyDifficultyTest, PlayWithoutAChoiceDoesNothingAndADoublePressLoadsOnce) {
  OpenDifficultyScreen();
  auto* play = Find(Screen()->gameObject(), "Play");
  Click(play);
  Steps(60);
  EXPECT_TRUE(GameSceneRecorder::runs.empty());
  EXPECT_FALSE(Screen()->isLoading);

  Click(Card("Medium")->gameObject());
  Screen()->PlayGame_onClick();
  Screen()->PlayGame_onClick();
  ASSERT_TRUE(WaitForRun());
  Steps(60);
  ASSERT_EQ(GameSceneRecorder::runs.size(), 1u);
  const auto* daily =
      core::HandOffValue<gameplay::DailyChallengeData>(GameSceneRecorder::runs[0], "dailyChallenge");
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->difficulty, DailyChallengeDifficulty::Medium);
  EXPECT_EQ(daily->numberOfCoins, 20);
  EXPECT_EQ(daily->seed, 738954);  // 2024-03-10
}

}  // namespace
