#pragma once
// The screen that shows the voice maker until the music-select screen hosts it: what that screen
// does around the voice maker, alone on a screen of its own. Opening it announces the screen
// (the recorded-voice list follows the files, the menu music pauses) and shows the voice maker on
// the first jump slot, or, when the microphone permission is refused, a message popup instead.
// Leaving stops what records or plays and announces the close (the sound director reloads the
// voices). Its back button closes it.
//
// Layout entry ("type": "VoicemakerGui"): the MenuPanel fields, "voicemaker" (path of the
// VoicemakerController's object) and "debugPanel" (shown only when the debug switch is on).
#include "audio/voicemaker/VoicemakerController.h"
#include "audio/voicemaker/VoicemakerHostPanel.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace audio {

class VoicemakerGui : public VoicemakerHostPanel {
 public:
  engine::Ref<VoicemakerController> voicemaker;
  engine::Ref<engine::GameObject> debugPanel;

  VoicemakerGui();

  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;
  void Configure(const engine::LayoutFields& fields);

 private:
  void ShowVoicemaker();
};

}  // namespace audio
