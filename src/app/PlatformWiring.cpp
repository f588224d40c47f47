#include "app/PlatformWiring.h"

#include <memory>

#include "audio/NativeSourceManager.h"
#include "core/save/SaveManager.h"
#include "core/ui/ScreenInstance.h"
#include "gameplay/RunAdverts.h"
#include "gameplay/RunServices.h"
#include "platform/ADMgr.h"
#include "platform/AdvertManager.h"
#include "platform/BridgeScreens.h"
#include "platform/ChanceAdManager.h"
#include "platform/Plugin_Fenwo.h"
#include "platform/moregames/MoreGamesPanelController.h"
#include "screens/MainMenuGui.h"
#include "screens/MenuServices.h"
#include "screens/characters/CharacterSelectGui.h"
#include "screens/ingame/IngameGui.h"
#include "screens/results/ResultsGui.h"

namespace app {
namespace {
using platform::Plugin_Fenwo;

class BridgeTracking : public gameplay::ITrackingPoints {
 public:
  void TriggerManDian(const std::string& title, const std::string& key, const std::string& value) override {
    if (Plugin_Fenwo* bridge = Plugin_Fenwo::Instance()) bridge->TriggerManDian(title, key, value);
  }
};

class BridgeMenu : public screens::IMenuBridge {
 public:
  std::string AdLock() const override { return Plugin_Fenwo::adLock.value_or(""); }
  std::string InterProbability() const override { return Plugin_Fenwo::interProbability.value_or(""); }
  std::string GetChannelID() const override {
    Plugin_Fenwo* bridge = Plugin_Fenwo::Instance();
    return bridge ? bridge->GetChannelID() : "";
  }
  void ShowVideoAd(const std::string& adCode) override {
    if (Plugin_Fenwo* bridge = Plugin_Fenwo::Instance())
      bridge->ShowVideoAd(adCode, Plugin_Fenwo::RewardOfAdCode(adCode));
  }
  void DropVideoReward(const std::string& adCode) override {
    Plugin_Fenwo::DropAwaited(Plugin_Fenwo::RewardOfAdCode(adCode));
  }
  void Exit(bool channel) override {
    if (Plugin_Fenwo* bridge = Plugin_Fenwo::Instance())
      bridge->Exit(channel);
    else if (auto* hub = screens::MainMenuGui::instance.get())
      hub->GameExit();
  }
};

class Adverts : public screens::IMenuAdverts {
 public:
  void LoadRewardVideo(std::function<void(bool)> loaded) override {
    platform::AdvertManager::Instance()->LoadRewardVideo(std::move(loaded));
  }
  bool IsRewardVideoLoaded() override { return platform::AdvertManager::Instance()->IsRewardVideoLoaded(); }
  void ShowRewardVideo(std::function<void(platform::VideoFinishedResult, int32_t)> result) override {
    platform::AdvertManager::Instance()->ShowRewardVideo(std::move(result));
  }
  void LoadInterstitial() override { platform::AdvertManager::Instance()->LoadInterstitial(); }
  void LoadOfferWall() override { platform::AdvertManager::Instance()->LoadOfferWall({}); }
  void LaunchOfferWall(const std::string& currency) override {
    platform::AdvertManager::Instance()->LaunchOfferWall(currency);
  }
  void RefreshCoinRewards(std::function<void(int32_t)> coins) override {
    platform::AdvertManager::Instance()->RefreshCoinRewards(std::move(coins));
  }
  void LoadVideoAd() override { platform::ADMgr::Instance()->LoadVideoAd(); }
  void ShowVideoAd(std::function<void()> completed) override {
    platform::ADMgr::Instance()->ShowVideoAd(std::move(completed));
  }
};

class MoreGames : public screens::IMoreGames {
 public:
  using Panel = VornakMoreGames::MoreGamesPanelController;
  void Show() override {
    if (Panel* panel = Panel::Instance()) panel->Show();
  }
  // Reading them makes the panel, as the menu subscribes when it first starts.
  engine::Event<>& onShow() override {
    Panel::Instance();
    return Panel::showPanelEvent();
  }
  engine::Event<>& onHide() override {
    Panel::Instance();
    return Panel::hidePanelEvent();
  }
};

// A call on a screen's instance, when there is one.
template <class Screen, class F>
bool OnScreen(const core::ScreenInstance<Screen>& instance, F&& call) {
  Screen* screen = instance.get();
  if (!screen) return false;
  call(*screen);
  return true;
}
}  // namespace

void InstallMoreGamesWiring() {
  screens::MenuServices::moreGames = std::make_shared<MoreGames>();
}

void InstallPlatformWiring() {
  InstallMoreGamesWiring();
  gameplay::RunServices::tracking = std::make_shared<BridgeTracking>();
  screens::MenuServices::bridge = std::make_shared<BridgeMenu>();
  screens::MenuServices::adverts = std::make_shared<Adverts>();
  gameplay::RunAdverts::Install();
  // A video of an ad network pauses the music while it plays.
  platform::ChanceAdManager::pauseMusic = [] {
    if (auto* music = audio::NativeSourceManager::Instance()) music->PausedMusic();
  };
  platform::ChanceAdManager::resumeMusic = [] {
    if (auto* music = audio::NativeSourceManager::Instance()) music->ResumeMusic();
  };

  using platform::BridgeScreens;
  using screens::IngameGui;
  using screens::MainMenuGui;
  using screens::ResultsGui;
  BridgeScreens::gameExit = [] {
    return OnScreen(MainMenuGui::instance, [](MainMenuGui& s) { s.GameExit(); });
  };
  BridgeScreens::videoCoins = [] {
    return OnScreen(MainMenuGui::instance, [](MainMenuGui& s) { s.videosuccessGetCoins(); });
  };
  BridgeScreens::goOn = [] { return OnScreen(ResultsGui::instance, [](ResultsGui& s) { s.GoOn(); }); };
  BridgeScreens::videoFiled = [] {
    return OnScreen(ResultsGui::instance, [](ResultsGui& s) { s.VideoFiled(); });
  };
  BridgeScreens::noAd = [] { return OnScreen(ResultsGui::instance, [](ResultsGui& s) { s.NoAd(); }); };
  BridgeScreens::doubleAdSuccess = [] {
    return OnScreen(ResultsGui::instance, [](ResultsGui& s) { s.DoubleAdSuccess(); });
  };
  BridgeScreens::addCoins = [](int32_t amount) {
    return OnScreen(ResultsGui::instance, [amount](ResultsGui& s) { s.AddCoins(amount); });
  };
  BridgeScreens::oneShield = [] {
    return OnScreen(IngameGui::instance, [](IngameGui& s) { s.OneShield(); });
  };
  BridgeScreens::grantCharacter = [](int32_t characterId) {
    const auto id = core::CharacterIdFromValue(characterId);
    return id && OnScreen(screens::CharacterSelectGui::instance,
                          [id](screens::CharacterSelectGui& s) { s.VideoCharacterGranted(*id); });
  };
  BridgeScreens::setVideoSwitch = [](const std::string& value) {
    auto* save = core::SaveManager::Instance();
    if (save) save->ExpandSave_Set_VideoSwitch(value);
    return save != nullptr;
  };
  BridgeScreens::setDayGift = [](const std::string& day) {
    auto* save = core::SaveManager::Instance();
    if (save) save->ExpandSave_Set_DAY_GIFT(day);
    return save != nullptr;
  };
}

}  // namespace app
