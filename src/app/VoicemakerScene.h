#pragma once
// A developer scene with the voice maker on its own screen (--voicemaker), until the
// music-select screen hosts it: the registries, the save, the sound director and the menu rig
// with the voice-maker screen open. Leaving the screen ends the app.
#include "engine/Scene.h"

namespace app {

class VoicemakerScene {
 public:
  // Outside the game's build indices.
  static constexpr int kBuildIndex = 50;

  static void Register();
  static void Build(engine::Scene& scene);
};

}  // namespace app
