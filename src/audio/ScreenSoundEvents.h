#pragma once
// The static events of the screens and the meta-game that the sound director plays, declared
// here because those folders are built after this one. When a screen is built it exposes its
// event under its own name, e.g. in ResultsGui
//   static inline auto& onLightUpStarsEvent = audio::ScreenSoundEvents::onLightUpStars();
// The voice maker (this folder, built later) raises VoiceMakerEvents::onSavedVoice the same way.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/ids/AudioTypes.h"
#include "core/registries/CharacterId.h"
#include "engine/Event.h"

namespace audio {

struct ScreenSoundEvents {
  // CharacterSelectGui::onCreatedCharacter: a character was shown in the character selection.
  static engine::Event<core::CharacterId>& onCreatedCharacter() {
    static engine::Event<core::CharacterId> e;
    return e;
  }
  // SlotmachineGui::onVendingMachineRolling and onVendingMachineEnd: the reels start and stop.
  static engine::Event<>& onVendingMachineRolling() {
    static engine::Event<> e;
    return e;
  }
  static engine::Event<>& onVendingMachineEnd() {
    static engine::Event<> e;
    return e;
  }
  // ResultsGui::onLightUpStarsEvent(starIndex) and onCoinAnimationFinishedEvent(amount).
  static engine::Event<int32_t>& onLightUpStars() {
    static engine::Event<int32_t> e;
    return e;
  }
  static engine::Event<int32_t>& onCoinAnimationFinished() {
    static engine::Event<int32_t> e;
    return e;
  }
  // MusicSelectGui::onOpenedMusicSelectGUI and onWillCloseMusicSelectGUI.
  static engine::Event<>& onOpenedMusicSelectGUI() {
    static engine::Event<> e;
    return e;
  }
  static engine::Event<>& onWillCloseMusicSelectGUI() {
    static engine::Event<> e;
    return e;
  }
  // The in-game GUI (GameGuiController) answers the name of the panel it has open; none while
  // there is no in-game GUI. The slot machine panel silences the bubbles and the blink.
  static inline std::function<std::optional<std::string>()> openInGamePanelName;
};

struct VoiceMakerEvents {
  // VoicemakerController::onSavedVoice: a recording was saved for this slot.
  static engine::Event<core::VoiceType>& onSavedVoice() {
    static engine::Event<core::VoiceType> e;
    return e;
  }
};

}  // namespace audio
