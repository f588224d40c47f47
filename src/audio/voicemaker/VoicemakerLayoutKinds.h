#pragma once
// Registers the voice maker's component kinds with the layouts ("VoicemakerController",
// "VoicemakerButtonPressed", "VoicemakerTypeSelectorPressed", "VoiceMakerChangeButtonIcon",
// "VoicemakerWaveAnimator", "WaveSlideAnimationController", "VoicemakerInfoPopup"). The app
// calls it once at start-up; so does the registration of the music select, which holds the
// voice maker.
namespace audio {

void RegisterVoicemakerLayoutKinds();

}  // namespace audio
