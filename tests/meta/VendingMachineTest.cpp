// The character vending machine on the menu rig: what a spin charges and grants, what it
// refuses, and its screen through the roll.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/registries/Database.h"
#include "engine/Random.h"
#include "meta/ScreensFixture.h"
#include "meta/vending/SlotmachineGui.h"

namespace {
using core::CharacterId;

class VendingMachineTest : public screentest::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    BuildMainMenu({"panels/SlotmachineGui"});
  }
  meta::SlotmachineGui* Screen() {
    return dynamic_cast<meta::SlotmachineGui*>(Gui().InstanceOf("panels/SlotmachineGui"));
  }
  void Open(int32_t coins) {
    SetCoins(coins);
    OpenGui("panels/SlotmachineGui");
  }
  void SetCoins(int32_t coins) { save_->AddCoinsOutsideOfStage(coins - save_->GetTotalCollectedCoins()); }
  void Press() { Screen()->ReceiveMessage("ButtonSpinPressed", {}); }
  bool Shown(const std::string& path) { return Find(Screen()->gameObject(), path)->activeInHierarchy(); }
  std::string Info() { return TextAt(Screen()->gameObject(), "Machine/Side/Info"); }
  int32_t Cost() const { return config_->slotmachineConfig.characterCost; }
  core::Database& Registry() { return *core::Database::Instance(); }
};

TEST_F(VendingMachineTest, ASpinChargesItsPriceAndGrantsANewCharacterAsTheUsedOne) {
  ASSERT_EQ(Cost(), 200);
  Open(Cost());
  EXPECT_EQ(Info(), meta::FormatText(core::Localized::Text("Slotmachine.Text.HaveCoins"), {"200"}));
  const auto ownedBefore = save_->GetAllOwnedCharacters();
  Press();
  Press();  // the buttons go a frame late; the second press charges nothing
  EXPECT_EQ(save_->GetTotalCollectedCoins(), 0);
  const CharacterId won = Screen()->winnedCharacter;
  EXPECT_EQ(save_->GetUsedCharacter(), won);
  EXPECT_TRUE(save_->HasOwnedCharacter(won));
  EXPECT_EQ(std::count(ownedBefore.begin(), ownedBefore.end(), won), 0) << "a character not owned before";
  EXPECT_FALSE(Registry().GetBallPrefab(won).onlyVideoAd);
  EXPECT_NE(won, CharacterId::Blob);
  EXPECT_FALSE(Shown("Back"));
  EXPECT_FALSE(Shown("Machine/Side/Spin"));

  // Rolling for 3 s, the winner for 2 s, then the buttons and the state of the new balance.
  Steps(60 * 3 + 5);
  EXPECT_EQ(TextAt(Screen()->gameObject(), "Machine/Display/Name"),
            core::Localized::Text("Character.Name." + std::string(core::CharacterIdName(won))));
  EXPECT_FALSE(Shown("Machine/Side/Spin"));
  Steps(60 * 2 + 5);
  EXPECT_TRUE(Shown("Machine/Side/Spin"));
  EXPECT_TRUE(Shown("Back"));
  EXPECT_EQ(Info(), meta::FormatText(core::Localized::Text("Slotmachine.Text.HaveCoins"), {"200"}));
  // Short of coins now: the line turns to what is missing, from the balance of that moment.
  Steps(60 * 5 / 2 + 5);
  EXPECT_EQ(Info(), meta::FormatText(core::Localized::Text("Slotmachine.Text.DontHaveCoins"), {"200"}));
  SetCoins(150);
  Steps(60 * 5);
  EXPECT_EQ(Info(), meta::FormatText(core::Localized::Text("Slotmachine.Text.DontHaveCoins"), {"50"}));
}

TEST_F(VendingMachineTest, ShortOfCoinsThePopupSaysHowManyAndNothingIsTaken) {
  Open(Cost() - 1);
  Press();
  ASSERT_TRUE(StepUntil([&] { return OpenPopup() == Popups().InstanceOf("popups/NotEnoughCoinsPopup"); }));
  EXPECT_EQ(TextAt(OpenPopup()->gameObject(), "Window/Message"),
            meta::FormatText(core::Localized::Text("Slotmachine.Popup.DontHaveCoins.Message"), {"1"}));
  EXPECT_EQ(save_->GetTotalCollectedCoins(), Cost() - 1);
  EXPECT_EQ(save_->GetAllOwnedCharacters().size(), 1u);
}

TEST_F(VendingMachineTest, WhoCanBeWon) {
  Open(10000);
  // Never the starting character, a video-only one or one banned on the platform; never one owned
  // while another is left; with every one owned, one of them again.
  auto& entries = Registry().characterEntries;
  std::set<CharacterId> eligible;
  for (const auto& e : entries)
    if (e.id != CharacterId::Blob && !e.character.onlyVideoAd) eligible.insert(e.id);
  std::set<CharacterId> won;
  for (size_t i = 0; i < eligible.size(); ++i) {
    const auto pick = Screen()->GetRandomCharacter();
    ASSERT_TRUE(pick);
    EXPECT_TRUE(eligible.contains(*pick));
    EXPECT_FALSE(won.contains(*pick)) << "drawn again while others were left";
    won.insert(*pick);
    save_->AddOwnedCharacter(*pick);
  }
  EXPECT_EQ(won, eligible);
  const int32_t coins = save_->GetTotalCollectedCoins();
  Press();
  EXPECT_EQ(save_->GetTotalCollectedCoins(), coins - Cost()) << "all owned: still charged";
  EXPECT_TRUE(eligible.contains(save_->GetUsedCharacter()));
  Steps(60 * 6);

  // Nothing eligible at all: refused, and nothing is charged or granted.
  for (auto& e : entries) e.character.onlyVideoAd = e.id != CharacterId::Blob;
  const auto used = save_->GetUsedCharacter();
  EXPECT_FALSE(Screen()->GetRandomCharacter());
  Press();
  EXPECT_EQ(save_->GetTotalCollectedCoins(), coins - Cost());
  EXPECT_EQ(save_->GetUsedCharacter(), used);
  EXPECT_TRUE(Shown("Machine/Side/Spin"));
}

TEST_F(VendingMachineTest, AFreeMachineNeverPaysAndLeavingMidRollGivesTheButtonsBack) {
  for (int32_t cost : {0, -50}) {
    config_->slotmachineConfig.characterCost = cost;
    Open(30);
    Press();
    EXPECT_EQ(save_->GetTotalCollectedCoins(), 30) << cost;
    Steps(30);
    Gui().CloseCurrent();
    ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() != Screen(); }));
    OpenGui("panels/SlotmachineGui");
    EXPECT_TRUE(Shown("Back")) << cost;
    EXPECT_TRUE(Shown("Machine/Side/Spin")) << cost;
    EXPECT_TRUE(Shown("Coins/More")) << cost;
    EXPECT_FALSE(Screen()->Spinning());
    Gui().CloseCurrent();
    ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() != Screen(); }));
  }
}

}  // namespace
