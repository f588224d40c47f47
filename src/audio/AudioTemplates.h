#pragma once
// Registers the sound's templates and hooks at start-up: the sound director ("AudioEvents", with
// its source manager and character sounds beneath it), which the scene controllers instantiate,
// and the run's sing sections, read from the audio tables.
namespace audio {

class AudioTemplates {
 public:
  static void Register();
};

}  // namespace audio
