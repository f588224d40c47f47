/*
 * Shows the figures of two saves side by side and reports the player's choice once. OnOpened fills
 * both columns and takes the callback from the hand-off table, the three buttons all end in
 * Answer, and closing puts a no-op back in the callback's place.
 */
#include "core/cloud/ConflictPopup.h"

#include <string>

#include "core/save/SaveHelper.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/GameObject.h"

namespace core {
namespace {
void Put(const engine::Ref<engine::Text>& text, std::int32_t value) {
  if (engine::Text* shown = text.get()) shown->SetText(std::to_string(value));
}

// A missing or non-object entry, or a path that leads to no Text, gives empty Refs, which Put
// later skips.
ConflictPopup::SaveInfoGui ReadInfo(const engine::LayoutFields& fields, const std::string& key) {
  ConflictPopup::SaveInfoGui info;
  if (!fields.Has(key) || !fields.json()[key].is_object()) return info;
  const auto& entry = fields.json()[key];
  auto text = [&](const char* name) -> engine::Text* {
    if (!entry.contains(name) || !entry[name].is_string()) return nullptr;
    engine::GameObject* object = fields.Resolve(entry[name].get<std::string>());
    return object ? object->GetComponent<engine::Text>() : nullptr;
  };
  info.starsText = text("starsText");
  info.charactersText = text("charactersText");
  info.triesText = text("triesText");
  return info;
}
}  // namespace

void ConflictPopup::SaveInfoGui::Show(SaveData save) {
  Put(starsText, SaveHelper::GetTotalCollectedStars(save));
  Put(charactersText, SaveHelper::GetCollectedCharactersCount(save));
  Put(triesText, SaveHelper::GetTotalTriesCount(save));
}

void ConflictPopup::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  localSaveInfo = ReadInfo(fields, "localSaveInfo");
  remoteSaveInfo = ReadInfo(fields, "remoteSaveInfo");
}

void ConflictPopup::Awake() {
  OnMessage("ButtonKeepLocal", [this](const std::any&) { ButtonKeepLocal(); });
  OnMessage("ButtonKeepRemote", [this](const std::any&) { ButtonKeepRemote(); });
  OnMessage("ButtonCancel", [this](const std::any&) { ButtonCancel(); });
}

void ConflictPopup::OnOpened(const PanelData& data) {
  MenuPanel::OnOpened(data);
  if (!data) return;
  // Each key is optional: without a save its column keeps its present texts.
  if (const auto* local = HandOffValue<SaveData>(*data, localSaveKey)) localSaveInfo.Show(*local);
  if (const auto* remote = HandOffValue<SaveData>(*data, remoteSaveKey)) remoteSaveInfo.Show(*remote);
  // An empty function is not taken over, because calling it in Answer would throw; the no-op stays
  // instead.
  if (const auto* answer = HandOffValue<Callback>(*data, callbackKey); answer && *answer) callback = *answer;
}

void ConflictPopup::OnWillClose() {
  // Replaced by a no-op and not by an empty function, so Answer can call it without a test.
  callback = [](Result) {};
  MenuPanel::OnWillClose();
}

void ConflictPopup::Answer(Result result) {
  // Runs from a copy, because closing the popup assigns to the member and the callback may itself
  // cause that while it is still executing.
  const Callback answer = callback;
  answer(result);
  ClosePopup();
}

void ConflictPopup::ButtonKeepLocal() {
  Answer(Result::KeepLocal);
}
void ConflictPopup::ButtonKeepRemote() {
  Answer(Result::KeepRemote);
}
void ConflictPopup::ButtonCancel() {
  Answer(Result::Cancelled);
}

void ConflictPopup::ClosePopup() {
  if (MenuSystem* menu = GetMenuSystem(); menu && menu->popupLayer) menu->popupLayer->CloseCurrent();
}

}  // namespace core
