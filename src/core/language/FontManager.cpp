/*
 * Finds or builds one shared font table and answers font lookups by language code. Instance
 * remembers what it finds, so the scene search and the template are used only while g_instance is
 * empty. Configure fills the table from a layout entry, and GetFont scans it in order.
 */
#include "core/language/FontManager.h"

#include "engine/GameObject.h"
#include "engine/Layouts.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"

namespace core {
namespace {
engine::Ref<FontManager> g_instance;

engine::FontPtr FontNamed(const std::string& name) {
  return name.empty() || name == "default" ? engine::Font::Default() : engine::Font::Load(name);
}
}  // namespace

FontManager* FontManager::Instance() {
  if (g_instance) return g_instance.get();
  if (auto* found = engine::SceneManager::FindObjectOfType<FontManager>(true)) {
    g_instance = found;
    return found;
  }
  // The packaged table when its layout can be built (the component type is registered).
  engine::GameObject* object =
      engine::Layouts::HasKind("FontManager") ? engine::Templates::Instantiate(kTemplateName) : nullptr;
  FontManager* made = object ? object->GetComponent<FontManager>() : nullptr;
  // Covers both a missing object and a template object without the component; in the second case
  // the component goes onto that object, so no second one is created.
  if (!made) {
    // Without its template the app still has a table: every language in the default face.
    if (!object) object = engine::GameObject::Create(kTemplateName);
    made = object->AddComponent<FontManager>();
  }
  engine::GameObject::DontDestroyOnLoad(object);
  g_instance = made;
  return made;
}

engine::FontPtr FontManager::GetFont(const std::string& languageCode) const {
  for (const auto& entry : fonts)
    if (entry.languageCode == languageCode) return entry.font;
  return defaultFont;
}

void FontManager::Configure(const engine::LayoutFields& fields) {
  // A repeated Configure replaces the rows instead of adding to them, while defaultFont stays as
  // it was when its field is absent.
  fonts.clear();
  if (fields.Has("fonts") && fields.json()["fonts"].is_array())
    for (const auto& row : fields.json()["fonts"])
      if (row.is_object())
        fonts.push_back(
            {row.value("languageCode", std::string()), FontNamed(row.value("font", std::string()))});
  if (fields.Has("defaultFont")) defaultFont = FontNamed(fields.String("defaultFont"));
}

}  // namespace core
