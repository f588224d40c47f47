#pragma once
// The screen the voice maker sits in (the music select, a later folder's): the controller stops
// the screen's music sample before each of its actions.
#include "core/ui/MenuPanel.h"

namespace audio {

class VoicemakerHostPanel : public core::MenuPanel {
 public:
  virtual void StopSampleMusic() {}
};

}  // namespace audio
