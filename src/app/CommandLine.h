#pragma once
// The game's command line: window or headless, frame limit, screenshot, data folder, and the
// developer commands.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct CommandLine {
  bool headless = false;
  std::optional<int64_t> frames;
  std::optional<std::string> screenshot;
  int width = 1280, height = 720;       // the window's (or the headless picture's) size in pixels
  std::optional<std::string> audioOut;  // WAV file of everything mixed
  std::optional<std::string> beatLog;   // a line for every beat the run reports
  std::optional<std::string> dataDir;
  std::optional<std::string> assetsDir;
  std::optional<std::string> micFile;  // a WAV file that stands in for the microphone
  bool saveDump = false;               // print the decrypted save of the data folder and exit
  // A run to play at once in the game scene: a stage (pack, level), a tutorial section or the
  // daily challenge of a date (YYYY-MM-DD); at most one of them.
  std::optional<std::pair<int32_t, int32_t>> stage;
  std::optional<int32_t> tutorial;
  std::optional<std::string> daily;
  bool autoplay = false;                 // a perfect player taps
  std::optional<int32_t> autoplayStop;   // the beat from which the perfect player taps no more
  bool voicemaker = false;               // open the voice maker on a screen of its own
  bool editor = false;                   // open the level editor's menu
  std::optional<std::string> editLevel;  // open the level editor on this level
  bool help = false;
  std::string error;  // non-empty: the line could not be understood

  static CommandLine Parse(const std::vector<std::string>& args);
  static std::string Usage();
};

}  // namespace app
