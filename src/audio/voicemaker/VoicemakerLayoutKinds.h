#pragma once
// Registers the voice maker's component kinds with the layouts ("VoicemakerController",
// "VoicemakerButtonPressed", "VoicemakerTypeSelectorPressed", "VoiceMakerChangeButtonIcon",
// "VoicemakerWaveAnimator", "WaveSlideAnimationController", "VoicemakerInfoPopup",
// "VoicemakerGui"). The app calls it once at start-up.
namespace audio {

void RegisterVoicemakerLayoutKinds();

}  // namespace audio
