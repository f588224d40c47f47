/*
 * Looks up localised words and fonts and puts them on engine::Text elements. LocalizedText and
 * LocalizedFont each subscribe to the language-changed event in Start and then apply the current
 * language once, so later changes reach them through the same refresh method.
 * RegisterLanguageLayoutKinds makes both available to layouts and adds Label, which bundles them
 * with a Text.
 */
#include "core/language/LocalizedText.h"

#include "core/language/FontManager.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/ui/LayoutKinds.h"
#include "platform/PlatformChecker.h"

namespace core {

std::string Localized::Text(const std::string& key) {
  if (platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV &&
      engine::Localization::HasKey(key + ".TV"))
    return engine::Localization::GetText(key + ".TV");
  return engine::Localization::GetText(key);
}

std::string Localized::CurrentCode() {
  return engine::Localization::CurrentLanguage();
}

void LocalizedText::Start() {
  changed_ = engine::Localization::onLanguageChanged().Subscribe([this] { Refresh(); });
  Refresh();
}

void LocalizedText::SetKey(const std::string& newKey) {
  key = newKey;
  Refresh();
}

void LocalizedText::Refresh() {
  // An empty key leaves the element's present text alone, which lets a Label without a key show
  // the words its Text fields gave it.
  if (key.empty()) return;
  if (auto* text = gameObject()->GetComponent<engine::Text>()) text->SetText(Localized::Text(key));
}

void LocalizedText::Configure(const engine::LayoutFields& fields) {
  key = fields.String("key", key);
  // Set at once, so a text measured before its first frame already shows its words.
  Refresh();
}

void LocalizedFont::Start() {
  textObject = gameObject()->GetComponent<engine::Text>();
  changed_ = engine::Localization::onLanguageChanged().Subscribe([this] { OnChangeLanguage(); });
  OnChangeLanguage();
}

void LocalizedFont::OnChangeLanguage() {
  engine::FontPtr font = FontManager::Instance()->GetFont(Localized::CurrentCode());
  if (textObject) textObject->SetFont(font);
}

void RegisterLanguageLayoutKinds() {
  engine::Layouts::Register<LocalizedText>("LocalizedText");
  engine::Layouts::Register<LocalizedFont>("LocalizedFont");
  engine::Layouts::Kind label;
  // The Text is returned, not one of the other two components, because configure casts the
  // component it receives to engine::Text.
  label.create = [](engine::GameObject* o) -> engine::Component* {
    auto* text = o->AddComponent<engine::Text>();
    o->AddComponent<LocalizedFont>();
    o->AddComponent<LocalizedText>();
    return text;
  };
  // The Text's own fields as the "Text" kind reads them, then the key.
  label.configure = [](engine::Component* c, const engine::LayoutFields& f) {
    engine::ConfigureLayoutText(*static_cast<engine::Text*>(c), f);
    // Runs after the Text's own fields, so a key's words replace any literal text set there.
    if (auto* localized = c->gameObject()->GetComponent<LocalizedText>()) localized->Configure(f);
  };
  engine::Layouts::RegisterKind("Label", std::move(label));
}

}  // namespace core
