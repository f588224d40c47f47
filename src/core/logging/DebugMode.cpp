/*
 * Holds two process-wide switches in atomics, loaded together the first time either is needed.
 * active and activeLog answer from memory, while IsDebug and IsLog read the resource again and
 * overwrite it. With a packaged "0", SetIsDebug(true) makes active() true until the next IsDebug
 * call puts back false.
 */
#include "core/logging/DebugMode.h"

#include <mutex>

#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
#include "engine/Resources.h"

namespace Ulvat {
namespace {
std::atomic<bool> g_active{false};
std::atomic<bool> g_activeLog{false};
std::once_flag g_started;

bool ReadSwitch(const char* name) {
  // Without this, a re-read could answer with text cached by an earlier load.
  engine::Resources::ClearCache();
  auto text = engine::Resources::TryLoadText(name);
  return text && *text == "1";
}

// A switch written while the game runs goes to the game's own data folder, never into the
// packaged assets, which every later run and every other process reads.
std::string SwitchPath(const char* file) {
  return (engine::AppPaths::DataFolder() / file).string();
}

void WriteSwitch(const std::string& path, bool value) {
  // With no data folder nothing is written, but the value set in memory still holds.
  if (engine::AppPaths::EnsureDataFolder()) engine::AtomicFile::Write(path, value ? "1" : "0");
}
}  // namespace

void DebugMode::EnsureStarted() {
  std::call_once(g_started, [] {
    g_active = ReadSwitch("debugMode");
    g_activeLog = ReadSwitch("logMode");
  });
}

bool DebugMode::IsDebug() {
  EnsureStarted();
  g_active = ReadSwitch("debugMode");
  return g_active;
}

void DebugMode::SetIsDebug(bool value) {
  // Loading must come first: a first load after the store would overwrite the value just set.
  EnsureStarted();
  g_active = value;
  WriteSwitch(debugPath(), value);
}

bool DebugMode::IsLog() {
  EnsureStarted();
  g_activeLog = ReadSwitch("logMode");
  return g_activeLog;
}

void DebugMode::SetIsLog(bool value) {
  EnsureStarted();
  g_activeLog = value;
  WriteSwitch(logPath(), value);
}

bool DebugMode::active() {
  EnsureStarted();
  return g_active;
}

bool DebugMode::activeLog() {
  EnsureStarted();
  return g_activeLog;
}

std::string DebugMode::debugPath() {
  return SwitchPath("debugMode.txt");
}
std::string DebugMode::logPath() {
  return SwitchPath("logMode.txt");
}

}  // namespace Ulvat
