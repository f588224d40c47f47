/*
 * Answers the button of a one-button popup and keeps one of two objects showing by character
 * ownership. A press goes through ok(), which stores the answer, asks for the settings to be
 * saved, closes the popup and only then calls the virtual Grant(), where a subclass pays its
 * reward.
 */
#include "meta/gift/DogMessagePopup.h"

#include "core/save/SaveManager.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"

namespace meta {

void DogMessagePopup::Awake() {
  OnMessage("ok", [this](const std::any&) { ok(); });
}

void DogMessagePopup::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  answered_ = false;
}

void DogMessagePopup::ok() {
  // The button still takes presses while the popup shrinks out: a second one would close the
  // popup under it and grant again.
  if (answered_) return;
  answered_ = true;
  engine::Settings::SetString(DogGiftKey, "OK");
  engine::Settings::SaveSoon();
  if (auto* menu = GetMenuSystem(); menu && menu->popupLayer) menu->popupLayer->CloseCurrent();
  Grant();
}

void DogMessagePopup1::Grant() {
  if (auto* save = core::SaveManager::Instance()) save->AddCoinsOutsideOfStage(GiftCoins);
}

void OwnedCharacterSwitch::Configure(const engine::LayoutFields& fields) {
  // With no "character" field the component keeps the character it already has, and a name that
  // matches none keeps it too, with a warning.
  const std::string name = fields.String("character", std::string(core::CharacterIdName(character)));
  if (const auto id = core::CharacterIdFromName(name))
    character = *id;
  else
    engine::EngineLog::Warning("OwnedCharacterSwitch: no character \"" + name + "\"");
  whenOwned = fields.Object("whenOwned");
  whenNotOwned = fields.Object("whenNotOwned");
}

void OwnedCharacterSwitch::Update() {
  auto* save = core::SaveManager::Instance();
  // Without a save the character counts as not owned, so whenNotOwned is the object shown.
  const bool owned = save && save->HasOwnedCharacter(character);
  if (auto* o = whenOwned.get(); o && o->activeSelf() != owned) o->SetActive(owned);
  if (auto* o = whenNotOwned.get(); o && o->activeSelf() == owned) o->SetActive(!owned);
}

}  // namespace meta
