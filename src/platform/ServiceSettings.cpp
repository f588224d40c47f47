#include "platform/ServiceSettings.h"

#include "engine/Resources.h"
#include "engine/Settings.h"

namespace platform {
namespace {
// The packaged values, parsed once for as long as the packaged text stays the same.
const nlohmann::ordered_json* Packaged() {
  static std::string text;
  static std::optional<nlohmann::ordered_json> parsed;
  auto now = engine::Resources::LoadText("config/platform");
  if (!now) return nullptr;
  if (!parsed || *now != text) {
    text = *now;
    parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  }
  return parsed->is_discarded() ? nullptr : &*parsed;
}
}  // namespace

std::string ServiceSettings::Get(const std::string& setting, const std::string& packaged) {
  if (engine::Settings::HasKey(setting)) return engine::Settings::GetString(setting, "");
  const auto* config = Packaged();
  if (!config) return "";
  try {
    const nlohmann::ordered_json::json_pointer pointer(packaged);
    if (!config->contains(pointer)) return "";
    const auto& value = config->at(pointer);
    return value.is_string() ? value.get<std::string>() : "";
  } catch (const nlohmann::json::exception&) {
    return "";  // a name that is no JSON pointer, or a path through a value that is no object
  }
}

std::string ServiceSettings::LeaderboardId(const std::string& name) {
  return Get("GameServices.Leaderboard." + name, "/gameServices/leaderboards/" + name);
}

std::string ServiceSettings::AchievementId(const std::string& name) {
  return Get("GameServices.Achievement." + name, "/gameServices/achievements/" + name);
}

std::string ServiceSettings::EventId(const std::string& name) {
  return Get("GameServices.Event." + name, "/gameServices/events/" + name);
}

}  // namespace platform
