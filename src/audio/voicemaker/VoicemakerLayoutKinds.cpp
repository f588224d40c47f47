/*
 * Ties layout "type" names to the component classes that stand behind them, so that layout data
 * can ask for voice maker parts by string.
 */
#include "audio/voicemaker/VoicemakerLayoutKinds.h"

#include "audio/voicemaker/VoicemakerButtons.h"
#include "audio/voicemaker/VoicemakerController.h"
#include "audio/voicemaker/VoicemakerInfoPopup.h"
#include "audio/voicemaker/VoicemakerVisuals.h"
#include "engine/Layouts.h"

namespace audio {

void RegisterVoicemakerLayoutKinds() {
  using engine::Layouts;
  // Each string must match the "type" written in layout entries; renaming a class leaves it alone,
  // while changing the string cuts off the layouts that use it.
  Layouts::Register<VoicemakerController>("VoicemakerController");
  Layouts::Register<VoicemakerButtonPressed>("VoicemakerButtonPressed");
  Layouts::Register<VoicemakerTypeSelectorPressed>("VoicemakerTypeSelectorPressed");
  Layouts::Register<VoiceMakerChangeButtonIcon>("VoiceMakerChangeButtonIcon");
  Layouts::Register<VoicemakerWaveAnimator>("VoicemakerWaveAnimator");
  Layouts::Register<WaveSlideAnimationController>("WaveSlideAnimationController");
  Layouts::Register<VoicemakerInfoPopup>("VoicemakerInfoPopup");
}

}  // namespace audio
