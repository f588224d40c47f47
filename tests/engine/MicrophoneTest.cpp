#include <SDL.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/audio/Microphone.h"
#include "support/TempFolder.h"

namespace {

using engine::Microphone;

// A ramp that rises by 1/10000 a frame, so the frame a sample came from can be read back.
void WriteRamp(const std::filesystem::path& path, int frames, int channels, int rate) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(f, nullptr);
  std::vector<float> s(static_cast<size_t>(frames * channels));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<float>(i / static_cast<size_t>(channels)) / 10000.0f;
  sf_writef_float(f, s.data(), frames);
  sf_close(f);
}

class MicrophoneTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Microphone::Shutdown();
    Microphone::UseFile({});
  }
  static void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) Microphone::Update(1.0 / 60.0);
  }
  testsupport::TempFolder dir_;
};

TEST_F(MicrophoneTest, AFileStandsInForTheMicrophoneInRealTime) {
  WriteRamp(dir_ / "voice.wav", 4800, 2, 48000);  // 0.1 s
  std::string why;
  ASSERT_TRUE(Microphone::UseFile(dir_ / "voice.wav", &why)) << why;
  EXPECT_EQ(Microphone::devices(), std::vector<std::string>{Microphone::kFileDeviceName});
  auto clip = Microphone::Start("", false, 2, 48000);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 96000);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 48000);
  Run(0.5);
  EXPECT_TRUE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 24000);
  Microphone::End("");
  EXPECT_FALSE(Microphone::IsRecording(""));
  const auto& d = clip->buffer()->data;
  EXPECT_FLOAT_EQ(d[0], 0);
  EXPECT_FLOAT_EQ(d[4799], 0.4799f);
  EXPECT_FLOAT_EQ(d[4800], 0);  // after the file: silence
  // The next recording takes the file from its beginning again.
  auto again = Microphone::Start("", false, 1, 48000);
  Run(0.1);
  Microphone::End("");
  EXPECT_FLOAT_EQ(again->buffer()->data[100], 0.01f);
}

TEST_F(MicrophoneTest, ARecordingWithoutLoopStopsWhenItsClipIsFull) {
  WriteRamp(dir_ / "voice.wav", 48000, 1, 24000);  // 2 s at half the rate
  ASSERT_TRUE(Microphone::UseFile(dir_ / "voice.wav"));
  auto clip = Microphone::Start(Microphone::kFileDeviceName, false, 1, 48000);
  ASSERT_TRUE(clip);
  Run(1.5);
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 48000);
  // Resampled to the recording's rate: frame 2000 is the file's frame 1000.
  EXPECT_NEAR(clip->buffer()->data[2000], 0.1f, 1e-4);
  EXPECT_NEAR(clip->buffer()->data[2001], 0.10005f, 1e-4);
}

TEST_F(MicrophoneTest, NoDeviceAndBadFilesRecordNothing) {
  // An audio driver that does not exist: no capture device at all.
  const std::string driver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_TRUE(Microphone::devices().empty());
  EXPECT_FALSE(Microphone::Start("", false, 3, 48000));
  EXPECT_FALSE(Microphone::IsRecording(""));
  setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
  std::ofstream(dir_ / "junk.wav") << "RIFF not really";
  std::string why;
  EXPECT_FALSE(Microphone::UseFile(dir_ / "junk.wav", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(Microphone::usingFile());
  EXPECT_FALSE(Microphone::UseFile(dir_ / "missing.wav"));
}

TEST_F(MicrophoneTest, ADeviceIsCapturedOnItsOwnThread) {
  // SDL's dummy driver captures silence on its audio thread, through the same queue as a device.
  ASSERT_FALSE(Microphone::devices().empty());
  auto clip = Microphone::Start("", false, 2, 48000);
  ASSERT_TRUE(clip);
  for (int i = 0; i < 40 && Microphone::GetPosition("") == 0; ++i) {
    SDL_Delay(20);
    Microphone::Update(0.02);
  }
  EXPECT_GT(Microphone::GetPosition(""), 0);
  Microphone::End("");
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_EQ(clip->samples(), 96000);
}

}  // namespace
