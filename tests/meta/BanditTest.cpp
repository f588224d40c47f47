// The one-arm bandit on the menu rig: its day's economy, its reels under a fixed frame time, its
// prizes, and the presses that must not pay or grant twice.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST_F(BanditTest, AReelSlowsOntoItsSymbolRisesAFifthOfOneAndIsSnappedBack) {
  engine::Random::SetSource([] { return 0u; });  // every reel draws its first symbol
  Press("b0_btn_onClick");
  ASSERT_TRUE(StepUntil([&] { return Reels()->slots.size() == 3 && Reels()->slots[0]->isResetOk; }, 30));
  auto* reel = Reels()->slots[0].get();
  // The first frame's values, whatever the layout says.
  EXPECT_FLOAT_EQ(reel->spacing, 30);
  EXPECT_FLOAT_EQ(reel->startVelocity, 600);
  EXPECT_FLOAT_EQ(reel->rollbackVelocity, 50);
  ASSERT_GT(reel->contentHeight, 0);
  EXPECT_FLOAT_EQ(reel->rollbackDistance, reel->contentHeight / 5);
  Steps(13);
  EXPECT_FLOAT_EQ(reel->currentSpeed, 600);

  // The way to the centre line as the reels stand at the press: below it, the symbol's own
  // distance; above it, round through the top first.
  auto y = [](const meta::OneArmContent* s) { return s->transform().localPosition().y; };
  std::vector<float> way;
  for (const auto& r : Reels()->slots) {
    const meta::OneArmContent* first = nullptr;
    for (const auto& c : r->contentList)
      if (!first && c->id == 0) first = c.get();
    ASSERT_NE(first, nullptr);
    float a = y(first);
    if (a >= 0)
      a = y(r->contentList.back().get()) - (r->contentHeight * 0.5f + r->spacing) -
          (r->contentHeight + r->spacing + r->height * 0.5f - a);
    way.push_back(-a);
  }
  Press("StopBtn_onClick");
  const float v = reel->rollbackVelocity, d = reel->rollbackDistance;
  for (size_t i = 0; i < 3; ++i) {
    auto* r = Reels()->slots[i].get();
    EXPECT_FLOAT_EQ(r->reduceAcc, (v * v - 600.0f * 600.0f) / (2 * way[i])) << "reel " << i;
    EXPECT_FLOAT_EQ(r->rollbackStep0Acc, -v * v / (2 * d)) << "reel " << i;
    EXPECT_FLOAT_EQ(r->rollbackStep1Acc, v * v / (2 * d)) << "reel " << i;
  }
  auto* target = reel->stopInPosList.get();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->id, 0);

  struct Frame {
    OneArmSlotStatus status;
    float y, speed;
  };
  std::vector<Frame> trace;
  for (int frame = 0; frame < 60 * 30 && reel->myStatus != OneArmSlotStatus::Stop; ++frame) {
    Steps(1);
    trace.push_back({reel->myStatus, y(target), reel->currentSpeed});
  }
  ASSERT_EQ(trace.back().status, OneArmSlotStatus::Stop);
  // Each stretch of one status, in order.
  struct Stretch {
    OneArmSlotStatus status;
    size_t from, to;  // trace indices, both held
  };
  std::vector<Stretch> stretches;
  for (size_t i = 0; i < trace.size(); ++i)
    if (stretches.empty() || stretches.back().status != trace[i].status)
      stretches.push_back({trace[i].status, i, i});
    else
      stretches.back().to = i;
  ASSERT_EQ(stretches.size(), 6u);
  const auto& slow = stretches[0];
  const auto& snap = stretches[1];
  const auto& rise = stretches[2];
  const auto& fall = stretches[3];
  const auto& again = stretches[4];
  // Slowed steadily to the roll-back speed, then snapped in twenty equal steps and a frame.
  for (size_t i = slow.from + 1; i <= slow.to; ++i)
    EXPECT_NEAR(trace[i - 1].speed - trace[i].speed, -reel->reduceAcc / 60, 0.01f) << i;
  EXPECT_FLOAT_EQ(trace[snap.from].speed, v);
  EXPECT_EQ(snap.to - snap.from + 1, 21u);
  const float step = (trace[snap.to].y - trace[snap.from].y) / 20;
  for (size_t i = snap.from + 1; i <= snap.to; ++i) EXPECT_NEAR(trace[i].y - trace[i - 1].y, step, 0.01f) << i;
  EXPECT_NEAR(trace[snap.to].y, 0, 0.01f);
  // Up from the line at the roll-back speed to rest a fifth of a symbol above it, then down again.
  float peak = 0;
  for (size_t i = rise.from; i <= rise.to; ++i) peak = std::max(peak, trace[i].y);
  EXPECT_NEAR(peak, d, 0.05f * d);
  EXPECT_FLOAT_EQ(trace[fall.from].speed, -v);
  EXPECT_NEAR(trace[fall.to].y, 0, 0.05f * d);
  EXPECT_EQ(again.to - again.from + 1, 21u);
  EXPECT_NEAR(trace.back().y, 0, 0.01f);
  Steps(1);
  EXPECT_EQ(reel->currentSpeed, 0);

  // A snap that finds its symbol on the line already: a frame later, unmoved.
  const float offset = y(target);
  for (auto& c : reel->contentList)
    c->transform().SetLocalPosition({c->transform().localPosition().x, y(c.get()) - offset});
  std::vector<float> before;
  for (auto& c : reel->contentList) before.push_back(y(c.get()));
  reel->ModifyCenterPos(OneArmSlotStatus::Stop);
  EXPECT_EQ(reel->myStatus, OneArmSlotStatus::Correct);
  Steps(1);
  EXPECT_EQ(reel->myStatus, OneArmSlotStatus::Stop);
  std::vector<float> after;
  for (auto& c : reel->contentList) after.push_back(y(c.get()));
  EXPECT_EQ(after, before);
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
