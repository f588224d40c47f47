/*
 * Checks how a float clip becomes a 16-bit WAV file: trimming, scaling by the peak, encoding, then
 * saving under a name. Clip builds the input in memory, and U32 and Pcm decode the written bytes
 * independently of the encoder, so header and samples are judged from the bytes themselves. Tests
 * that touch the disk work in a temporary folder of their own. The failed-write test switches on a
 * crash simulation that is not tied to any object, so it has to be switched off again before the
 * next save.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "audio/Wavquill.h"
#include "engine/AtomicFile.h"
#include "engine/audio/AudioClip.h"
#include "support/TempFolder.h"

namespace {

using audio::Wavquill;

std::shared_ptr<engine::AudioClip> Clip(std::vector<float> samples, int channels = 1, int hz = 48000) {
  auto s = std::make_shared<engine::ClipSamples>();
  s->data = std::move(samples);
  s->channels = channels;
  s->frequency = hz;
  return std::make_shared<engine::AudioClip>("Microphone", std::move(s));
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Reads a little-endian number by starting at the highest byte: 44 AC 00 00 gives 0xAC44, which is
// 44100. The cast to unsigned char matters because a plain char of 0x80 or more may be negative
// and would set the upper bits too.
uint32_t U32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
  return v;
}

std::vector<int16_t> Pcm(const std::string& b) {
  std::vector<int16_t> out;
  // Needs two bytes for each sample, so an odd last byte is ignored and a file no longer than its
  // header gives an empty list.
  for (size_t i = Wavquill::HEADER_SIZE; i + 1 < b.size(); i += 2)
    out.push_back(
        static_cast<int16_t>(static_cast<unsigned char>(b[i]) | (static_cast<unsigned char>(b[i + 1]) << 8)));
  return out;
}

TEST(WavquillTest, WritesTheExactBytesOfATrimmedNormalisedRecording) {
  testsupport::TempFolder dir;
  auto clip = Clip({0, 0.01f, 0.5f, 0.3f, 0.01f, 0.6f, 0.01f});
  // The quiet ends go and so does the final loud sample, 0.6, yet that sample still sets the
  // scale: 0.5 / 0.6 * 32767 is 27305.8, cut to 27305. Taking the peak after trimming would make
  // it 32767 instead.
  ASSERT_TRUE(Wavquill::Save("Jump001", *clip, dir.path(), 2));
  const std::string bytes = ReadAll(dir / "Jump001.wav");
  // 546, 27305, 16383, 546 little-endian after the header.
  const unsigned char expected[] = {'R', 'I', 'F',  'F',  44, 0,    0,    0,    'W',  'A',  'V',  'E',  'f',
                                    'm', 't', ' ',  16,   0,  0,    0,    1,    0,    1,    0,    0x80, 0xbb,
                                    0,   0,   0x00, 0x77, 1,  0,    2,    0,    16,   0,    'd',  'a',  't',
                                    'a', 8,   0,    0,    0,  0x22, 0x02, 0xa9, 0x6a, 0xff, 0x3f, 0x22, 0x02};
  ASSERT_EQ(bytes.size(), sizeof expected);
  // The length is passed explicitly because the expected bytes contain zeros, at which a plain C
  // string would end.
  EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(expected), sizeof expected));
  EXPECT_EQ(Pcm(bytes), (std::vector<int16_t>{546, 27305, 16383, 546}));
}

TEST(WavquillTest, FileNamesGetOneWavExtension) {
  testsupport::TempFolder dir;
  auto clip = Clip({0.5f, 0.2f});
  Wavquill::Save("BallBorn", *clip, dir.path(), 4);
  // An extension already present counts whatever its case, and the name keeps the spelling it was
  // given.
  Wavquill::Save("Loud.WAV", *clip, dir.path(), 4);
  EXPECT_TRUE(std::filesystem::exists(dir / "BallBorn.wav"));
  EXPECT_TRUE(std::filesystem::exists(dir / "Loud.WAV"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Loud.WAV.wav"));
}

TEST(WavquillTest, TrimsToTheLoudPartWithOneQuietSampleInFront) {
  struct Case {
    const char* what;
    std::vector<float> in;
    float min;
    std::vector<float> kept;
  };
  // The kept range starts one sample before the first loud one, if there is one, and ends just
  // before the last loud one. In the first case samples 2 to 5 span the loud part, so 1 to 4 are
  // kept. Loud means a magnitude strictly above the threshold.
  const Case cases[] = {
      {"quiet head and tail", {0, 0.01f, 0.5f, 0.3f, 0.01f, 0.6f, 0.01f}, 0.02f, {0.01f, 0.5f, 0.3f, 0.01f}},
      {"loud from the first sample", {0.5f, 0.4f, 0.3f, 0.2f}, 0.02f, {0.5f, 0.4f, 0.3f}},
      {"silent throughout", {0.01f, -0.01f, 0.015f}, 0.02f, {0}},
      {"the threshold itself is quiet", {0.04f, 0.04f, 0.05f, 0.06f, 0.04f}, 0.04f, {0.04f, 0.05f}},
      {"negative samples count by magnitude", {0, 0, -0.5f, 0.3f, -0.4f}, 0.02f, {0, -0.5f, 0.3f}},
  };
  for (const auto& c : cases) {
    auto t = Wavquill::TrimSilence(*Clip(c.in), c.min);
    EXPECT_EQ(t->name(), "TempClip") << c.what;
    EXPECT_EQ(t->buffer()->data, c.kept) << c.what;
  }
}

TEST(WavquillTest, SilentRecordingIsOneZeroSample) {
  testsupport::TempFolder dir;
  Wavquill::Save("BallKilled", *Clip(std::vector<float>(4800, 0.01f)), dir.path(), 4);
  const std::string bytes = ReadAll(dir / "BallKilled.wav");
  // One 16-bit sample is left of the 4800, so the data size is 2 and the file has 46 bytes.
  EXPECT_EQ(U32(bytes, 40), 2u);
  EXPECT_EQ(U32(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(Pcm(bytes), std::vector<int16_t>{0});
}

TEST(WavquillTest, NormalisesByThePeakWithoutInvertingIt) {
  // The peak is the magnitude 0.8 of a negative sample. Dividing by -0.8 itself would flip the
  // sign of the whole clip.
  auto n = Wavquill::Normalize(*Clip({0, 0.4f, -0.8f, 0.2f, 0.5f, 0}), 2);
  const auto& d = n->buffer()->data;
  ASSERT_EQ(d.size(), 4u);
  EXPECT_FLOAT_EQ(d[0], 0);
  EXPECT_FLOAT_EQ(d[1], 0.5f);
  EXPECT_FLOAT_EQ(d[2], -1.0f);
  EXPECT_FLOAT_EQ(d[3], 0.25f);
  // A clip of zeros keeps its zeros.
  EXPECT_EQ(Wavquill::Normalize(*Clip({0, 0, 0}), 2)->buffer()->data, std::vector<float>{0});
}

TEST(WavquillTest, UnchangedClipsAreClampedBeforeScaling) {
  auto bytes = Wavquill::Encode(*Clip({1.5f, -1.5f, 1.0f, -0.5f, 0.99999f}));
  // Scaling uses 32767 on both sides, so -1.5 clamps to -32767 and not -32768. Fractions are cut
  // toward zero: -0.5 gives -16383.5 and then -16383.
  EXPECT_EQ(Pcm(bytes), (std::vector<int16_t>{32767, -32767, 32767, -16383, 32766}));
  // Converting NaN to an integer is undefined in C++, so it needs a result of its own.
  EXPECT_EQ(Wavquill::ToPcm16(std::numeric_limits<float>::quiet_NaN()), 0);
  auto loud = Wavquill::VolumeUp(*Clip({0.25f, -0.5f, 0.75f}), 2);
  EXPECT_EQ(loud->buffer()->data, (std::vector<float>{0.5f, -1.0f, 1.0f}));
}

TEST(WavquillTest, HeaderSizesFollowTheBytesWritten) {
  // Stereo: every sample of every channel is written, and the header counts them all.
  auto bytes = Wavquill::Encode(*Clip({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}, 2, 44100));
  EXPECT_EQ(bytes.size(), 44u + 12u);
  EXPECT_EQ(U32(bytes, 24), 44100u);
  EXPECT_EQ(U32(bytes, 28), 44100u * 4);
  EXPECT_EQ(U32(bytes, 40), 12u);
  std::string why;
  auto back = engine::AudioClip::Decode("x", bytes, &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->channels(), 2);
  // The clip counts samples per channel: six values in two channels make 3.
  EXPECT_EQ(back->samples(), 3);
}

TEST(WavquillTest, AFailedWriteKeepsTheOldFile) {
  testsupport::TempFolder dir;
  Wavquill::Save("Jump002", *Clip({0, 0.5f, 0.25f, 0.5f}), dir.path(), 2);
  const std::string before = ReadAll(dir / "Jump002.wav");
  engine::AtomicFile::SimulateCrashBeforeRename(true);
  EXPECT_THROW(Wavquill::Save("Jump002", *Clip({0, 0.9f, 0.1f, 0.9f, 0.3f}), dir.path(), 2),
               std::runtime_error);
  // Must run before the next save, which would otherwise fail for the wrong reason.
  engine::AtomicFile::SimulateCrashBeforeRename(false);
  EXPECT_EQ(ReadAll(dir / "Jump002.wav"), before);
  // A folder that cannot be made is an error too, and nothing is written.
  std::ofstream(dir / "blocker") << "x";
  // The parent is a regular file, so no folder can be created beneath it.
  EXPECT_ANY_THROW(Wavquill::Save("Jump003", *Clip({0, 0.5f, 0.5f}), dir / "blocker" / "Voice", 2));
}

}  // namespace
