#pragma once
// The voice maker's buttons. VoicemakerButtonPressed is a record, play or delete button: a click
// performs its action on the controller a frame later, and for 0.3 s after a click every action
// button ignores clicks, so a double tap starts one recording. VoicemakerTypeSelectorPressed is
// one of the six slot buttons: a click selects its slot.
//
// The button's click is raised by a touch and by a TV remote's confirm key alike, so both are
// one connection to OnClick.
//
// Layout entries ("type": "VoicemakerButtonPressed"): "voicemakerController" (path),
// "actionType" ("Play", "Stop", "Record", "Delete"), "button" (path, its own by default);
// ("type": "VoicemakerTypeSelectorPressed"): "voicemakerController", "voiceType" (a VoiceType
// name), "buttonIndex", "button", "buttonController", "baseImage", "topImage". Without a
// "voicemakerController" both take the one of the nearest enclosing object that has one.
#include <cstdint>

#include "audio/voicemaker/VoicemakerTypes.h"
#include "core/ids/AudioTypes.h"
#include "core/ui/ButtonController.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIButton.h"

namespace audio {

class VoicemakerController;

class VoicemakerButtonPressed : public engine::Component {
 public:
  engine::Ref<VoicemakerController> voicemakerController;
  VoicemakerActionType actionType = VoicemakerActionType::None;
  static inline bool clicked = false;  // an action button is busy (shared by all of them)
  engine::Ref<engine::UIButton> button;

  void OnClick();
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Task Click();
  engine::Subscription click_;
  bool holdsClick_ = false;  // this button set `clicked` and has not cleared it yet
};

class VoicemakerTypeSelectorPressed : public engine::Component {
 public:
  engine::Ref<VoicemakerController> voicemakerController;
  core::VoiceType voiceType = core::VoiceType::Jump001;
  int32_t buttonIndex = 0;
  engine::Ref<engine::UIButton> button;
  engine::Ref<core::ButtonController> buttonController;
  engine::Ref<engine::Graphic> baseImage;
  engine::Ref<engine::Graphic> topImage;

  void OnClick();
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;

 private:
  engine::Subscription click_;
};

}  // namespace audio
