// The one-arm bandit on the menu rig: its day's economy, its reels under a fixed frame time, its
// prizes, and the presses that must not pay or grant twice.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Random.h"
#include "meta/ScreensFixture.h"
#include "meta/bandit/OneArmGui.h"

namespace {
using meta::OneArmSlotStatus;

class BanditTest : public screentest::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    BuildMainMenu({"panels/OneArmGui"});
    OpenGui("panels/OneArmGui");
    Steps(2);  // the machine's buttons follow the save a frame after it is shown
  }
  void TearDown() override {
    engine::Random::SetSource(nullptr);
    ScreensFixture::TearDown();
  }
  meta::OneArmGui* Screen() { return dynamic_cast<meta::OneArmGui*>(Gui().InstanceOf("panels/OneArmGui")); }
  meta::OneArmMachine* Machine() { return Screen()->oneAramMachine.get(); }
  meta::OneArmHandler* Reels() { return Machine()->handler.get(); }
  void Press(const char* message) { Screen()->ReceiveMessage(message, {}); }
  bool Shown(const std::string& path) { return Find(Screen()->gameObject(), path)->activeInHierarchy(); }
  // Stops the reels once they run and steps until they have settled.
  void StopAndSettle() {
    ASSERT_TRUE(StepUntil([&] { return Shown("Machine/Reels/Stop") && Reels()->slots[0]->isResetOk; }, 30));
    Steps(5);
    Press("StopBtn_onClick");
    ASSERT_TRUE(StepUntil([&] { return Reels()->AllSettled(); }, 60 * 30));
    Steps(1);
  }
  void Spin(const char* button) {
    Press(button);
    StopAndSettle();
    Press("GainBtn_onClick");
    Steps(2);
  }
};

TEST_F(BanditTest, ADayOfSpinsTheFreeOneThenTenFifteenAndTwenty) {
  save_->AddCoinsOutsideOfStage(100 - save_->GetTotalCollectedCoins());
  EXPECT_EQ(TextAt(Screen()->gameObject(), "Machine/Body/Paid/Price"), "10");
  EXPECT_EQ(TextAt(Screen()->gameObject(), "Machine/Body/Paid/Left/Count"), "3");
  EXPECT_EQ(tracking_->titles.back(), "brq_enter_oneArmMachine");

  // Prizes are left out here: the first reel's lowest prize is all it can draw.
  engine::Random::SetSource([] { return 0u; });
  Press("b0_btn_onClick");
  EXPECT_FALSE(save_->DailyChallengeSave_Get_dayCanDrawLottery()) << "taken at the press";
  Press("b0_btn_onClick");
  Press("b1_btn_onClick");  // the same frame: one spin, one charge
  EXPECT_EQ(save_->GetTotalCollectedCoins(), 100);
  EXPECT_EQ(save_->DailyChallengeSave_Get_residueDegree(), 3);
  StopAndSettle();
  Press("GainBtn_onClick");
  Press("GainBtn_onClick");
  Steps(2);
  EXPECT_EQ(save_->GetTotalCollectedCoins(), 100 + 1 + 5 + 15) << "one prize per reel, collected once";
  EXPECT_TRUE(Shown("Machine/Body"));
  EXPECT_FALSE(Machine()->b0_btn->interactable());

  // The paid spins by what is left, then none.
  const int32_t prizes = 1 + 5 + 15;
  int32_t expected = save_->GetTotalCollectedCoins();
  for (int32_t price : {10, 15, 20}) {
    EXPECT_EQ(Machine()->CoinPerTime(), price);
    Spin("b1_btn_onClick");
    expected += prizes - price;
    EXPECT_EQ(save_->GetTotalCollectedCoins(), expected) << price;
  }
  EXPECT_EQ(save_->DailyChallengeSave_Get_residueDegree(), 0);
  EXPECT_EQ(Machine()->CoinPerTime(), 0);
  EXPECT_FALSE(Machine()->b1_btn->interactable());
  Press("b1_btn_onClick");
  Steps(2);
  EXPECT_FALSE(Machine()->SpinOn());
  EXPECT_EQ(save_->GetTotalCollectedCoins(), expected);
  EXPECT_EQ(save_->DailyChallengeSave_Get_residueDegree(), 0);
  auto& titles = tracking_->titles;
  for (const char* title :
       {"brq_click_dayFree", "brq_click_10coinCount", "brq_click_15coinCount", "brq_click_20coinCount"})
    EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << title;

  // The day rollover gives the spins back.
  save_->ClearDailyChallengeProgress();
  Machine()->RefreshUI();
  EXPECT_TRUE(Machine()->b0_btn->interactable());
  EXPECT_EQ(Machine()->CoinPerTime(), 10);
}

TEST_F(BanditTest, APaidSpinNeedsItsCoinsAndACountFromOneToThree) {
  struct Case {
    int32_t stored;  // the count as the save holds it
    int32_t coins;
    int32_t price;  // 0: the press does nothing
    int32_t after;
  } cases[] = {{3, 10, 10, 2}, {2, 100, 15, 1}, {1, 20, 20, 0},
               {1, 19, 0, 1},  {0, 100, 0, 0},  {7, 100, 10, 2} /* never a free paid spin */,
               {-2, 100, 0, 0}};
  engine::Random::SetSource([] { return 0u; });
  for (const auto& c : cases) {
    save_->DailyChallengeSave_Set_residueDegree(c.stored);
    save_->AddCoinsOutsideOfStage(c.coins - save_->GetTotalCollectedCoins());
    Machine()->RefreshUI();
    Press("b1_btn_onClick");
    EXPECT_EQ(save_->GetTotalCollectedCoins(), c.coins - c.price) << c.stored << " left, " << c.coins;
    EXPECT_EQ(Machine()->SpinOn(), c.price > 0) << c.stored;
    if (c.price > 0) {
      EXPECT_EQ(save_->DailyChallengeSave_Get_residueDegree(), c.after) << c.stored;
      StopAndSettle();
      Press("GainBtn_onClick");
      Steps(2);
    } else {
      EXPECT_EQ(save_->DailyChallengeSave_Get_residueDegree(), c.stored) << c.stored;
    }
  }
}

TEST_F(BanditTest, TheReelsSettleOnTheDrawnSymbolsFrameForFrame) {
  struct Run {
    std::vector<int64_t> settledAt;
    std::vector<int> centred;
    std::vector<std::vector<OneArmSlotStatus>> statuses;
    meta::OneArmMachine::Draw drawn;
  };
  // Each run on a screen of its own, as a fresh start of the game would have it.
  auto play = [&](uint32_t seed) {
    Run run;
    engine::GameObject::DestroyImmediate(root_);
    BuildMainMenu({"panels/OneArmGui"});
    OpenGui("panels/OneArmGui");
    save_->DailyChallengeSave_Set_dayCanDrawLottery(true);
    Machine()->RefreshUI();
    engine::Random::InitState(seed);
    Press("b0_btn_onClick");
    EXPECT_TRUE(StepUntil([&] { return Reels()->slots.size() == 3 && Reels()->slots[0]->isResetOk; }, 30));
    Steps(20);
    Press("StopBtn_onClick");
    Press("StopBtn_onClick");  // a second press in the same spin draws nothing new
    run.drawn = Machine()->PoolsSelectGift();
    run.settledAt.assign(3, -1);
    run.statuses.resize(3);
    for (int frame = 0; frame < 60 * 30; ++frame) {
      for (size_t i = 0; i < 3; ++i) {
        auto* reel = Reels()->slots[i].get();
        if (run.statuses[i].empty() || run.statuses[i].back() != reel->myStatus)
          run.statuses[i].push_back(reel->myStatus);
        if (run.settledAt[i] < 0 && reel->myStatus == OneArmSlotStatus::Stop) run.settledAt[i] = frame;
      }
      EXPECT_EQ(Shown("Machine/Reels/Collect"), Reels()->AllSettled()) << "only after the third reel";
      if (Reels()->AllSettled()) break;
      Steps(1);
    }
    for (size_t i = 0; i < 3; ++i) {
      auto* reel = Reels()->slots[i].get();
      EXPECT_EQ(reel->myStatus, OneArmSlotStatus::Stop);
      EXPECT_EQ(reel->stopInPosList->id, run.drawn[i]) << "reel " << i;
      EXPECT_NEAR(reel->stopInPosList->transform().localPosition().y, 0, 0.01f) << "reel " << i;
      run.centred.push_back(reel->stopInPosList->id);
    }
    EXPECT_TRUE(Shown("Machine/Reels/Collect"));
    Press("GainBtn_onClick");
    Steps(2);
    return run;
  };
  const Run first = play(7), again = play(7);
  EXPECT_EQ(first.settledAt, again.settledAt);
  EXPECT_EQ(first.centred, again.centred);
  // From the stop press on: slow down, snap, rise, fall, snap, rest.
  const std::vector<OneArmSlotStatus> road = {OneArmSlotStatus::SlowDown,   OneArmSlotStatus::Correct,
                                              OneArmSlotStatus::RollBack00, OneArmSlotStatus::RollBack01,
                                              OneArmSlotStatus::Correct,    OneArmSlotStatus::Stop};
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(first.statuses[i], road) << "reel " << i;
}

TEST_F(BanditTest, ThePrizesAsTheSaveReceivesThem) {
  auto* m = Machine();
  save_->SetPlayerNextLevelShieldCount(5);
  m->pool1.poolUnits[5].GetGift();
  EXPECT_EQ(save_->GetPlayerNextLevelShieldCount(), 3) << "set to three, not added";
  const auto used = save_->GetUsedCharacter();
  m->pool2.poolUnits[4].GetGift();
  m->pool2.poolUnits[5].GetGift();
  EXPECT_TRUE(save_->HasOwnedCharacter(core::CharacterId::Ox));
  EXPECT_TRUE(save_->HasOwnedCharacter(core::CharacterId::Mia));
  EXPECT_EQ(save_->GetUsedCharacter(), used);
  const auto owned = save_->GetAllOwnedCharacters().size();
  m->pool2.poolUnits[4].GetGift();
  EXPECT_EQ(save_->GetAllOwnedCharacters().size(), owned) << "owned already: nothing else instead";
  EXPECT_FLOAT_EQ(m->pool0.totalWeight, 100);
  EXPECT_FLOAT_EQ(m->pool1.totalWeight, 95);
  EXPECT_FLOAT_EQ(m->pool2.totalWeight, 115);
}

TEST_F(BanditTest, ASpinPaidForIsGrantedWhenTheScreenGoesOrTheGameIsPaused) {
  engine::Random::SetSource([] { return 0u; });
  const int32_t coins = save_->GetTotalCollectedCoins();
  // Drawn and not collected, then the game goes to the background: granted, and once.
  Press("b0_btn_onClick");
  StopAndSettle();
  Machine()->OnApplicationPause(true);
  EXPECT_EQ(save_->GetTotalCollectedCoins(), coins + 21);
  Press("GainBtn_onClick");
  Steps(2);
  EXPECT_EQ(save_->GetTotalCollectedCoins(), coins + 21);

  // Never stopped, and the screen closes: drawn then and granted; the machine is idle again.
  save_->DailyChallengeSave_Set_dayCanDrawLottery(true);
  Machine()->RefreshUI();
  Press("b0_btn_onClick");
  Steps(10);
  Gui().CloseCurrent();
  ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() != Screen(); }));
  EXPECT_EQ(save_->GetTotalCollectedCoins(), coins + 42);
  EXPECT_FALSE(Machine()->SpinOn());
  OpenGui("panels/OneArmGui");
  EXPECT_TRUE(Shown("Machine/Body"));
  EXPECT_TRUE(Shown("Back"));
  EXPECT_FALSE(Shown("Machine/Reels"));
  Steps(60);
  EXPECT_EQ(save_->GetTotalCollectedCoins(), coins + 42);
}

}  // namespace
