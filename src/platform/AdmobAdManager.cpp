/*
 * Stands in the interstitial manager's place, answering each request with a log line or a plain
 * refusal. The Handle methods work the other way: they take an interstitial's opening and closing
 * and pass them on through the facade's event.
 */
#include "platform/AdmobAdManager.h"

#include "core/logging/Logger.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "platform/AdvertManager.h"

namespace platform {
namespace {
constexpr const char* kNotImplemented = "Nincs implementálva";

// A function's static is built at first use, so it is ready whatever order the program's globals
// are set up in.
engine::Ref<AdmobAdManager>& Kept() {
  static engine::Ref<AdmobAdManager> kept;
  return kept;
}
}  // namespace

AdmobAdManager* AdmobAdManager::Instance() {
  pluginInitialised = true;
  if (AdmobAdManager* live = Kept().get()) return live;
  if (auto* found = engine::SceneManager::FindObjectOfType<AdmobAdManager>(true)) {
    Kept() = found;
    return found;
  }
  auto* manager = AdvertManager::CreateTemplateObject()->GetComponent<AdmobAdManager>();
  manager->Initialize();
  return manager;
}

void AdmobAdManager::Awake() {
  // The first manager awake is kept; later ones leave it in place.
  if (!Kept()) Kept() = this;
}

void AdmobAdManager::OnDestroy() {
  // A manager that is not the kept one may go without clearing the reference.
  if (Kept().get() == this) Kept().reset();
}

void AdmobAdManager::Initialize() {
  if (pluginInitialised) return;
  pluginInitialised = true;
  LoadInterstitial();
}

void AdmobAdManager::LoadRewardVideo(LoadResult) {
  core::Logger::LogError(kNotImplemented);
}

bool AdmobAdManager::IsRewardVideoLoaded() {
  core::Logger::LogError(kNotImplemented);
  return false;
}

void AdmobAdManager::ShowRewardVideo(ShowResult) {
  core::Logger::LogError(kNotImplemented);
}

bool AdmobAdManager::LaunchOfferWall(const std::string&) {
  core::Logger::LogError(kNotImplemented);
  return false;
}

void AdmobAdManager::RefreshCoinRewards(CoinsResult) {
  core::Logger::LogError(kNotImplemented);
}

void AdmobAdManager::LoadInterstitial() {
  core::Logger::Log("Interstitial LoadInterstitial");
}

bool AdmobAdManager::LaunchInterstitial() {
  core::Logger::Log("Interstitial id:" + AdvertManager::interstitialAdUnitId);
  return false;
}

// Opening and closing must be reported in pairs: after a lone true, listeners would go on taking
// the ad as open.
void AdmobAdManager::HandleInterstitialOpening() {
  AdvertManager::onInterstitalOpened.Raise(true);
}

void AdmobAdManager::HandleInterstitialClosed() {
  AdvertManager::onInterstitalOpened.Raise(false);
}

// Only logged; IsLoadedInterstitial() still answers false afterwards.
void AdmobAdManager::HandleInterstitialLoaded(const std::string& info) {
  core::Logger::Log("Interstitial AdLoaded:" + info);
}

}  // namespace platform
