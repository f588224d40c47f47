#pragma once
// A developer scene for the voice maker (--voicemaker): the registries, the save, the sound
// director and the menu rig with the music select open and its voice maker shown. Leaving the
// screen ends the app.
#include "engine/Scene.h"

namespace app {

class VoicemakerScene {
 public:
  // Outside the game's build indices.
  static constexpr int kBuildIndex = 50;
  static constexpr const char* kScreen = "panels/MusicSelectGui";

  static void Register();
  static void Build(engine::Scene& scene);
};

}  // namespace app
