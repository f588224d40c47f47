#pragma once
// The rewarded-video manager that screens start their videos through. A screen asks
// LoadVideoAd() ahead; once the source reports a cached video (onLoadVideoOk) cacheHasVideo is
// set and onViewShow raised, so the screen can reveal its video offers. ShowVideoAd(action) then
// plays the video, and the action runs when the source reports it watched to its end
// (onVideoCompleted). Without a cached video the action runs at once: in this edition the player
// gets the reward without watching.
//
// A completion grants only the video being shown, and only once: a video that fails or is
// closed early drops its action, and a completion reported while no video is showing grants
// nothing, so a stale reward can never be paid by the end of another video.
//
// The source of videos is the publisher's layer on a device; on the desktop it is
// DesktopVideoAdSource, which answers after delays of real time, read from the settings when
// each call is made:
//   "Ads.LoadSeconds"   seconds until a requested video is cached (default 2)
//   "Ads.LoadFails"     1: every load fails (default 0)
//   "Ads.VideoSeconds"  seconds a shown video plays (default 3)
//   "Ads.VideoOutcome"  how a shown video ends: "completed" (default), "failed" or "closed"
// Tests install a source of their own. Log lines go to the engine's log directly. Main thread;
// the manager's object survives scene loads.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace platform {

class VideoAdSource {
 public:
  virtual ~VideoAdSource() = default;
  // Answered later by ADMgr::onLoadVideoOk, or by onVideoFailed when no video can be had.
  virtual void LoadVideoAd() = 0;
  // Plays the cached video; answered by onVideoCompleted, onClosedVideoView or onVideoFailed.
  virtual void ShowVideoAd(const std::string& adCode) = 0;
};

class DesktopVideoAdSource : public VideoAdSource, public std::enable_shared_from_this<DesktopVideoAdSource> {
 public:
  void LoadVideoAd() override;
  void ShowVideoAd(const std::string& adCode) override;

 private:
  bool loading_ = false;
};

class ADMgr : public engine::Component {
 public:
  static constexpr const char* kAdCode = "jinbi";

  bool cacheHasVideo = false;
  engine::Event<> onViewShow;
  std::function<void()> currentVideoCompleteAction;

  // The first manager created; made (on an object kept across scenes) on first use.
  static ADMgr* Instance();
  // Where videos come from; nullptr puts the desktop source back.
  static void SetSource(std::shared_ptr<VideoAdSource> source);

  void ShowVideoAd(std::function<void()> action);
  void LoadVideoAd();
  void OnViewShow();
  // Whether a shown video has not been answered yet.
  bool IsShowingVideo() const { return showing_; }

  // ---- answers of the source (receivers of the publisher's layer on a device) ----
  void onVideoCompleted(const std::string& info);
  void onLoadVideoOk(const std::string& info);
  void onClosedVideoView(const std::string& info);
  void onVideoFailed(const std::string& info);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static VideoAdSource& Source();
  // The shown video ended without its reward: its action can no longer be granted.
  void DropShownVideo(const std::string& why);

  bool showing_ = false;
};

}  // namespace platform
