#include "app/PlatformWiring.h"

#include <memory>

#include "core/save/SaveManager.h"
#include "core/ui/ScreenInstance.h"
#include "gameplay/RunServices.h"
#include "platform/BridgeScreens.h"
#include "platform/Plugin_Fenwo.h"
#include "screens/MainMenuGui.h"
#include "screens/MenuServices.h"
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

// A call on a screen's instance, when there is one.
template <class Screen, class F>
bool OnScreen(const core::ScreenInstance<Screen>& instance, F&& call) {
  Screen* screen = instance.get();
  if (!screen) return false;
  call(*screen);
  return true;
}
}  // namespace

void InstallPlatformWiring() {
  gameplay::RunServices::tracking = std::make_shared<BridgeTracking>();
  screens::MenuServices::bridge = std::make_shared<BridgeMenu>();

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
