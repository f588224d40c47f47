/*
 * Looks a colour up in the live registry when one exists, otherwise in a table read once from the
 * packaged data, with magenta for a type the table lacks.
 */
#include "core/ui/UiColors.h"

#include <map>

#include "core/registries/Database.h"
#include "engine/Layouts.h"
#include "engine/Resources.h"

namespace core {

engine::Color UiColor(ColorType type) {
  if (const Database* db = Database::Instance()) return db->GetColor(type);
  // Built on the first call that finds no registry and then kept, even if the data could not be
  // loaded; of two entries with the same type, emplace keeps the first.
  static const std::map<std::string, engine::Color> packaged = [] {
    std::map<std::string, engine::Color> out;
    if (auto data = engine::Resources::LoadJson(Database::kDataResource);
        data && data->contains("colorEntries"))
      for (const auto& entry : (*data)["colorEntries"])
        if (entry.is_object() && entry.contains("type") && entry["type"].is_string())
          out.emplace(entry["type"].get<std::string>(),
                      engine::Layouts::ParseColor(entry.value("color", nlohmann::ordered_json()),
                                                  engine::Color::Magenta()));
    return out;
  }();
  auto it = packaged.find(std::string(ColorTypeName(type)));
  return it == packaged.end() ? engine::Color::Magenta() : it->second;
}

}  // namespace core
