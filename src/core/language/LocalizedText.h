#pragma once
// Texts shown to the player, by dotted localisation key in the current language.
//
// Localized::Text(key): the text of a key, preferring its ".TV" twin on Android TV when the table
// has one. LocalizedText puts a key's text on the Text element of its object and refreshes it
// when the language changes. LocalizedFont gives its Text element the font of the current
// language (FontManager) and keeps it in step.
//
// Layout entries: {"type": "LocalizedText", "key": "Popup.Generic.Ok"}, {"type": "LocalizedFont"}.
// The kind "Label" is a Text with both: {"type": "Label", "key": ..., "size": 40, ...} (the Text
// fields, and "key" optional).
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace core {

class Localized {
 public:
  static std::string Text(const std::string& key);
  // The code of the language now loaded.
  static std::string CurrentCode();
};

class LocalizedText : public engine::Component {
 public:
  std::string key;

  void SetKey(const std::string& newKey);
  void Refresh();
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;

 private:
  engine::Subscription changed_;
};

class LocalizedFont : public engine::Component {
 public:
  engine::Ref<engine::Text> textObject;

  void OnChangeLanguage();

 protected:
  void Start() override;

 private:
  engine::Subscription changed_;
};

// Registers "LocalizedText", "LocalizedFont" and "Label" with the layouts.
void RegisterLanguageLayoutKinds();

}  // namespace core
