#pragma once
// The rewarded-video manager over the bridge, which screens start their videos through. A
// screen asks LoadVideoAd() ahead; once the publisher's layer reports a cached video
// (onLoadVideoOk) cacheHasVideo is set and onViewShow raised, so the screen can reveal its video
// offers. ShowVideoAd(action) then asks the bridge for a video with the ad code "jinbi", and the
// action runs when the layer reports it watched to its end (onVideoCompleted). Without a cached
// video the action runs at once: in this edition the player gets the reward without watching.
//
// A completion grants only the video being shown, and only once: a video that fails or is
// closed early drops its action, a video the bridge cannot ask for is dropped at once, a newer
// request replaces the action of one still unanswered, and a
// completion reported while no video is showing (the end of a video a screen asked the bridge
// for directly) grants nothing, so a stale reward can never be paid by the end of another video.
// The four lower-case operations are what the bridge's video receivers call.
//
// Log lines go to the engine's log directly. Main thread; the manager's object survives scene
// loads.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace platform {

class ADMgr : public engine::Component {
 public:
  static constexpr const char* kAdCode = "jinbi";

  bool cacheHasVideo = false;
  engine::Event<> onViewShow;
  std::function<void()> currentVideoCompleteAction;

  // The first manager created; made (on an object kept across scenes) on first use.
  static ADMgr* Instance();

  void ShowVideoAd(std::function<void()> action);
  void LoadVideoAd();
  void OnViewShow();
  // Whether a shown video has not been answered yet.
  bool IsShowingVideo() const { return showing_; }

  // ---- answers of the publisher's layer, through the bridge's receivers ----
  void onVideoCompleted(const std::string& info);
  void onLoadVideoOk(const std::string& info);
  void onClosedVideoView(const std::string& info);
  void onVideoFailed(const std::string& info);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The shown video ended without its reward: its action can no longer be granted.
  void DropShownVideo(const std::string& why);

  bool showing_ = false;
};

}  // namespace platform
