#pragma once
// The key-value settings store: ints, floats and strings by key, kept as one JSON file
// ("settings.json") in the app's data folder and written atomically on Save. A damaged file, or
// one nested more deeply than a settings file ever is, is moved aside (".damaged-<time>") and
// the store starts empty; what a killed write left behind is removed at the first read. Main
// thread only (SaveSoon's writes run on a thread of their own).
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Settings {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  // Moves with every change of the store (a set, a delete, a reload): what is read once stays
  // true until it moves, so a watch for a key need not look it up every frame.
  static uint64_t changes();
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the file; false (and the file on disk as it was) when the write fails.
  static bool Save();
  // The same write, of the store as it is now, done on a writer thread, so a frame never waits
  // for the disk (a file flushed to disk can take tens of milliseconds); a later save supersedes
  // one not yet written. Save, Reload, Flush and the engine's end wait for it.
  static void SaveSoon();
  // Waits until what SaveSoon handed over is written.
  static void Flush();

  // Forgets what is in memory so the next access reads the file again (data-folder change).
  static void Reload();
  static std::filesystem::path FilePath();
};

}  // namespace engine
