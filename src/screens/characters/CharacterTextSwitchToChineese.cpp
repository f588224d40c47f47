/*
 * Sets the enabled state of the text and of the picture from one string, so a reused label can
 * switch either way on each UpdateName call.
 */
#include "screens/characters/CharacterTextSwitchToChineese.h"

#include "core/registries/Database.h"
#include "engine/GameObject.h"

namespace screens {

void CharacterTextSwitchToChineese::Awake() {
  if (!text) text = gameObject()->GetComponent<engine::Text>();
}

void CharacterTextSwitchToChineese::UpdateName(core::CharacterId id) {
  const auto* db = core::Database::Instance();
  // Without a database the string is empty, which keeps the plain text on show.
  const std::string picture = db ? db->GetBallPrefab(id).nameReplacement : "";
  if (auto* t = text.get()) t->SetEnabled(picture.empty());
  if (auto* c = china.get()) {
    c->SetEnabled(!picture.empty());
    if (!picture.empty()) c->picture = picture;
  }
}

void CharacterTextSwitchToChineese::Configure(const engine::LayoutFields& fields) {
  china = fields.Get<engine::VectorImage>("china");
}

}  // namespace screens
