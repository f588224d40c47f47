#pragma once
// On a character's name text: shows the character's name picture in place of the text when the
// character has one (its `nameReplacement`), the text otherwise.
//
// Layout entry ("type": "CharacterTextSwitchToChineese"): "china" (path of a VectorImage).
#include "core/registries/CharacterId.h"
#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/VectorGraphics.h"

namespace screens {

class CharacterTextSwitchToChineese : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::VectorImage> china;

  void UpdateName(core::CharacterId id);
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
};

}  // namespace screens
