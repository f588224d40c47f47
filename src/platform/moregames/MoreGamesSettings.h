#pragma once
// The cross-promotion module's settings, read from the packaged text "MoreGamesSettingsJSON"
// ({"Settings": {"PromoUrl": ..., "GameName": ..., "GuiType": ..., "AutomaticDownloadData": ...,
// "trackingFunction": ..., "LogMode": ..., "DebugMode": ...}}). Each load overwrites only the
// settings whose keys are present; booleans are "true" or "false" in any letter case, the GUI
// type a whole number or its decimal text; a value of another kind is logged and leaves the
// setting as it was. The promotion host's address starts as the setting "MoreGames.PromoUrl"
// (default "promoUrl" in "config/network"). Main thread.
#include <cstdint>
#include <string>

namespace VornakMoreGames {

// The keys of the settings text, by these names.
enum class SettingTypes : int32_t {
  Settings = 0,
  PromoUrl = 1,
  GameName = 2,
  GuiType = 3,
  AutomaticDownloadData = 4,
  trackingFunction = 5,
  LogMode = 6,
  DebugMode = 7
};

// The UI system of the host scene; with the engine's own (3 and 4) the host already routes input.
enum class GuiType : int32_t {
  None = 0,
  OtherToolkit = 1,
  SecondToolkit = 2,
  EngineUi = 3,
  EngineUiAndToolkit = 4
};

class MoreGamesSettings {
 public:
  static constexpr const char* kResource = "MoreGamesSettingsJSON";

  static inline std::string promoUrl;  // base of the request, ending in "/"
  static inline std::string gameName;
  static inline GuiType guiType = GuiType::None;
  static inline bool automaticDownloadData = false;
  static inline bool trackingFunction = true;
  static inline bool debugMode = false;
  static inline bool logMode = false;

  // The packaged text over the current values; the first call sets the defaults first. A
  // missing resource logs "More Games settings error." and keeps the values.
  static void LoadSettings();
  static void LoadData(const std::string& jsonText);
  // Back to the defaults; the next LoadSettings reads them again (tests, a changed setting).
  static void Reset();

 private:
  static void SetDefaults();
  static inline bool defaultsSet_ = false;
};

}  // namespace VornakMoreGames
