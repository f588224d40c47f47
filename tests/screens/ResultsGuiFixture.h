#pragma once
// The results screen's tests share one fixture: the game scene with two small courses (one with a
// checkpoint before a spike, one of points only), tracking points recorded, and helpers that play
// a run to its results.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/RunServices.h"
#include "platform/ADMgr.h"
#include "platform/Plugin_Fenwo.h"
#include "screens/GameScreensFixture.h"
#include "screens/MenuServices.h"

namespace resultstest {

using screenstest::GameScreensTest;

// Points every other column, a checkpoint at column 4, spikes at 8 (a death without a tap).
inline const std::vector<std::string> kSpiked = {"S#p#c#p#^#p###E", "###############"};
inline const std::vector<std::string> kPoints = {"Sppppppppppppppppppppppppp##E",
                                                 "#############################"};

struct Tracking : gameplay::ITrackingPoints {
  std::vector<std::string> titles;
  void TriggerManDian(const std::string& title, const std::string&, const std::string& value) override {
    titles.push_back(title + ":" + value);
  }
};

struct Bridge : screens::IMenuBridge {
  std::vector<std::string> asked;
  std::string AdLock() const override { return "2"; }
  std::string InterProbability() const override { return "0"; }
  std::string GetChannelID() const override { return ""; }
  void ShowVideoAd(const std::string& code) override { asked.push_back(code); }
  void Exit(bool) override {}
};

class ResultsGuiTest : public GameScreensTest {
 protected:
  void SetUp() override {
    AddLevel("spiked", kSpiked);
    AddLevel("points", kPoints);
    gameplay::RunServices::tracking = tracking;
  }
  void TearDown() override { gameplay::RunServices::tracking.reset(); }
  static std::function<void(core::SaveManager&)> Coins(int32_t coins) {
    return [coins](core::SaveManager& s) { s.AddCoinsOutsideOfStage(coins - s.GetTotalCollectedCoins()); };
  }
  bool DieAfterTheCheckpoint(std::function<void(core::SaveManager&)> before = {}) {
    if (!LoadStage("spiked", std::move(before))) return false;
    Press(Ingame(), "ButtonPlayGame");
    return RunToResults() && game().state == gameplay::GameState::FinishedFailed;
  }
  engine::GameObject* Checkpoint() { return Results()->checkpointButtonReference->gameObject(); }
  std::shared_ptr<Tracking> tracking = std::make_shared<Tracking>();
};

// The publisher's layer, as far as the bridge's videos reach it.
struct ScriptedVideos : platform::PublisherActivity {
  std::vector<std::string> shown;
  void showVideoAd(const std::string& adCode) override { shown.push_back(adCode); }
};

class ResultsAdsTest : public ResultsGuiTest {
 protected:
  void SetUp() override {
    ResultsGuiTest::SetUp();
    platform::PublisherActivity::SetInstance(videos);
    platform::Plugin_Fenwo::CreateObject();
  }
  void TearDown() override {
    platform::PublisherActivity::SetInstance(nullptr);
    platform::Plugin_Fenwo::ResetState();
    engine::Random::SetSource(nullptr);
    ResultsGuiTest::TearDown();
  }
  std::shared_ptr<ScriptedVideos> videos = std::make_shared<ScriptedVideos>();
};

}  // namespace resultstest
