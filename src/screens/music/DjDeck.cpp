/*
 * Puts the given song name and colour into one bound text; while no text is bound, a selection
 * does nothing.
 */
#include "screens/music/DjDeck.h"

namespace screens {

void DjDeck::SelectMusic(const std::string& name, const std::string&, engine::Color textColor) {
  auto* text = musicNameText.get();
  if (!text) return;
  text->SetText(name);
  text->color = textColor;
}

void DjDeck::Configure(const engine::LayoutFields& fields) {
  musicNameText = fields.Get<engine::Text>("musicNameText");
}

}  // namespace screens
