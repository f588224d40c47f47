#pragma once
// A ball character's face at rest as a canvas graphic, so a reel's or a calendar's mask clips it
// and its canvas group fades it like any other picture. The face is composed from the faces
// table once per character and size and cached by the renderer.
//
// Layout entry ("type": "CharacterPortrait"): "character" (the CharacterId name, "Ox"), the
// graphic's "color".
#include <optional>

#include "core/registries/CharacterId.h"
#include "engine/Layouts.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace meta {

class CharacterPortrait : public engine::Graphic {
 public:
  core::CharacterId character = core::CharacterId::Blob;

  void SetCharacter(core::CharacterId id);
  void Configure(const engine::LayoutFields& fields);

 protected:
  void OnDraw(engine::Renderer& renderer, engine::Color color) override;

 private:
  engine::TexturePtr cached_;
  std::optional<core::CharacterId> cachedCharacter_;
  int cachedSize_ = 0;
};

}  // namespace meta
