#include <gtest/gtest.h>

#include <functional>

#include "meta/ScreensFixture.h"
#include "screens/NextLevelButton.h"
#include "support/LogCapture.h"

namespace {
using screentest::GameSceneRecorder;

class StageSelectTest : public screentest::ScreensFixture {
 protected:
  struct Shown {
    std::string number, percent;
    bool playable;
  };
  // Playable by both tests at once: the button takes clicks, and its face covers the lock picture.
  Shown ButtonAt(int level) {
    auto* b = Buttons().at(static_cast<size_t>(level));
    const bool clickable = b->button->interactable();
    const bool faceShown = b->lockObject->activeSelf();
    EXPECT_EQ(clickable, faceShown) << "a stage's lock and its picture disagree";
    return {b->levelNumberText->text(), b->progressText->text(), clickable};
  }
  void ShowPack(int pack) {
    while (Stages()->levelPackNumber != pack) {
      Stages()->ReceiveMessage(
          Stages()->levelPackNumber < pack ? "ButtonNextLevelPack" : "ButtonPreviousLevelPack", {});
      ASSERT_TRUE(StepUntil([&] { return !Stages()->currentlyAnimating && AllGrown(); }, 900));
    }
    Steps(2);
  }
};

TEST_F(StageSelectTest, NumbersPercentagesAndLocksOfAPack) {
  CompleteTutorial();
  save_->GetLevelProgress(0, 0).percent = 1.0f;
  save_->GetLevelProgress(0, 1).percent = 0.125f;  // half to even: 12
  save_->GetLevelProgress(0, 2).percent = 0.135f;
  save_->GetLevelProgress(1, 2).percent = 1.0f;
  save_->Save();
  OpenMainMenu();
  struct Case {
    int pack, level;
    Shown shown;
  } cases[] = {
      {0, 0, {"1", "100%", true}}, {0, 1, {"2", "12%", true}},  {0, 2, {"3", "14%", false}},
      {0, 3, {"4", "0%", false}},  {1, 0, {"10", "0%", false}}, {1, 2, {"12", "100%", false}},
      {1, 3, {"13", "0%", true}},  // the stage before has its star: the pack's lock does not matter
  };
  for (const auto& c : cases) {
    ShowPack(c.pack);
    ASSERT_EQ(Buttons().size(), 9u);
    const Shown s = ButtonAt(c.level);
    SCOPED_TRACE("pack " + std::to_string(c.pack) + " level " + std::to_string(c.level));
    EXPECT_EQ(s.number, c.shown.number);
    EXPECT_EQ(s.percent, c.shown.percent);
    EXPECT_EQ(s.playable, c.shown.playable);
  }
  // A locked stage takes no tap: the selection stays where it was.
  ShowPack(0);
  const int32_t selected = Stages()->levelNumber;
  Click(Buttons().at(3)->gameObject());
  Steps(2);
  EXPECT_EQ(Stages()->levelNumber, selected);
  // Each button popped in with the screen's own sound.
  ASSERT_NE(Stages()->audioSrc->clip(), nullptr);
  // Pack 1 is locked (the last stage of pack 0 is not done): its popup gives its requirement.
  ShowPack(1);
  auto* locked = Popup<meta::PackLockedPopup>("popups/PackLockedPopup");
  ASSERT_EQ(OpenPopup(), locked);
  EXPECT_EQ(locked->levelPackNumber, 1);
  EXPECT_EQ(TextAt(locked->gameObject(), "Window/Stars/StarsText"), "2/12");
}

TEST_F(StageSelectTest, UnlockingAPackAndTheUnlockAllEntitlement) {
  CompleteTutorial();
  save_->GetLevelProgress(0, 8).bestPercent = 1.0f;  // pack 1 opens by the best percent of stage 9
  save_->Save();
  OpenMainMenu();
  ShowPack(1);
  EXPECT_EQ(OpenPopup(), nullptr);
  EXPECT_TRUE(ButtonAt(0).playable);
  EXPECT_FALSE(ButtonAt(1).playable);

  // Every stage is playable with the entitlement, yet pack 2 (its own rule) still shows its popup.
  save_->UnlockAll();
  ShowPack(2);
  for (int level = 0; level < 9; ++level) EXPECT_TRUE(ButtonAt(level).playable) << level;
  auto* locked = Popup<meta::PackLockedPopup>("popups/PackLockedPopup");
  ASSERT_EQ(OpenPopup(), locked);
  EXPECT_EQ(TextAt(locked->gameObject(), "Window/Stars/StarsText"), "0/30");
}

TEST_F(StageSelectTest, TheSelectionComesFromTheSaveAndFallsBackToTheFirstStage) {
  CompleteTutorial();
  struct Case {
    const char* what;
    core::SaveManager::LevelId stored;
    int pack, level;
    std::string resource;
  } cases[] = {
      {"nothing played yet", {-1, -1}, 0, 0, "brq1_001"},
      {"a stage of pack 1", {1, 4}, 1, 4, "brq2_005"},
      {"a pack the registry no longer has", {7, 3}, 0, 0, "brq1_001"},
      {"a level beyond its pack", {0, 12}, 0, 0, "brq1_001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    save_->SetLastPlayedStage(c.stored);
    OpenMainMenu();
    EXPECT_EQ(Stages()->levelPackNumber, c.pack);
    EXPECT_EQ(Stages()->levelNumber, c.level);
    EXPECT_EQ(Stages()->levelResource, c.resource);
    EXPECT_EQ(save_->GetLastPlayedStage().levelPack, c.pack);
    EXPECT_EQ(save_->GetLastPlayedStage().levelNumber, c.level);
    // The ball marks the selected stage's button.
    auto* marker = Stages()->ballMarker.get();
    ASSERT_TRUE(marker->activeInHierarchy());
    EXPECT_EQ(marker->parent(), Buttons().at(static_cast<size_t>(c.level))->gameObject());
    engine::GameObject::DestroyImmediate(root_);
  }
}

TEST_F(StageSelectTest, PackNavigationAndClosingDuringAChange) {
  CompleteTutorial();
  OpenMainMenu();
  auto visible = [&](engine::UIButton* b) { return b->gameObject()->activeSelf(); };
  EXPECT_FALSE(visible(Stages()->previousButton.get()));
  EXPECT_TRUE(visible(Stages()->nextButton.get()));
  ShowPack(2);
  EXPECT_TRUE(visible(Stages()->previousButton.get()));
  EXPECT_FALSE(visible(Stages()->nextButton.get()));
  // While the new buttons grow both stay hidden; a tap on a stage is ignored meanwhile.
  Stages()->ReceiveMessage("ButtonPreviousLevelPack", {});
  Steps(2);
  EXPECT_FALSE(visible(Stages()->previousButton.get()));
  EXPECT_FALSE(visible(Stages()->nextButton.get()));
  // Closing within the 0.6 s: no new buttons appear.
  Stages()->OnWillClose();
  Steps(120);
  for (auto* b : Buttons()) EXPECT_LE(b->transform().localScale().x, 0.0f);
}

TEST_F(StageSelectTest, PlayStartsTheSelectedStageAndTheRunHandsItBack) {
  CompleteTutorial();
  save_->GetLevelProgress(0, 0).percent = 1.0f;
  OpenMainMenu();
  Click(Buttons().at(1)->gameObject());
  EXPECT_EQ(Stages()->levelNumber, 1);
  EXPECT_EQ(save_->GetLastPlayedStage().levelNumber, 1);
  Click(Find(Hub()->gameObject(), "LevelSelect/Play"));
  ASSERT_TRUE(WaitForRun());
  const auto* stage = core::HandOffValue<gameplay::StageData>(GameSceneRecorder::runs[0], "stageData");
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->levelResource, "brq1_002");
  EXPECT_EQ(stage->levelPackNumber, 0);
  EXPECT_EQ(stage->levelNumber, 1);
}

// A tap on a stage while the next pack's buttons grow in selects nothing, not even their pack:
// play still starts the stage selected before, under its own pack.
TEST_F(StageSelectTest, ATapDuringAPackChangeLeavesTheSelectionWhole) {
  CompleteTutorial();
  save_->GetLevelProgress(0, 0).percent = 1.0f;
  OpenMainMenu();
  Click(Buttons().at(1)->gameObject());
  ASSERT_EQ(Stages()->levelNumber, 1);
  Stages()->ReceiveMessage("ButtonNextLevelPack", {});
  // The next pack's buttons are set up and still growing.
  screens::LevelButton* tapped = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (auto* b : Buttons())
          if (b->levelPackNumber == 1 && b->levelNumber == 2) tapped = b;
        return tapped != nullptr;
      },
      120));
  ASSERT_TRUE(Stages()->currentlyAnimating);
  tapped->OnClick();
  EXPECT_EQ(Stages()->packWhereSelection, 0);
  EXPECT_EQ(Stages()->levelNumber, 1);
  ASSERT_TRUE(StepUntil([&] { return !Stages()->currentlyAnimating && AllGrown(); }, 900));
  Stages()->ReceiveMessage("LoadSelectedLevel", {});  // the play button (the locked pack's popup is up)
  ASSERT_TRUE(WaitForRun());
  const auto* stage = core::HandOffValue<gameplay::StageData>(GameSceneRecorder::runs[0], "stageData");
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->levelResource, "brq1_002");
  EXPECT_EQ(stage->levelPackNumber, 0);
  EXPECT_EQ(stage->levelNumber, 1);
}

TEST_F(StageSelectTest, BeforeTheTutorialIsDoneThereAreNoStagesAndPlayStartsTheTutorial) {
  save_->TutorialEnded(1, {1.0f, 0}, true);
  save_->TutorialEnded(2, {1.0f, 0}, true);
  OpenMainMenu();
  Steps(120);
  EXPECT_TRUE(Buttons().empty());
  EXPECT_EQ(Stages()->levelPackNameText->text(), "");
  EXPECT_TRUE(Stages()->tutorialHint->activeSelf());
  EXPECT_FALSE(Stages()->previousButton->gameObject()->activeSelf());
  Click(Find(Hub()->gameObject(), "LevelSelect/Play"));
  ASSERT_TRUE(WaitForRun());
  const auto* tutorial =
      core::HandOffValue<gameplay::TutorialData>(GameSceneRecorder::runs[0], "tutorialData");
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->sectionNumber, 3);
  EXPECT_EQ(tutorial->levelResource, "tutorial3");
}

}  // namespace

namespace {

TEST_F(StageSelectTest, TheNextLevelButtonNeverCoversTheScreenForALockedStage) {
  BuildMainMenu();
  save_->GetLevelProgress(0, 3).percent = 1.0f;
  struct Case {
    const char* what;
    gameplay::StageData stage;
    bool movesOn;
  } cases[] = {
      {"the next stage is open", {"brq1_004", 0, 3}, true},
      {"the next stage is locked", {"brq1_005", 0, 4}, false},
      {"the last stage of a pack leads into a locked pack", {"brq1_009", 0, 8}, false},
      {"after the last pack there is nothing to lock", {"brq3_009", 2, 8}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int loads = 0;
    EXPECT_EQ(screens::NextLevelButton::Press(
                  c.stage, [&] { ++loads; }, menu_),
              c.movesOn);
    EXPECT_EQ(loads, c.movesOn ? 1 : 0);
    if (!c.movesOn) {
      ASSERT_TRUE(StepUntil([&] { return OpenPopup() == Popups().InstanceOf("popups/PackLockedPopup"); }));
      Popups().CloseCurrent();
      ASSERT_TRUE(StepUntil([&] { return OpenPopup() == nullptr; }));
    }
  }
}

}  // namespace
