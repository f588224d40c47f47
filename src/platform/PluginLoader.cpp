/*
 * Starts the services in a fixed order from one task: sign-in, analytics, then the ad settings and
 * a delayed preload. OnEnable launches that task a single time, and the static getters supply the
 * values it hands out. AdvertManager receives its settings through static fields, which are filled
 * before the preload here calls its Instance.
 */
#include "platform/PluginLoader.h"

#include <utility>

#include "core/logging/Logger.h"
#include "engine/GameObject.h"
#include "platform/AdvertManager.h"
#include "platform/AnalyticsManager.h"
#include "platform/GooglePlayPlatform.h"
#include "platform/PlatformChecker.h"
#include "platform/PluginManager.h"
#include "platform/ServiceSettings.h"
#include "platform/standin/DeviceIdentity.h"

namespace platform {

std::string PluginLoader::rewardVideoPlace() {
  return ServiceSettings::Get("Ads.RewardVideoPlace", "/ads/rewardVideoPlace");
}
std::string PluginLoader::adSdkAppKey() {
  return ServiceSettings::Get("Ads.SdkAppKey", "/ads/sdkAppKey");
}
std::string PluginLoader::offerWallAppId() {
  return ServiceSettings::Get("Ads.OfferWallAppId", "/ads/offerWallAppId");
}
std::string PluginLoader::offerWallSecurityToken() {
  return ServiceSettings::Get("Ads.OfferWallSecurityToken", "/ads/offerWallSecurityToken");
}
std::string PluginLoader::interstitialAdUnitId() {
  return ServiceSettings::Get("Ads.InterstitialAdUnitId", "/ads/interstitialAdUnitId");
}
std::string PluginLoader::analyticsSdkKey() {
  return ServiceSettings::Get("Analytics.SdkKey", "/analyticsSdkKey");
}

void PluginLoader::Awake() {
  // Only a root object is made persistent; a loader placed under a parent goes when that parent
  // goes.
  if (gameObject() && !gameObject()->parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void PluginLoader::OnEnable() {
  // Once, when the loader comes to life: a later re-enabling starts nothing again.
  if (std::exchange(started_, true)) return;
  StartTask(Load());
}

engine::Task PluginLoader::Load() {
  co_await engine::Frames(1);
  // This call may create the manager and install its services, so it has to come before the game
  // platform is asked for.
  PluginManager* manager = PluginManager::Instance();
  // The sign-in choice is the Android platform's; the authoring tool's double is always signed in.
  if (auto platform = std::dynamic_pointer_cast<GooglePlayPlatform>(manager->GamePlatform())) {
    // Nothing here waits for the sign-in: the steps below run whether or not it succeeds.
    if (!platform->IsAutoSignInSupressed()) platform->Login({});
  } else {
    core::Logger::Log("PluginLoader: the game platform signs in by itself");
  }
  AnalyticsManager::Initialize(analyticsSdkKey());
  // Analytics has been started by now, so a TV skips the ad part alone.
  if (PlatformChecker::PlatformType() == PlatformTypes::ANDROID_TV) co_return;
  AdvertManager::interstitialAdUnitId = interstitialAdUnitId();
  AdvertManager::offerWallAppId = offerWallAppId();
  AdvertManager::offerWallSecurityToken = offerWallSecurityToken();
  AdvertManager::adSdkAppKey = adSdkAppKey();
  AdvertManager::adUserId = DeviceIdentity::UniqueIdentifier();
  AdvertManager::rewardVideoPlacement = rewardVideoPlace();
  // A task of its own, so Load can end here while the delay runs.
  StartTask(LoadRewardVideoLater());
}

engine::Task PluginLoader::LoadRewardVideoLater() {
  co_await engine::Seconds(rewardVideoDelay);
  AdvertManager::Instance()->LoadRewardVideo({});
  core::Logger::Log("AdvertManager.LoadRewardVideo");
}

}  // namespace platform
