/*
 * Runs the voice maker as a screen of its own. Opening raises the opened event first and then
 * either sets up the controller or, without microphone permission, hides it and puts up a popup.
 * Closing goes in the reverse order: the controller is told to stop, the close event is raised,
 * and the base panel finishes.
 */
#include "audio/voicemaker/VoicemakerGui.h"

#include "audio/ScreenSoundEvents.h"
#include "core/language/LocalizedText.h"
#include "core/logging/DebugMode.h"
#include "core/registries/ColorType.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "core/ui/UiColors.h"
#include "engine/GameObject.h"
#include "engine/audio/Microphone.h"
#include "platform/standin/AndroidPermissions.h"

namespace audio {

VoicemakerGui::VoicemakerGui() {
  OnMessage("ButtonBack", [this](const std::any&) {
    if (auto* menu = GetMenuSystem(); menu && menu->guiLayer) menu->guiLayer->CloseCurrent();
  });
}

void VoicemakerGui::OnOpened(const core::PanelData& data) {
  VoicemakerHostPanel::OnOpened(data);
  ScreenSoundEvents::onOpenedMusicSelectGUI().Raise();
  ShowVoicemaker();
}

void VoicemakerGui::ShowVoicemaker() {
  if (!voicemaker) return;
  // The permission is read again at each opening, so a controller hidden after a refusal comes
  // back through the SetActive(true) below once it has been granted.
  if (!platform::AndroidPermissions::HasUserAuthorizedPermission(platform::AndroidPermissions::Microphone)) {
    voicemaker->gameObject()->SetActive(false);
    auto* menu = GetMenuSystem();
    if (!menu) return;
    menu->ShowPopupMessage(core::MessagePopup::IconType::Alert,
                           core::Localized::Text("MusicSelect.Voicemaker.NoPermission"), 1,
                           {core::UiColor(core::ColorType::ButtonGreen)},
                           {core::Localized::Text("Popup.Generic.Ok")}, [menu](int32_t) {
                             if (menu->popupLayer) menu->popupLayer->CloseCurrent();
                           });
    return;
  }
  voicemaker->gameObject()->SetActive(true);
  if (debugPanel) debugPanel->SetActive(Ulvat::DebugMode::IsDebug());
  voicemaker->recordNumber = 0;
  StopSampleMusic();
  voicemaker->ButtonChangeVoicemakerTypePressed(core::VoiceType::Jump001, 0);
  voicemaker->RefreshGUI(false);
  if (engine::Microphone::devices().empty() && voicemaker->hintController)
    voicemaker->hintController->ShowText(core::Localized::Text("MusicSelect.Voicemaker.NoMicrophone"));
}

void VoicemakerGui::OnWillClose() {
  // After a refused permission the controller's object is inactive, so no Stop is sent to it.
  if (voicemaker && voicemaker->isActiveAndEnabled())
    voicemaker->ButtonPressed(VoicemakerController::ActionType::Stop);
  ScreenSoundEvents::onWillCloseMusicSelectGUI().Raise();
  VoicemakerHostPanel::OnWillClose();
}

void VoicemakerGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  if (auto* v = fields.Get<VoicemakerController>("voicemaker")) {
    voicemaker = v;
    // The link back to this panel lets the controller reach its host; it is set only when the
    // layout names a voice maker.
    v->guiController = this;
  }
  if (auto* o = fields.Object("debugPanel")) debugPanel = o;
}

}  // namespace audio
