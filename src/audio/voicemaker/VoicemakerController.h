#pragma once
// The voice maker: the player records their own voice for six slots (VoiceType BallKilled,
// BallBorn, Jump001 to Jump004), listens to a recording and deletes it. A recording is taken
// from the microphone for the slot's clip length, trimmed and normalised into the slot's WAV file
// in the data folder's "Voice" folder (Wavquill), played back at once, and announced by
// onSavedVoice so the sound director reloads it. The controller keeps the panel's buttons, icons,
// wave, slider and hint line in step with what it does.
//
//   NullClip --Record--> Recording --(time up, any press, safety stop)--> Stopped, saving on the
//   way and starting playback --> Playing --(clip end, a press, safety stop)--> Stopped.
//   Delete passes through Stopped and ends in Deleted. Every action but Stop restarts a safety
//   stop after twice the clip length; a stop ends all of the controller's timed tasks.
//
// The files are the truth: the save's recorded-voice list is brought in line with them whenever
// the hosting screen opens (CkeckVoiceFiles). The screen the voice maker sits in derives from
// VoicemakerHostPanel. Failures are logged as errors and change nothing. Main thread.
//
// Layout entry ("type": "VoicemakerController"): paths of "nameText",
// "removeButtonBaseImage", "recordIcons", "playIcons", "waveAnimator",
// "slideAnimationController", "hintController", "playButton", "playButtonController",
// "removeButton", "removeButtonController", "recordButton", "recordButtonController",
// "recordTopImage", "playTopImage", "removeTopImage", "exitsVoiceImage" (list),
// "selectorButtons" (list), "debugVolumeInputField", "debugSilenceValueInputField". The
// playback source is the object's own AudioSource, added when it has none.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/voicemaker/VoicemakerButtons.h"
#include "audio/voicemaker/VoicemakerHostPanel.h"
#include "audio/voicemaker/VoicemakerTypes.h"
#include "audio/voicemaker/VoicemakerVisuals.h"
#include "core/ids/AudioTypes.h"
#include "core/ui/ButtonController.h"
#include "core/widgets/HintController.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"

namespace audio {

class VoicemakerController : public engine::Component {
 public:
  using State = VoicemakerState;
  using ActionType = VoicemakerActionType;
  using VoiceType = core::VoiceType;

  static constexpr int kFrequency = 48000;

  // Raised after a recording was saved, with its slot.
  static engine::Event<VoiceType>& onSavedVoice();

  VoiceType voiceType = VoiceType::Jump001;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<VoicemakerHostPanel> guiController;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Graphic> removeButtonBaseImage;
  engine::Ref<VoiceMakerChangeButtonIcon> recordIcons;
  engine::Ref<VoiceMakerChangeButtonIcon> playIcons;
  engine::Ref<VoicemakerWaveAnimator> waveAnimator;
  engine::Ref<WaveSlideAnimationController> slideAnimationController;
  engine::Ref<core::HintController> hintController;
  engine::Ref<engine::UIButton> playButton;
  engine::Ref<core::ButtonController> playButtonController;
  engine::Ref<engine::UIButton> removeButton;
  engine::Ref<core::ButtonController> removeButtonController;
  engine::Ref<engine::UIButton> recordButton;
  engine::Ref<core::ButtonController> recordButtonController;
  engine::Ref<engine::Graphic> recordTopImage;
  engine::Ref<engine::Graphic> playTopImage;
  engine::Ref<engine::Graphic> removeTopImage;
  std::vector<engine::Ref<engine::Graphic>> exitsVoiceImage;
  std::vector<engine::Ref<VoicemakerTypeSelectorPressed>> selectorButtons;
  engine::Ref<engine::InputField> debugVolumeInputField;
  engine::Ref<engine::InputField> debugSilenceValueInputField;
  int32_t recordNumber = 0;
  std::set<VoiceType> overrideVoices;
  std::shared_ptr<engine::AudioClip> audioClip;
  State state = State::NullClip;
  std::string path;
  std::string fileName;
  float clipSize = 5;
  float silence = 0.015f;
  float volumeUp = 3;
  int32_t buttonIndex = 0;

  void ButtonChangeVoicemakerTypePressed(VoiceType type, int32_t index);
  void ButtonPressed(ActionType actionType);
  void RefreshGUI(bool overrideExists);

  void CkeckVoiceFiles();
  bool ExitsVoice(VoiceType type) const;
  void Save();
  void SaveConfig();
  void Delete();
  void LockButtons(bool locked, ActionType action);
  void StartAutoCheckButtons();
  // The silence threshold in percent a slot's recording is trimmed at: 2 for the jump slots, 4
  // for the others.
  static int SilencePercentage(VoiceType type);

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Task RecordVoice();
  engine::Task PlayVoice();
  engine::Task AutoCheckButtons();
  // Whether a recording can be taken now; when not, the hint line says why.
  bool CanRecord();
  void StopSampleMusic();

  engine::TaskHandle autoCheck_;
  engine::Subscription musicSelectOpened_;
};

}  // namespace audio
