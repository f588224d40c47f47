#pragma once
// The table of fonts by language code. Instance is the table in use: a known one, else one found
// in the scene, else one made from the template "Font Manager" (kept across scenes).
//
// Layout entry: "fonts" ([{"languageCode": "en", "font": "fonts/Name" or "default"}, ...]),
// "defaultFont" (the same kind of name).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/render/Font.h"

namespace core {

class FontManager : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "Font Manager";

  struct FontEntry {
    std::string languageCode;
    engine::FontPtr font;
  };
  std::vector<FontEntry> fonts;
  engine::FontPtr defaultFont = engine::Font::Default();

  static FontManager* Instance();
  // The font of the first entry with exactly this code; defaultFont when none has it.
  engine::FontPtr GetFont(const std::string& languageCode) const;

  void Configure(const engine::LayoutFields& fields);
};

}  // namespace core
