#pragma once
// The voice maker's moving parts. VoiceMakerChangeButtonIcon shows one of a button's icons
// (0 idle, 1 busy). VoicemakerWaveAnimator swaps the pictures of a sound wave every `speed`
// seconds while something records or plays, never showing the same one twice in a row, and shows
// the still wave otherwise. WaveSlideAnimationController fills a slider over the time of a
// recording or a playback. Times are game time.
//
// Layout entries: "VoiceMakerChangeButtonIcon" {"icons": [paths]}; "VoicemakerWaveAnimator"
// {"speed", "image": path, "waveImageList": [paths]}; "WaveSlideAnimationController"
// {"slider": path}.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"

namespace audio {

class VoiceMakerChangeButtonIcon : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> icons;

  void ChangeIcon(int idx);
  void Configure(const engine::LayoutFields& fields);
};

class VoicemakerWaveAnimator : public engine::Component {
 public:
  float speed = 0.1f;
  engine::Ref<engine::GameObject> image;  // the still wave
  std::vector<engine::Ref<engine::GameObject>> waveImageList;
  float timer = 0;
  bool isActive = false;
  int index = 0;

  void PlayAnimation();
  void StopAnimation();
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Update() override;

 private:
  void HideWaves();
};

class WaveSlideAnimationController : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;

  void FullSlider();
  void StartPlayAndRecordAnimation(float startTime, float timeLenght);
  void Configure(const engine::LayoutFields& fields);

 private:
  engine::Task Slide(float startTime, float timeLenght);
};

}  // namespace audio
