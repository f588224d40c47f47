/*
 * Points the save code at a temporary folder for the length of a test and gives tests direct
 * access to the encrypted files, past the store. The data folder, settings, platform facts and
 * save content are process-wide, so SetUp replaces them and TearDown puts them back. A derived
 * fixture has to run this SetUp before it creates a store, and this TearDown after it has
 * destroyed it.
 */
#pragma once
// A private data folder and settings store for one test of the save, with the platform and the
// registry facts reset to the desktop defaults.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "core/save/FixKeyEncryptor.h"
#include "core/save/SaveContent.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveSerializer.h"
#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
#include "engine/Settings.h"
#include "platform/PlatformChecker.h"
#include "support/TempFolder.h"

namespace savetest {

class SaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedData_ = engine::AppPaths::DataFolder();
    engine::AppPaths::SetDataFolder(data_.path());
    // Reloaded after the folder changes, so that settings come from the test's folder and not from
    // the previous one.
    engine::Settings::Reload();
    platform::PlatformChecker::Reset();
    core::SaveContent::SetCurrent({});
  }
  void TearDown() override {
    // A test may have switched this on; left on, it would affect the saves of later tests.
    engine::AtomicFile::SimulateCrashBeforeRename(false);
    core::SaveContent::SetCurrent({});
    platform::PlatformChecker::Reset();
    engine::AppPaths::SetDataFolder(savedData_);
    engine::Settings::Reload();
  }

  static core::SaveDatabase::Options Fast() { return {std::chrono::milliseconds(20)}; }

  std::filesystem::path MainFile() const { return data_.path() / "saveData"; }
  std::filesystem::path BackupFile() const { return data_.path() / "saveData_backup"; }

  // A save file holding `text`, encrypted as the store writes it.
  static void WriteSaveText(const std::filesystem::path& path, const std::string& text) {
    // The file starts with the three-byte UTF-8 mark, followed by the encrypted text. A failed
    // assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(engine::AtomicFile::Write(path, "\xEF\xBB\xBF" + *core::FixKeyEncryptor::Encrypt(text)));
  }
  static std::string ReadSaveText(const std::filesystem::path& path) {
    auto raw = engine::AtomicFile::Read(path);
    if (!raw) return "<missing>";
    // Skips the mark by its last byte: found at index 2, the text starts at 3. Without a mark,
    // npos + 1 wraps to 0 and the whole content is used. The encrypted text itself must not
    // contain the byte 0xBF.
    auto text = core::FixKeyEncryptor::Decrypt(raw->substr(raw->rfind('\xBF') + 1));
    return text ? *text : "<undecryptable>";
  }
  static int CoinsIn(const std::filesystem::path& path) {
    auto save = core::SaveSerializer::Deserialize(ReadSaveText(path));
    return save ? save->Player().coins : -1;
  }
  // Files of the data folder whose name starts with `prefix`.
  int CountFiles(const std::string& prefix) const {
    int n = 0;
    // rfind with position 0 tests for a prefix, so "saveData" counts both the main file and its
    // backup.
    for (const auto& e : std::filesystem::directory_iterator(data_.path()))
      n += e.path().filename().string().rfind(prefix, 0) == 0;
    return n;
  }
  // Polls for about five seconds (500 times 10 ms) and checks once more after the last sleep.
  static bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }

  testsupport::TempFolder data_;
  std::filesystem::path savedData_;
};

}  // namespace savetest
