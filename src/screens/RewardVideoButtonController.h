#pragma once
// The free-coins video button of a panel. It shows the edition's icons, hides itself on Android
// TV, and while enabled asks the ad facade every 5 s for a video when none is loaded and no load
// is pending. A click reports the button to the analytics SDK and, without a network, opens the
// results screen's video-failed popup. A finished video of the facade (VideoShowed) credits its
// coins with a coins popup, or asks the player to wait when none was loaded.
//
// Layout entry ("type": "RewardVideoButtonController"): paths "panel" (a MenuPanel),
// "rewardText", "Icon", "Icon_gray", "adText"; sprites "icon_1", "icon_2", "icon_gray_1",
// "icon_gray_2". The button is the object's own UIButton. Main thread.
#include <cstdint>
#include <string>

#include "core/ui/MenuPanel.h"
#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "platform/IAdManager.h"

namespace screens {

class RewardVideoButtonController : public engine::Component {
 public:
  static constexpr double kCheckSeconds = 5;

  engine::Ref<engine::UIButton> btn;
  std::string message, ok;
  engine::Ref<core::MenuPanel> panel;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Image> Icon, Icon_gray;
  std::string icon_1, icon_2, icon_gray_1, icon_gray_2;
  engine::Ref<engine::GameObject> adText;

  void OnClick();
  void VideoShowed(platform::VideoFinishedResult res, int32_t amount);
  void adText_hide();
  bool LoadPending() const { return loadPending_; }

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  engine::Task CheckAvailability();

  bool loadPending_ = false;
  engine::Subscription click_;
};

}  // namespace screens
