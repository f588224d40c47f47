#pragma once
// The deck of the music select: the name of the song on show, in the colour that tells whether
// it is owned.
//
// Layout entry ("type": "DjDeck"): "musicNameText" (path of a Text).
#include <string>

#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace screens {

class DjDeck : public engine::Component {
 public:
  engine::Ref<engine::Text> musicNameText;

  // The cover picture's name is not shown by this deck.
  void SelectMusic(const std::string& name, const std::string& spriteResource, engine::Color textColor);

  void Configure(const engine::LayoutFields& fields);
};

}  // namespace screens
