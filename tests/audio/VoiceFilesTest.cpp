/*
 * Writes small WAV files into the voice folder and checks how Reconcile brings a list of recorded
 * voices into line with them. Files that can be used end up in the list, while entries without a
 * usable file drop out. Each test starts with no voice folder, and logging is switched on because
 * one test counts the log lines that damaged files cause.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "audio/VoiceFiles.h"
#include "audio/Wavquill.h"
#include "core/logging/DebugMode.h"
#include "support/LogCapture.h"

namespace {

using audio::VoiceFiles;
using core::VoiceType;

class VoiceFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(VoiceFiles::Folder());
    wasLogging_ = Ulvat::DebugMode::activeLog();
    Ulvat::DebugMode::SetIsLog(true);
  }
  void TearDown() override {
    Ulvat::DebugMode::SetIsLog(wasLogging_);
    std::filesystem::remove_all(VoiceFiles::Folder());
  }
  // Encodes five samples with the project's own encoder, so the damaged variants below differ from
  // a valid file only in the bytes a test changes.
  static std::string GoodFile() {
    auto s = std::make_shared<engine::ClipSamples>();
    s->data = {0, 0.5f, -0.5f, 0.25f, 0};
    return audio::Wavquill::Encode(engine::AudioClip("x", s));
  }
  // Creates the folder first, because SetUp has removed it. The stream is a temporary and closes
  // at the end of its statement, so the bytes are on disk when this returns.
  static void Put(VoiceType type, const std::string& bytes) {
    std::filesystem::create_directories(VoiceFiles::Folder());
    std::ofstream(VoiceFiles::PathOf(type), std::ios::binary) << bytes;
  }
  bool wasLogging_ = false;
};

TEST_F(VoiceFilesTest, TheListFollowsTheUsableFiles) {
  EXPECT_EQ(VoiceFiles::FileName(VoiceType::Jump003), "Jump003.wav");
  Put(VoiceType::Jump001, GoodFile());
  Put(VoiceType::BallKilled, GoodFile());
  // Listed twice without a file, listed with a file, unlisted with a file.
  std::vector<VoiceType> list = {VoiceType::Jump004, VoiceType::Jump001, VoiceType::Jump004};
  VoiceFiles::Reconcile(list);
  // Comparing whole vectors checks the order and the number of entries too: Jump004 is gone both
  // times, Jump001 stays once and BallKilled is added.
  EXPECT_EQ(list, (std::vector<VoiceType>{VoiceType::Jump001, VoiceType::BallKilled}));
}

TEST_F(VoiceFilesTest, DamagedFilesCountAsNoRecordingWithOneLogLineEach) {
  std::string good = GoodFile();
  // The header still announces the full length, but the last 3 bytes are missing.
  std::string truncated = good.substr(0, good.size() - 3);
  std::string wrongHeader = good;
  // Bytes 8 to 11 of a RIFF file hold the form type, which reads WAVE in a valid file.
  wrongHeader.replace(8, 4, "WAVX");
  std::string absurd = good;
  // The four bytes are a little-endian length, 0x7fffffff or 2147483647, in a file that holds five
  // samples. Reading it has to fail without trusting that number.
  absurd.replace(40, 4, std::string("\xff\xff\xff\x7f", 4));  // a data chunk of 2 GB
  Put(VoiceType::BallKilled, truncated);
  Put(VoiceType::BallBorn, wrongHeader);
  Put(VoiceType::Jump001, absurd);
  Put(VoiceType::Jump002, "");
  Put(VoiceType::Jump003, good);
  testsupport::LogCapture log;
  std::vector<VoiceType> list = {VoiceType::BallKilled, VoiceType::BallBorn};
  VoiceFiles::Reconcile(list);
  EXPECT_EQ(list, std::vector<VoiceType>{VoiceType::Jump003});
  int lines = 0;
  for (const auto& e : log.entries()) lines += e.text.find("Voice file not used") != std::string::npos;
  // One line for each of the four bad files, including Jump001 and Jump002, which were not in the
  // list; the good file adds none.
  EXPECT_EQ(lines, 4);
  EXPECT_TRUE(log.Contains("BallBorn.wav"));
  // The damaged files are left where they are.
  EXPECT_TRUE(std::filesystem::exists(VoiceFiles::PathOf(VoiceType::BallKilled)));
}

}  // namespace
