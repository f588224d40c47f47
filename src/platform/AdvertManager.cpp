/*
 * Decides whether ads may run at all and passes what is allowed on to the interstitial manager.
 * The device type and the hooks in conditions gate nearly every request, with a stricter test for
 * interstitials than for rewards. OnBallKilled keeps the death count in the settings and, when it
 * is due and an ad is loaded, starts the delayed launch.
 */
#include "platform/AdvertManager.h"

#include "core/logging/Logger.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "platform/AdmobAdManager.h"
#include "platform/AnalyticsManager.h"
#include "platform/ChanceAdManager.h"
#include "platform/PlatformChecker.h"

namespace platform {
namespace {
constexpr int32_t kDefaultDeathsForInterstitial = 3;
constexpr double kInterstitialDelay = 0.8;

engine::Ref<AdvertManager>& Kept() {
  static engine::Ref<AdvertManager> kept;
  return kept;
}

bool Tv() {
  return PlatformChecker::PlatformType() == PlatformTypes::ANDROID_TV;
}
// A hook that was never set counts as false, so ads are not blocked before the game fills in the
// conditions.
bool NoAds() {
  return AdvertManager::conditions.noAds && AdvertManager::conditions.noAds();
}
bool Removed() {
  return AdvertManager::conditions.removed && AdvertManager::conditions.removed();
}
// No interstitial on a TV, after the ads were removed, or with ads switched off.
bool InterstitialsOff() {
  return Tv() || Removed() || NoAds();
}
}  // namespace

AdvertManager* AdvertManager::Instance() {
  if (AdvertManager* live = Kept().get()) return live;
  if (auto* found = engine::SceneManager::FindObjectOfType<AdvertManager>(true)) {
    Kept() = found;
    return found;
  }
  core::Logger::Log("Creating AdvertManager instance", "0000ff");
  auto* facade = CreateTemplateObject()->GetComponent<AdvertManager>();
  facade->Initialize();
  return facade;
}

// Both components are put on one object, which the callers rely on when they fetch theirs with
// GetComponent.
engine::GameObject* AdvertManager::CreateTemplateObject() {
  auto* object = engine::GameObject::Create(templateName);
  object->AddComponent<AdvertManager>();
  object->AddComponent<AdmobAdManager>();
  return object;
}

void AdvertManager::Awake() {
  Kept() = this;
  // Only a root object is marked to survive scene loads; one with a parent lives as long as that
  // parent.
  if (gameObject() && !gameObject()->parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void AdvertManager::OnDestroy() {
  // A facade whose place another has taken leaves the newer reference alone.
  if (Kept().get() == this) Kept().reset();
}

IAdManager& AdvertManager::interstitialManager() {
  return *AdmobAdManager::Instance();
}

void AdvertManager::Initialize() {
  if (Tv() || PlatformChecker::PlatformType() == PlatformTypes::EDITOR || initialised) return;
  // Set before the calls below, so a second Initialize returns at once. On a TV or in the editor
  // it stays false.
  initialised = true;
  interstitialManager().Initialize();
  LoadRewardVideo({});
  LoadOfferWall({});
  LoadInterstitial();
}

bool AdvertManager::isChinaAd() {
  return ChanceAdManager::Instance()->IsChina();
}

void AdvertManager::LoadRewardVideo(IAdManager::LoadResult) {
  if (Tv() || NoAds()) return;
  IsRewardVideoLoaded();  // no network to load from: nothing more happens
}

void AdvertManager::ShowRewardVideo(IAdManager::ShowResult result) {
  // Calling an empty std::function would throw, so a request without a callback ends here.
  if (!result) return;
  // The answer comes within this call. Removed() is not asked: a player who removed the ads still
  // gets the reward of 5.
  if (Tv() || NoAds())
    result(VideoFinishedResult::Dismissed, 0);
  else
    result(VideoFinishedResult::Completed, 5);
}

void AdvertManager::LoadOfferWall(IAdManager::LoadResult) {
  if (Tv() || NoAds()) return;
  IsOfferWallLoaded();
}

bool AdvertManager::LaunchOfferWall(const std::string&) {
  if (Tv()) return false;
  return !NoAds();
}

void AdvertManager::LoadInterstitial() {
  if (InterstitialsOff()) return;
  interstitialManager().LoadInterstitial();
}

bool AdvertManager::IsLoadedInterstitial() {
  if (InterstitialsOff()) return false;
  return interstitialManager().IsLoadedInterstitial();
}

bool AdvertManager::LaunchInterstitial() {
  if (InterstitialsOff()) return false;
  interstitialManager().LaunchInterstitial();
  AnalyticsManager::LogEvent("InterstitialAppeared");
  return true;
}

void AdvertManager::OnBallKilled() {
  // Deaths count on every device, a TV included; only removed or switched-off ads and runs that
  // are neither a stage nor a daily challenge (tutorials) leave the count alone.
  if (Removed() || NoAds()) return;
  if (!conditions.runCountsDeaths || !conditions.runCountsDeaths()) return;
  const int32_t count = engine::Settings::GetInt(deathCountKey, 0);
  const int32_t every = conditions.howManyDeathForInterstitial ? conditions.howManyDeathForInterstitial()
                                                               : kDefaultDeathsForInterstitial;
  // With the default of 3, deaths take the count from 0 to 1 to 2, and the third finds 2 >= 2 and
  // launches. If no ad is loaded the count goes on to 3 and beyond, so each later death asks
  // again. A setting of 1 or less makes every counted death due.
  if (count >= every - 1 && IsLoadedInterstitial()) {
    // Reset before the delay, so a death during the wait already belongs to the next round.
    engine::Settings::SetInt(deathCountKey, 0);
    StartTask(LaunchInterstitialLater());
  } else {
    engine::Settings::SetInt(deathCountKey, count + 1);
  }
  engine::Settings::SaveSoon();  // at the run's end: that frame does not wait for the disk
}

engine::Task AdvertManager::LaunchInterstitialLater() {
  co_await engine::Seconds(kInterstitialDelay);
  // Asks InterstitialsOff() again, so ads removed or switched off during the 0.8 s still stop the
  // launch.
  LaunchInterstitial();
}

}  // namespace platform
