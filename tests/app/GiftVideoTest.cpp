// The gift screen's video as the game wires it: the screen asks the bridge for a video paid by
// its typed reward, the desktop layer plays it for its seconds and answers by its setting, and
// only a completed video pays its 20 coins, once, also when the screen went meanwhile.
#include <memory>

#include "app/PlatformWiringReset.h"
#include "engine/Settings.h"
#include "meta/ScreensFixture.h"
#include "meta/gift/GiftGui.h"
#include "platform/Plugin_Fenwo.h"
#include "platform/standin/JavaMessages.h"

namespace {

class GiftVideoTest : public screentest::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    apptest::WireDesktopPublisherLayer();
    BuildMainMenu({"panels/GiftGui"});
    OpenGui("panels/GiftGui");
    Steps(60);  // the layer caches its first video
  }
  void TearDown() override {
    apptest::UnwireDesktopPublisherLayer();
    ScreensFixture::TearDown();
  }
  meta::GiftGui* Screen() { return dynamic_cast<meta::GiftGui*>(Gui().InstanceOf("panels/GiftGui")); }
  int32_t Coins() { return save_->GetTotalCollectedCoins(); }
  void Watch(const char* outcome) {
    engine::Settings::SetString("Ads.VideoOutcome", outcome);
    Screen()->ReceiveMessage("ButtonVideoGift", {});
    Steps(60);  // the video plays, and the layer caches the next one
  }
};

TEST_F(GiftVideoTest, OnlyACompletedVideoPaysAndOnlyOnce) {
  const int32_t before = Coins();
  for (const char* outcome : {"failed", "closed"}) {
    Watch(outcome);
    platform::JavaMessages::Send(platform::PublisherActivity::gameObjectName, "ShowAdFinish", "");
    Steps(3);
    EXPECT_EQ(Coins(), before) << outcome;
  }
  Watch("completed");
  EXPECT_EQ(Coins(), before + 20);
  EXPECT_EQ(TextAt(Screen()->gameObject(), "Coins/CoinText"), std::to_string(before + 20));
  platform::JavaMessages::Send(platform::PublisherActivity::gameObjectName, "ShowAdFinish", "");
  Steps(3);
  EXPECT_EQ(Coins(), before + 20) << "a second report pays nothing";
}

TEST_F(GiftVideoTest, AVideoThatEndsAfterTheScreenWentStillPays) {
  const int32_t before = Coins();
  engine::Settings::SetString("Ads.VideoOutcome", "completed");
  Screen()->ReceiveMessage("ButtonVideoGift", {});
  engine::GameObject::DestroyImmediate(root_);
  root_ = nullptr;
  Steps(60);
  EXPECT_EQ(Coins(), before + 20);
}

}  // namespace
