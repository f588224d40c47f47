/*
 * Passes argument lists straight to the parser and checks the returned values or the error text,
 * with no app or engine started. An empty error means that the list was accepted.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, ReadsOptionsAndRejectsWhatItDoesNotKnow) {
  auto ok =
      app::CommandLine::Parse({"--headless", "--frames", "30", "--screenshot", "a.png", "--data-dir", "d"});
  EXPECT_TRUE(ok.error.empty());
  EXPECT_TRUE(ok.headless);
  EXPECT_EQ(ok.frames, 30);
  EXPECT_EQ(ok.screenshot, "a.png");
  EXPECT_EQ(ok.dataDir, "d");
  // No --size was given, so this is the default width.
  EXPECT_EQ(ok.width, 1280);
  const auto wide = app::CommandLine::Parse({"--size", "2340x1080"});
  EXPECT_EQ(std::pair(wide.width, wide.height), std::pair(2340, 1080));
  EXPECT_TRUE(app::CommandLine::Parse({"--save-dump"}).saveDump);
  EXPECT_EQ(app::CommandLine::Parse({"--audio-out", "run.wav"}).audioOut, "run.wav");
  EXPECT_EQ(app::CommandLine::Parse({"--mic-file", "voice.wav"}).micFile, "voice.wav");
  EXPECT_TRUE(app::CommandLine::Parse({"--voicemaker"}).voicemaker);
  // --stage takes two values, and --autoplay-stop is accepted here together with --autoplay; the
  // list below shows it refused without.
  EXPECT_EQ(
      app::CommandLine::Parse({"--stage", "0", "1", "--autoplay", "--autoplay-stop", "12"}).autoplayStop, 12);

  // Covers missing values, numbers that are zero, negative or followed by other characters, sizes
  // without exactly two parts, options that exclude or need one another, and an unknown name.
  for (const auto& bad :
       std::vector<std::vector<std::string>>{{"--frames"},
                                             {"--frames", "0"},
                                             {"--frames", "12x"},
                                             {"--frames", "-4"},
                                             {"--screenshot"},
                                             {"--size", "2340"},
                                             {"--size", "0x0"},
                                             {"--size", "2340x1080x1"},
                                             {"--audio-out"},
                                             {"--mic-file"},
                                             {"--voicemaker", "--stage", "0", "0"},
                                             {"--stage", "0", "0", "--autoplay-stop", "3"},
                                             {"--stage", "0", "0", "--autoplay", "--autoplay-stop", "x"},
                                             {"--bogus"}}) {
    // The message names only the first argument, which several cases share; four of them begin
    // with --frames.
    EXPECT_FALSE(app::CommandLine::Parse(bad).error.empty()) << bad[0];
  }
}

}  // namespace
