/*
 * Runs the rewarded video as a small state machine driven by messages to its scene object. Load
 * messages switch videoAvailable, and ShowRewardVideo keeps the caller's callback in showResult
 * until an outcome message takes it out. A completed video is paid with an amount from Coins,
 * which grows over the day and is kept in the settings store.
 */
#include "platform/ChanceAdManager.h"

#include <algorithm>
#include <any>
#include <ctime>
#include <utility>

#include "core/logging/Logger.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"

namespace platform {
namespace {
engine::Ref<ChanceAdManager> g_instance;

// The dayOfMonth hook, when filled, replaces the device's local date.
int32_t Today() {
  if (ChanceAdManager::dayOfMonth) return ChanceAdManager::dayOfMonth();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mday;
}

void Run(const std::function<void()>& hook) {
  if (hook) hook();
}
}  // namespace

// Looks for a component in the scenes before making one, so a placed object is used instead of a
// duplicate.
ChanceAdManager* ChanceAdManager::Instance() {
  if (g_instance) return g_instance.get();
  auto* found = engine::SceneManager::FindObjectOfType<ChanceAdManager>(true);
  if (!found) {
    auto* object = engine::GameObject::Create(objectName);
    engine::GameObject::DontDestroyOnLoad(object);
    found = object->AddComponent<ChanceAdManager>();
  }
  g_instance = found;
  return found;
}

void ChanceAdManager::Awake() {
  using Receiver = void (ChanceAdManager::*)(const std::string&);
  // These names are the message contract with the sender, so a changed spelling would leave its
  // handler uncalled. The message's content is dropped: each handler gets an empty text.
  const std::pair<const char*, Receiver> receivers[] = {
      {"OnLoadVideoAdSuccess", &ChanceAdManager::OnLoadVideoAdSuccess},
      {"OnLoadVideAdFailed", &ChanceAdManager::OnLoadVideAdFailed},
      {"OnStartShowVideoAd", &ChanceAdManager::OnStartShowVideoAd},
      {"OnShowVideoAdSuccess", &ChanceAdManager::OnShowVideoAdSuccess},
      {"OnShowVideoAdFailed", &ChanceAdManager::OnShowVideoAdFailed},
      {"OnVideoAdClosed", &ChanceAdManager::OnVideoAdClosed},
  };
  for (const auto& [name, receiver] : receivers)
    OnMessage(name, [this, handler = receiver](const std::any&) { (this->*handler)({}); });
}

void ChanceAdManager::Initialize() {
  core::Logger::Log("Chance Ad initialize");
}

void ChanceAdManager::isAvailable(LoadResult result) {
  if (videoAvailable) {
    if (result) result(true);
    return;
  }
  LoadRewardVideo([result](bool loaded) {
    if (result) result(loaded);
  });
}

void ChanceAdManager::LoadRewardVideo(LoadResult result) {
  // Nothing to wait for: the answer is given at once and the slot is empty again.
  if (result) result(true);
  loadResult = nullptr;
}

bool ChanceAdManager::IsRewardVideoLoaded() {
  core::Logger::Log(std::string("IsLoaded ChanceAd? ") + (videoAvailable ? "True" : "False"));
  return videoAvailable;
}

// With a video available the success handler runs at once, so the callback is answered before this
// returns. It has to be stored first, because that handler takes it from showResult.
void ChanceAdManager::ShowRewardVideo(ShowResult result) {
  core::Logger::Log("showRewardVideo");
  showResult = result;
  if (IsRewardVideoLoaded())
    OnShowVideoAdSuccess();
  else if (result)
    result(VideoFinishedResult::NotLoaded, 0);
}

// Each call advances the stored amount, so it belongs only where a reward is paid. The first call
// of a day gives 5, the next ones 8, 11, 14, 17 and 20, and it then stays at 20.
int32_t ChanceAdManager::Coins() {
  const int32_t today = Today();
  int32_t coins = 0;
  if (engine::Settings::GetInt("NowTime", 0) == today) {
    coins = std::min(engine::Settings::GetInt("Coins", 0) + 3, 20);
  } else {
    coins = 5;
    engine::Settings::SetInt("NowTime", today);
  }
  engine::Settings::SetInt("Coins", coins);
  engine::Settings::SaveSoon();
  return coins;
}

void ChanceAdManager::OnLoadVideoAdSuccess(const std::string&) {
  core::Logger::Log("OnLoadVideoAdSuccess");
  videoAvailable = true;
  loadResult = nullptr;
}

void ChanceAdManager::OnLoadVideAdFailed(const std::string&) {
  core::Logger::Log("OnLoadVideAdFailed");
  videoAvailable = false;
  loadResult = nullptr;
}

void ChanceAdManager::OnStartShowVideoAd(const std::string&) {
  Run(pauseMusic);
}

void ChanceAdManager::OnShowVideoAdSuccess(const std::string&) {
  core::Logger::Log("OnShowVideoAdSuccess");
  // The slot is emptied before the callback runs, so the callback may start another show without
  // its new entry being wiped, and a later close message finds nothing left to pay. Coins is
  // reached only when a callback was waiting.
  if (auto result = std::exchange(showResult, nullptr)) result(VideoFinishedResult::Completed, Coins());
}

void ChanceAdManager::OnShowVideoAdFailed(const std::string&) {
  core::Logger::Log("OnShowVideoAdFailed");
  // A failed show answers with 0 and leaves the day's amount as it was.
  if (auto result = std::exchange(showResult, nullptr)) result(VideoFinishedResult::Dismissed, 0);
}

void ChanceAdManager::OnVideoAdClosed(const std::string&) {
  core::Logger::Log("OnVideoAdClosed");
  // Pays only when no earlier outcome message has taken the callback.
  if (auto result = std::exchange(showResult, nullptr)) result(VideoFinishedResult::Completed, Coins());
  // The video is used up, so a new load message has to set the flag again.
  videoAvailable = false;
  Run(resumeMusic);
}

}  // namespace platform
