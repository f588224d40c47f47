#pragma once
// The screenshot share of the results screen: captures the whole screen at the end of a frame
// into "Share.png" in the data folder and hands it, with the challenge text, a title, the
// packaged thumbnail and the publisher's link (the setting "Share.Link"), to the share SDK
// (standin/ShareSDK.h), which offers its share targets. Nothing is granted for a share; a
// successful one is reported to analytics ("ShareSuccess").
//
// A share first removes the picture of the last one, so a capture that fails can never share a
// stale picture; it waits for the new picture at most captureTimeout seconds and then gives up
// with one line. Sits on the same object as the SDK's component; the last one started is `sic`.
// Main thread.
#include <filesystem>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "platform/standin/ShareSDK.h"

namespace platform {

class ShareInstance : public engine::Component {
 public:
  static constexpr const char* fileName = "Share.png";
  static constexpr const char* thumbnailName = "Raw/Share.jpg";
  static constexpr const char* shareText = "来挑战我吧!#Brelloq!";
  static constexpr const char* shareTitle = "一起来挑战虐心的游戏的吧!";
  static constexpr double captureTimeout = 3.0;

  static inline engine::Ref<ShareInstance> sic;

  engine::Ref<ShareSDK> ssdk;
  std::string mFileName;

  // Starts a share (the results screen's share button, once connected).
  void ReadlyShare();
  // The same, 2 s later.
  void waitShare();
  // Builds the content and opens the SDK's list of targets at the middle of the screen.
  void OnClickShare1();
  void ShareResultHandler(int reqID, ResponseState state, SharePlatform type,
                          const ShareSDK::ResultTable& result);

  // Where the picture goes, and where the packaged thumbnail lies.
  static std::filesystem::path SharePath();
  static std::filesystem::path ThumbnailPath();
  // The screen position of the target list: half the screen, in whole pixels.
  static std::pair<int, int> ListPosition(int screenWidth, int screenHeight);

 protected:
  void Start() override;

 private:
  engine::Task ShareScreenShotShare(float time);
  engine::Task CaptureByRect(engine::Rect rect, std::string file);
  engine::Task WaitThenShare();
};

}  // namespace platform
