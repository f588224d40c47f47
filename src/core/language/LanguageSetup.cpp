/*
 * Picks the starting language in three steps: the device culture or a fallback, a refinement of
 * Chinese codes by script, then the language held in the save. The result goes to
 * engine::Localization and back to the caller. Without a SaveManager the device's choice is used
 * and nothing is stored.
 */
#include "core/language/LanguageSetup.h"

#include "core/language/LanguageChecker.h"
#include "core/logging/Logger.h"
#include "core/save/SaveManager.h"
#include "engine/Localization.h"
#include "platform/ChanceAdManager.h"

namespace core {

std::string LanguageSetup::SetupLanguage() {
  Logger::Log("-------- SetupLanguage --------");
  const std::string fallback = platform::ChanceAdManager::Instance()->IsChina() ? "zh-CHS" : "en";
  std::string code = engine::Localization::DeviceCultureIfSupported().value_or(fallback);
  Logger::Log(code);
  if (code.find("zh") != std::string::npos) {
    Logger::Log("IOS system language: " + LanguageChecker::GetCurrentLanguage());
    // An Unknown answer matches neither test below and leaves the code as it was, so a device
    // culture of zh-CHT stays zh-CHT when the platform reports no usable tag.
    const auto type = LanguageChecker::GetChineseLanguageType();
    Logger::Log(std::string("ChineseLanguageType: ") + LanguageChecker::Name(type));
    if (type == LanguageChecker::ChineseLanguageType::Traditional) code = "zh-CHT";
    if (type == LanguageChecker::ChineseLanguageType::Simplified) code = "zh-CHS";
  }
  Logger::Log("Correct system language: " + code);
  std::string languageCode = code;
  SaveManager* save = SaveManager::Instance();
  if (save) {
    languageCode = save->GetLanguageCode(code);
    // A stored language that no table serves (an older build's, a damaged save) would leave
    // every text showing its key: the device's language takes its place.
    if (!engine::Localization::IsLanguageSupported(languageCode)) {
      Logger::LogWarning("The saved language " + languageCode + " has no table; using " + code);
      languageCode = code;
    }
    save->ChangeLanguage(languageCode);
  }
  engine::Localization::ChangeLanguage(languageCode);
  return languageCode;
}

}  // namespace core
