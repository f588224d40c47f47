/*
 * Holds at most one pending reward action and settles it by the answer that arrives for its video.
 * ShowVideoAd stores the action and sets showing_; onVideoCompleted pays it out, while
 * onClosedVideoView and onVideoFailed discard it through DropShownVideo. Both ways clear showing_,
 * so a later answer for the same video finds nothing to settle.
 */
#include "platform/ADMgr.h"

#include "core/logging/Logger.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "platform/Plugin_Fenwo.h"

namespace platform {
namespace {
constexpr std::string_view kLogTag = "ADMgr";
engine::Ref<ADMgr> g_instance;
}  // namespace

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

void ADMgr::Awake() {
  // The first manager awake stays the shared one; a later one does not replace it.
  if (!g_instance) g_instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void ADMgr::OnDestroy() {
  if (g_instance.get() == this) g_instance.reset();
}

void ADMgr::ShowVideoAd(std::function<void()> action) {
  // A newer request replaces one still unanswered (a layer that never answered must not keep
  // every later video from being asked for).
  if (showing_) core::PlatformLog::Info(kLogTag, "a video still unanswered is replaced by a new request");
  currentVideoCompleteAction = std::move(action);
  // Must be set before the direct call below, because onVideoCompleted pays nothing while showing_
  // is false.
  showing_ = true;
  if (!cacheHasVideo) {
    onVideoCompleted("");
    return;
  }
  Plugin_Fenwo* bridge = Plugin_Fenwo::Instance();
  // No answer will come for a video that was not started, so the request ends here and
  // IsShowingVideo() turns false again.
  if (!bridge || !bridge->ShowVideoAd(kAdCode)) DropShownVideo("could not be asked for");
}

void ADMgr::LoadVideoAd() {
  if (cacheHasVideo) {
    core::PlatformLog::Info(kLogTag, "有新视频存在于缓存中，不比再次加载");
    return;
  }
  if (Plugin_Fenwo* bridge = Plugin_Fenwo::Instance()) bridge->LoadVideoAd();
}

void ADMgr::OnViewShow() {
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
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  currentVideoCompleteAction = nullptr;
  showing_ = false;
  // The cached video is used up; while this stayed true, LoadVideoAd below would return without
  // asking for another.
  cacheHasVideo = false;
  action();
  core::PlatformLog::Info(kLogTag, "currentVideoCompleteAction.Invoke()");
  LoadVideoAd();
}

void ADMgr::onLoadVideoOk(const std::string&) {
  // Set before the event goes out, since OnViewShow raises it only with a video cached.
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
  if (!showing_) return;
  core::PlatformLog::Info(kLogTag, "the shown video " + why + "; no reward");
  showing_ = false;
  currentVideoCompleteAction = nullptr;
}

}  // namespace platform
