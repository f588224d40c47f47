#include "platform/moregames/MoreGamesSettings.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Resources.h"
#include "platform/NetworkSettings.h"
#include "platform/moregames/MoreGamesLogger.h"

namespace VornakMoreGames {
namespace {
using Json = nlohmann::ordered_json;

std::optional<bool> BoolOf(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (!value.is_string()) return std::nullopt;
  std::string text = value.get<std::string>();
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

std::optional<GuiType> GuiTypeOf(const Json& value) {
  long number = -1;
  if (value.is_number_integer()) {
    number = value.get<long>();
  } else if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), ::isdigit))
      return std::nullopt;
    number = std::stol(text);
  }
  if (number < 0 || number > 4) return std::nullopt;
  return static_cast<GuiType>(number);
}

void SetBool(const Json& settings, const char* key, bool& target) {
  const auto it = settings.find(key);
  if (it == settings.end()) return;
  if (auto value = BoolOf(*it))
    target = *value;
  else
    Logger::LogWarning(std::string("the setting ") + key + " is neither true nor false; it stays " +
                       (target ? "true" : "false"));
}

void SetText(const Json& settings, const char* key, std::string& target) {
  const auto it = settings.find(key);
  if (it == settings.end()) return;
  if (it->is_string())
    target = it->get<std::string>();
  else
    Logger::LogWarning(std::string("the setting ") + key + " is not a text; it stays as it was");
}
}  // namespace

void MoreGamesSettings::SetDefaults() {
  promoUrl = platform::NetworkSetting("MoreGames.PromoUrl", "promoUrl");
  gameName.clear();
  guiType = GuiType::None;
  automaticDownloadData = false;
  trackingFunction = true;
  debugMode = false;
  logMode = false;
  defaultsSet_ = true;
}

void MoreGamesSettings::Reset() {
  SetDefaults();
  defaultsSet_ = false;
}

void MoreGamesSettings::LoadSettings() {
  if (!defaultsSet_) SetDefaults();
  auto text = engine::Resources::LoadText(kResource);
  if (!text) {
    Logger::LogError("More Games settings error.");
    return;
  }
  LoadData(*text);
}

void MoreGamesSettings::LoadData(const std::string& jsonText) {
  const Json document = Json::parse(jsonText, nullptr, false);
  const auto settings = document.is_object() ? document.find("Settings") : document.end();
  if (document.is_discarded() || settings == document.end() || !settings->is_object()) {
    Logger::LogError("More Games settings error.");
    return;
  }
  SetText(*settings, "PromoUrl", promoUrl);
  SetText(*settings, "GameName", gameName);
  if (const auto it = settings->find("GuiType"); it != settings->end()) {
    if (auto value = GuiTypeOf(*it))
      guiType = *value;
    else
      Logger::LogWarning("the setting GuiType is not a number from 0 to 4; it stays as it was");
  }
  SetBool(*settings, "AutomaticDownloadData", automaticDownloadData);
  SetBool(*settings, "trackingFunction", trackingFunction);
  SetBool(*settings, "LogMode", logMode);
  SetBool(*settings, "DebugMode", debugMode);
}

}  // namespace VornakMoreGames
