/*
 * Loads and shows one rewarded video at a time and runs the caller's action when it completes.
 * LoadVideoAd asks the source, whose answer sets cacheHasVideo and raises onViewShow; ShowVideoAd
 * stores the action, and onVideoCompleted runs it and loads the next video, while a closed or
 * failed video drops it. The desktop source plays no video: it answers on the main thread after a
 * delay, with an outcome read from the settings.
 */
#include "platform/standin/ADMgr.h"

#include "core/logging/Logger.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"

namespace platform {
namespace {
constexpr std::string_view kLogTag = "ADMgr";
engine::Ref<ADMgr> g_instance;
std::shared_ptr<VideoAdSource> g_source;

// An answer of the desktop source reaches whichever manager exists when it arrives.
void Answer(double seconds, void (ADMgr::*receiver)(const std::string&), std::string info) {
  engine::MainThread::PostAfter(seconds, [receiver, info = std::move(info)] {
    if (auto* manager = ADMgr::Instance()) (manager->*receiver)(info);
  });
}

double Seconds(const char* key, float fallback) {
  const float value = engine::Settings::GetFloat(key, fallback);
  // Zero and negative settings mean no delay: -1 gives 0.
  return value > 0 ? value : 0;
}
}  // namespace

void DesktopVideoAdSource::LoadVideoAd() {
  // One load at a time, as an ad SDK keeps one request open.
  if (loading_) return;
  loading_ = true;
  // Read when the load starts, so changing the setting during the wait affects only the next load.
  const bool fails = engine::Settings::GetInt("Ads.LoadFails", 0) == 1;
  // SetSource may replace this source before the delay ends; the weak pointer lets it go, and the
  // manager still gets its answer. The source must be owned by a shared_ptr for this to work.
  std::weak_ptr<DesktopVideoAdSource> self = weak_from_this();
  engine::MainThread::PostAfter(Seconds("Ads.LoadSeconds", 2), [self, fails] {
    // Cleared before the manager is told, so a handler may start another load at once.
    if (auto source = self.lock()) source->loading_ = false;
    if (auto* manager = ADMgr::Instance()) {
      if (fails)
        manager->onVideoFailed("no fill");
      else
        manager->onLoadVideoOk("desktop video");
    }
  });
}

void DesktopVideoAdSource::ShowVideoAd(const std::string& adCode) {
  const std::string outcome = engine::Settings::GetString("Ads.VideoOutcome", "completed");
  const double seconds = Seconds("Ads.VideoSeconds", 3);
  // Any outcome other than "failed" or "closed" counts as completed.
  if (outcome == "failed")
    Answer(seconds, &ADMgr::onVideoFailed, "desktop video " + adCode + " failed");
  else if (outcome == "closed")
    Answer(seconds, &ADMgr::onClosedVideoView, "desktop video " + adCode + " closed");
  else
    Answer(seconds, &ADMgr::onVideoCompleted, "desktop video " + adCode);
}

// Reuses the known manager, then looks for one in the scene, and creates one only if neither
// exists. A created manager records itself in Awake.
ADMgr* ADMgr::Instance() {
  if (g_instance) return g_instance.get();
  if (auto* found = engine::SceneManager::FindObjectOfType<ADMgr>(true)) {
    g_instance = found;
    return found;
  }
  auto* object = engine::GameObject::Create("ADMgr");
  engine::GameObject::DontDestroyOnLoad(object);
  return object->AddComponent<ADMgr>();
}

void ADMgr::SetSource(std::shared_ptr<VideoAdSource> source) {
  g_source = std::move(source);
}

VideoAdSource& ADMgr::Source() {
  if (!g_source) g_source = std::make_shared<DesktopVideoAdSource>();
  return *g_source;
}

void ADMgr::Awake() {
  // The first manager keeps the place; a second one does not replace it.
  if (!g_instance) g_instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void ADMgr::OnDestroy() {
  // Destroying a second manager must not clear the reference to the first.
  if (g_instance.get() == this) g_instance.reset();
}

void ADMgr::ShowVideoAd(std::function<void()> action) {
  if (showing_) {
    // One video at a time: a second request while one plays would otherwise take its reward.
    core::PlatformLog::Info(kLogTag, "a video is already showing; the request is ignored");
    return;
  }
  currentVideoCompleteAction = std::move(action);
  showing_ = true;
  if (cacheHasVideo) {
    core::PlatformLog::Info(kLogTag, "korvu call middle  ShowVideoAd");
    Source().ShowVideoAd(kAdCode);
  } else {
    // With no video in the cache the action runs at once, within this call, and a load for the
    // next time follows.
    onVideoCompleted("");
  }
}

void ADMgr::LoadVideoAd() {
  if (cacheHasVideo) {
    core::PlatformLog::Info(kLogTag, "有新视频存在于缓存中，不比再次加载");
    return;
  }
  core::PlatformLog::Info(kLogTag, "korvu call middle  LoadVideoAd");
  Source().LoadVideoAd();
}

void ADMgr::OnViewShow() {
  // Without handlers the loaded video just stays in the cache.
  if (onViewShow.size() == 0) {
    core::PlatformLog::Info(kLogTag, "ADMgr onVidewShow event is empty.");
    return;
  }
  if (cacheHasVideo) onViewShow.Raise();
}

void ADMgr::onVideoCompleted(const std::string& info) {
  if (!showing_ || !currentVideoCompleteAction) {
    core::PlatformLog::Info(kLogTag, "广告完整播放完成，但没有发现对应的处理事件 " + info);
    return;
  }
  // Taken before it runs, so the action may start the next video.
  auto action = std::move(currentVideoCompleteAction);
  // A moved-from std::function has no certain state, so it is emptied explicitly for the test
  // above.
  currentVideoCompleteAction = nullptr;
  // Both flags change before the action runs. An action that calls ShowVideoAd is then accepted
  // and, with the cache empty, its own action runs at once, nested in this one.
  showing_ = false;
  cacheHasVideo = false;
  action();
  core::PlatformLog::Info(kLogTag, "currentVideoCompleteAction.Invoke()");
  LoadVideoAd();
}

void ADMgr::onLoadVideoOk(const std::string&) {
  cacheHasVideo = true;
  OnViewShow();
}

void ADMgr::onClosedVideoView(const std::string& info) {
  DropShownVideo("closed " + info);
}

void ADMgr::onVideoFailed(const std::string& info) {
  core::PlatformLog::Info(kLogTag, "<color=#008000ff>onVideoFailed  " + info + "</color>");
  DropShownVideo("failed " + info);
}

void ADMgr::DropShownVideo(const std::string& why) {
  // A failed load comes here too; with nothing showing there is no action to drop.
  if (!showing_) return;
  core::PlatformLog::Info(kLogTag, "the shown video " + why + "; no reward");
  showing_ = false;
  currentVideoCompleteAction = nullptr;
}

}  // namespace platform
