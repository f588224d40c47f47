#pragma once
// A logic-only engine, a private data folder with a fresh save, the device in UTC+8 and a local
// clock the test moves, with the meta-game's daily service installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "meta/ActivityDateCenter.h"
#include "meta/DailyEventController.h"
#include "support/TempFolder.h"

namespace metatest {

// A local date-time of the device's zone, held as its UTC instant as the clock gives it.
inline core::SaveDateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  const auto wall = *core::SaveDateTime::FromCalendar(y, mo, d, h, mi, s);
  return {wall.ticks - core::SaveDateTime::LocalOffsetTicks(wall.ticks), core::DateTimeKind::Local};
}
inline std::int64_t Wall(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return core::SaveDateTime::FromCalendar(y, mo, d, h, mi, s)->ticks;
}

class MetaFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
    setenv("TZ", "CST-8", 1);
    tzset();
    savedData_ = engine::AppPaths::DataFolder();
    engine::AppPaths::SetDataFolder(data_.path());
    engine::Settings::Reload();
    store_.emplace(core::SaveDatabase::Options{std::chrono::milliseconds(20)});
    save_.emplace();
    save_->Init(&*store_, nullptr);
    now_ = Local(2024, 3, 10, 12);
    core::SaveManager::localNow = [this] { return now_; };
    meta::DailyEventController::ResetShared();
    meta::ActivityDateCenter::ResetShared();
    meta::DailyEventController::Install();
  }
  void TearDown() override {
    engine::SceneManager::Shutdown();
    meta::DailyEventController::ResetShared();
    meta::ActivityDateCenter::ResetShared();
    core::SaveManager::SetDailyEvents(nullptr);
    core::SaveManager::localNow = &core::SaveDateTime::Now;
    save_.reset();
    store_.reset();
    engine::AppPaths::SetDataFolder(savedData_);
    engine::Settings::Reload();
    if (oldTz_)
      setenv("TZ", oldTz_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  core::SaveManager& save() { return *save_; }

  engine::Engine engine_{engine::EngineOptions{.render = false}};
  testsupport::TempFolder data_;
  std::filesystem::path savedData_;
  std::optional<std::string> oldTz_;
  std::optional<core::SaveDatabase> store_;
  std::optional<core::SaveManager> save_;
  core::SaveDateTime now_;
};

}  // namespace metatest
