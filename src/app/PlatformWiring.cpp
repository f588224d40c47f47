/*
 * Joins the run, the menus and the save to the platform services by filling static slots with
 * small adapters and lambdas. The adapters hold no state of their own: a call looks up its target
 * at that moment, so the target need not exist when the slot is filled. Calls from the run and the
 * menus go down through the tracking, bridge, adverts and game platform slots. Calls from the
 * bridge come back up through BridgeScreens, whose lambdas answer with a bool.
 */
#include "app/PlatformWiring.h"

#include <memory>
#include <stdexcept>

#include "audio/NativeSourceManager.h"
#include "core/logging/Logger.h"
#include "core/save/SaveManager.h"
#include "core/ui/ScreenInstance.h"
#include "core/util/DownloadHelper.h"
#include "engine/GameObject.h"
#include "gameplay/AchievementController.h"
#include "gameplay/RunAdverts.h"
#include "gameplay/RunServices.h"
#include "meta/gift/GiftGui.h"
#include "platform/ADMgr.h"
#include "platform/AdvertManager.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/BridgeScreens.h"
#include "platform/ChanceAdManager.h"
#include "platform/GooglePlayPlatform.h"
#include "platform/PluginManager.h"
#include "platform/Plugin_Fenwo.h"
#include "platform/ShareInstance.h"
#include "platform/moregames/MoreGamesPanelController.h"
#include "screens/GameScreenServices.h"
#include "screens/MainMenuGui.h"
#include "screens/MenuServices.h"
#include "screens/characters/CharacterSelectGui.h"
#include "screens/ingame/IngameGui.h"
#include "screens/results/ResultsGui.h"

namespace app {
namespace {
using platform::Plugin_Fenwo;

// Tracking points are dropped when there is no bridge, so the caller needs no test of its own.
class BridgeTracking : public gameplay::ITrackingPoints {
 public:
  void TriggerManDian(const std::string& title, const std::string& key, const std::string& value) override {
    if (Plugin_Fenwo* bridge = Plugin_Fenwo::Instance()) bridge->TriggerManDian(title, key, value);
  }
};

class BridgeMenu : public screens::IMenuBridge {
 public:
  // An unset value reads as an empty string, so the menu sees no difference between unset and
  // empty.
  std::string AdLock() const override { return Plugin_Fenwo::adLock.value_or(""); }
  std::string InterProbability() const override { return Plugin_Fenwo::interProbability.value_or(""); }
  std::string GetChannelID() const override {
    Plugin_Fenwo* bridge = Plugin_Fenwo::Instance();
    return bridge ? bridge->GetChannelID() : "";
  }
  // The reward is worked out from the ad code and handed over with the request, unlike
  // ShowTypedVideoAd, where the caller names it.
  void ShowVideoAd(const std::string& adCode) override {
    if (Plugin_Fenwo* bridge = Plugin_Fenwo::Instance())
      bridge->ShowVideoAd(adCode, Plugin_Fenwo::RewardOfAdCode(adCode));
  }
  // The reward type is set only if a bridge exists and its ShowVideoAd returned true, so a refused
  // request arms nothing here.
  void ShowTypedVideoAd(const std::string& adCode, const std::string& rewardType) override {
    // Armed after the request, which drops whatever an earlier one awaited.
    if (Plugin_Fenwo* bridge = Plugin_Fenwo::Instance(); bridge && bridge->ShowVideoAd(adCode))
      Plugin_Fenwo::SetAdType(rewardType);
  }
  // Both calls are static, so this works without a bridge instance. The code is mapped to its
  // reward as in ShowVideoAd, so the two agree on which reward is meant.
  void DropVideoReward(const std::string& adCode) override {
    Plugin_Fenwo::DropAwaited(Plugin_Fenwo::RewardOfAdCode(adCode));
  }
  // A bridge, when there is one, gets the channel flag and handles the exit. Otherwise the main
  // menu's own exit runs and the flag is ignored; with neither, the call does nothing.
  void Exit(bool channel) override {
    if (Plugin_Fenwo* bridge = Plugin_Fenwo::Instance())
      bridge->Exit(channel);
    else if (auto* hub = screens::MainMenuGui::instance.get())
      hub->GameExit();
  }
};

// Two managers stand behind this one interface: LoadVideoAd and ShowVideoAd go to ADMgr, the rest
// to AdvertManager. Keep each load with its own show when changing a call.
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
  void RefreshCoinRewards(const std::function<void(int32_t)>& coins) override {
    platform::AdvertManager::Instance()->RefreshCoinRewards(coins);
  }
  void LoadVideoAd() override { platform::ADMgr::Instance()->LoadVideoAd(); }
  void ShowVideoAd(std::function<void()> completed) override {
    platform::ADMgr::Instance()->ShowVideoAd(std::move(completed));
  }
};

// The plugin manager's services, made with the manager when a call first needs them.
std::shared_ptr<platform::GamePlatform> GamePlatform() {
  // Callers test the result for null, and their copy of the shared pointer keeps the service alive
  // for the length of the call.
  return platform::PluginManager::Instance()->GamePlatform();
}
std::shared_ptr<platform::Analytics> AnalyticsService() {
  return platform::PluginManager::Instance()->Analytics();
}

// Without a service a score is refused with an exception, while achievements and events are
// skipped silently.
class RunGamePlatform : public gameplay::IGamePlatform {
 public:
  void SubmitScore(const std::string& leaderboardName, int64_t score,
                   std::function<void(bool success, const std::string& error)> result) override {
    auto service = GamePlatform();
    // Thrown before the callback is passed on, so result is not called in this case.
    if (!service) throw std::runtime_error("no game platform");  // the run logs it
    // The callback moves into the closure so that it can outlive this call. It is tested before
    // use because calling an empty std::function throws.
    service->SubmitScore(leaderboardName, score, [result = std::move(result)](const auto& answer) {
      if (result) result(answer.success, answer.error);
    });
  }
  void IncrementAchievement(const std::string& name, int32_t steps, int32_t milestone) override {
    if (auto service = GamePlatform()) service->IncrementAchievement(name, steps, milestone, {});
  }
  void UnlockAchievement(const std::string& name) override {
    if (auto service = GamePlatform()) service->UnlockAchievent(name, {});
  }
  void IncrementEvent(const std::string& eventName, int32_t increment) override {
    if (auto service = AnalyticsService()) service->IncrementEvent(eventName, increment);
  }
};

// A missing service counts as signed out, and the show and logout calls then do nothing.
class MenuGamePlatform : public screens::IMenuGamePlatform {
 public:
  bool IsSignedIn() const override {
    auto service = GamePlatform();
    return service && service->IsSignedIn();
  }
  void Login(std::function<void(bool success, const std::string& error)> result) override {
    auto service = GamePlatform();
    // A missing service is reported through the callback before Login returns, so a caller waiting
    // for an answer still gets one. The caller must be ready for the result during the call
    // itself.
    if (!service) {
      if (result) result(false, "no game platform");
      return;
    }
    service->Login([result = std::move(result)](const auto& answer) {
      if (result) result(answer.success, answer.error);
    });
  }
  void ShowAllAchievements() override {
    if (auto service = GamePlatform()) service->ShowAllAchievements();
  }
  void ShowAllLeaderboards() override {
    if (auto service = GamePlatform())
      service->ShowAllLeaderboards(platform::LeaderboardData::TimeScope::AllTime);
  }
  void Logout() override {
    if (auto service = GamePlatform()) service->Logout();
  }
};

void InstallGamePlatformWiring() {
  gameplay::RunServices::gamePlatform = std::make_shared<RunGamePlatform>();
  screens::MenuServices::gamePlatform = std::make_shared<MenuGamePlatform>();
  // The analytics service is fetched anew for each event, and the event is dropped when there is
  // none.
  screens::MenuServices::incrementEvent = [](const std::string& name, int32_t by) {
    if (auto service = AnalyticsService()) service->IncrementEvent(name, by);
  };
  // The save reaches the achievement check through this slot, so core does not have to include
  // gameplay.
  core::SaveManager::checkCharacterAcquisitionAchievements =
      &gameplay::AchievementController::CheckForCharacterAcquisitionAchievements;
  // The new component is not returned or kept here; downloadImage looks for the helper through
  // DownloadHelper::Instance().
  platform::GooglePlayPlatform::createDownloadHelper = [] {
    engine::GameObject::Create("Download Helper")->AddComponent<core::DownloadHelper>();
  };
  // With no helper the result comes at once as a null texture, so the receiver has to accept null.
  platform::GooglePlayPlayerData::downloadImage = [](const std::string& url,
                                                     std::function<void(engine::TexturePtr)> result) {
    if (auto* helper = core::DownloadHelper::Instance())
      helper->DownloadImageAsTexture(url, std::move(result));
    else if (result)
      result(nullptr);
  };
  screens::GameScreenServices::share = [] {
    if (auto* share = platform::ShareInstance::sic.get())
      share->ReadlyShare();
    else
      core::Logger::LogWarning("share: no sharer in this scene");
  };
  platform::AnalyticsRecorder::Install();
}

// Show allows for there being no panel. The two events are static members of the panel class, so a
// reference to them can be returned without using the instance.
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
  // The answer says only whether a screen was there; what the call itself did or returned is not
  // passed on.
  Screen* screen = instance.get();
  if (!screen) return false;
  call(*screen);
  return true;
}
}  // namespace

// InstallPlatformWiring includes this step. The adapter has no state, so installing it again only
// swaps it for an equal one.
void InstallMoreGamesWiring() {
  screens::MenuServices::moreGames = std::make_shared<MoreGames>();
}

void InstallPlatformWiring() {
  InstallMoreGamesWiring();
  gameplay::RunServices::tracking = std::make_shared<BridgeTracking>();
  screens::MenuServices::bridge = std::make_shared<BridgeMenu>();
  screens::MenuServices::adverts = std::make_shared<Adverts>();
  gameplay::RunAdverts::Install();
  InstallGamePlatformWiring();
  // A video of an ad network pauses the music while it plays.
  platform::ChanceAdManager::pauseMusic = [] {
    // Nothing here remembers a pause: pausing and resuming each look up the source manager and do
    // nothing when it is missing.
    if (auto* music = audio::NativeSourceManager::Instance()) music->PausedMusic();
  };
  platform::ChanceAdManager::resumeMusic = [] {
    if (auto* music = audio::NativeSourceManager::Instance()) music->ResumeMusic();
  };

  using platform::BridgeScreens;
  using screens::IngameGui;
  using screens::MainMenuGui;
  using screens::ResultsGui;
  // False from a hook built on OnScreen tells the bridge that no such screen took the call.
  BridgeScreens::gameExit = [] {
    return OnScreen(MainMenuGui::instance, [](MainMenuGui& s) { s.GameExit(); });
  };
  BridgeScreens::reopenMainMenu = [] {
    return OnScreen(MainMenuGui::instance, [](MainMenuGui& s) { s.CloseThenOpen(); });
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
  // A number that matches no character gives an empty id, and && then stops before the screen is
  // touched. The lambda may dereference id because it runs only after that test.
  BridgeScreens::grantCharacter = [](int32_t characterId) {
    const auto id = core::CharacterIdFromValue(characterId);
    return id && OnScreen(screens::CharacterSelectGui::instance,
                          [id](screens::CharacterSelectGui& s) { s.VideoCharacterGranted(*id); });
  };
  // Without the gift screen the video still pays its coins.
  BridgeScreens::giftVideoCoins = [](int32_t amount) { return meta::GiftGui::VideoGiftWatched(amount); };
  // This goes to the save and not to a screen, so it works whichever screen is open; false means
  // there was no save manager to take the value.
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
