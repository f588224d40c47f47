/*
 * Turns clicks on the voice maker's buttons into calls on its controller. Awake fills in the
 * references the layout left empty and connects the click. An action button runs a short task that
 * holds a lock shared by all action buttons; a slot button has no lock and passes its voice and
 * index on at once.
 */
#include "audio/voicemaker/VoicemakerButtons.h"

#include "audio/voicemaker/VoicemakerController.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"

namespace audio {

namespace {
// The voice maker the button sits in, when the layout did not name one.
VoicemakerController* EnclosingController(engine::GameObject* object) {
  // The search starts at the object itself and moves up, so the nearest controller wins; null when
  // there is none.
  for (auto* o = object; o; o = o->parent())
    if (auto* c = o->GetComponent<VoicemakerController>()) return c;
  return nullptr;
}
}  // namespace

// ---- VoicemakerButtonPressed ----

void VoicemakerButtonPressed::Awake() {
  if (!voicemakerController) voicemakerController = EnclosingController(gameObject());
  if (!button) button = gameObject()->GetComponent<engine::UIButton>();
  if (button) click_ = button->onClick.Subscribe([this] { OnClick(); });
}

void VoicemakerButtonPressed::OnClick() {
  // The active check comes before StartTask because the click's task lives on this component.
  if (clicked || !button || !button->IsInteractable() || !isActiveAndEnabled()) return;
  StartTask(Click());
}

engine::Task VoicemakerButtonPressed::Click() {
  // The lock is taken before the one-frame wait, so a click that arrives during the wait is
  // already refused.
  clicked = true;
  holdsClick_ = true;
  co_await engine::Frames(1);
  if (voicemakerController) voicemakerController->ButtonPressed(actionType);
  // The lock is kept after the action too, for 0.3 s, whether or not a controller was found.
  co_await engine::Seconds(0.3);
  clicked = false;
  holdsClick_ = false;
}

// holdsClick_ tells whose lock it is: disabling an idle button must not free the lock another
// button holds.
void VoicemakerButtonPressed::OnDisable() {
  // The click's task ends with the button; the shared lock must not outlive it.
  if (holdsClick_) clicked = false;
  holdsClick_ = false;
}

void VoicemakerButtonPressed::Configure(const engine::LayoutFields& fields) {
  if (auto* c = fields.Get<VoicemakerController>("voicemakerController")) voicemakerController = c;
  if (fields.Has("actionType")) {
    // An unknown name is logged and the earlier action stays in place. Fields the layout omits
    // also keep their values.
    const auto action = core::EnumFromName<VoicemakerActionType>(fields.String("actionType"));
    if (action)
      actionType = *action;
    else
      engine::EngineLog::Warning("voice maker button: unknown action " + fields.String("actionType"));
  }
  if (auto* b = fields.Get<engine::UIButton>("button")) button = b;
}

// ---- VoicemakerTypeSelectorPressed ----

void VoicemakerTypeSelectorPressed::Awake() {
  if (!voicemakerController) voicemakerController = EnclosingController(gameObject());
  if (!button) button = gameObject()->GetComponent<engine::UIButton>();
  if (!buttonController) buttonController = gameObject()->GetComponent<core::ButtonController>();
  if (button) click_ = button->onClick.Subscribe([this] { OnClick(); });
}

void VoicemakerTypeSelectorPressed::OnClick() {
  // While a recording or playback runs, the controller makes the slot buttons non-interactable, so
  // this test also keeps the slot from changing midway.
  if (!button || !button->IsInteractable()) return;
  if (voicemakerController) voicemakerController->ButtonChangeVoicemakerTypePressed(voiceType, buttonIndex);
}

void VoicemakerTypeSelectorPressed::Configure(const engine::LayoutFields& fields) {
  if (auto* c = fields.Get<VoicemakerController>("voicemakerController")) voicemakerController = c;
  if (fields.Has("voiceType")) {
    if (auto type = core::EnumFromName<core::VoiceType>(fields.String("voiceType")))
      voiceType = *type;
    else
      engine::EngineLog::Warning("voice slot button: unknown voice " + fields.String("voiceType"));
  }
  // The current index is passed as the default, so a missing field changes nothing.
  buttonIndex = fields.Int("buttonIndex", buttonIndex);
  if (auto* b = fields.Get<engine::UIButton>("button")) button = b;
  if (auto* b = fields.Get<core::ButtonController>("buttonController")) buttonController = b;
  if (auto* g = fields.Get<engine::Graphic>("baseImage")) baseImage = g;
  if (auto* g = fields.Get<engine::Graphic>("topImage")) topImage = g;
}

}  // namespace audio
