/*
 * Writes short sound files with libsndfile and loads them back by each route a clip can take: from
 * bytes, from a file, on the decoder thread, decoded ahead, and by name through a cache. Clips
 * hold their samples in a shared buffer, so equal buffer pointers show that a file was decoded
 * once, and different ones that it was decoded anew or copied before a write. The decoder, the
 * name cache and the audio output are reached through static calls and outlive a single test, so
 * the tests that use them wait, clear or shut down at their end. The last test records the mixer's
 * output and reads the file back as a clip.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <vector>

#include "engine/AppPaths.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// Writes a sine as a file of the given libsndfile format.
void WriteSine(const std::filesystem::path& path, int format, int frames, int channels = 1,
               int rate = 48000) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  // A fatal assertion leaves only this helper; the calling test goes on and then fails at its
  // load.
  ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
  std::vector<float> s(static_cast<size_t>(frames * channels));
  // Samples are interleaved and i / channels is a whole division, so all channels of a frame get
  // the same value: in stereo, samples 40 and 41 both belong to frame 20 and hold 0.5 * sin(1).
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(static_cast<float>(i / channels) * 0.05f);
  // Counts frames, not single samples; passing s.size() would read past the end of a stereo
  // buffer.
  sf_writef_float(f, s.data(), frames);
  sf_close(f);
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AudioClipTest, DecodesWavAndOggVorbis) {
  testsupport::TempFolder dir;
  WriteSine(dir / "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4800, 2);
  WriteSine(dir / "b.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 4800, 1, 44100);
  std::string error;
  auto wav = engine::AudioClip::LoadFile(dir / "a.wav", &error);
  ASSERT_TRUE(wav) << error;
  EXPECT_EQ(wav->name(), "a");
  EXPECT_EQ(wav->channels(), 2);
  EXPECT_EQ(wav->samples(), 4800);
  // 4800 frames at 48000 a second; counting both channels' samples would give 0.2.
  EXPECT_DOUBLE_EQ(wav->length(), 0.1);
  std::vector<float> head(4);
  // The offset is in frames. Frame 20 of the sine is sin(20 * 0.05) = sin(1), and the four values
  // are two stereo frames; the tolerance covers the rounding to 16 bits.
  wav->GetData(head, 20);
  EXPECT_NEAR(head[0], 0.5f * std::sin(1.0f), 1e-3);
  auto ogg = engine::AudioClip::LoadFile(dir / "b.ogg", &error);
  ASSERT_TRUE(ogg) << error;
  EXPECT_EQ(ogg->frequency(), 44100);
  // Vorbis is lossy, so the rate and the length are checked here and not the samples, the length
  // to within one frame.
  EXPECT_NEAR(static_cast<double>(ogg->samples()), 4800, 1);
}

// Samples always lie in [-1, 1]: float files are held to it (what is not a number is silence);
// whole-number files are scaled into it by the decoder, up to their extremes. A file read from
// disk decodes to what its bytes decode to.
TEST(AudioClipTest, SamplesStayWithinFullScaleFromFileOrBytes) {
  testsupport::TempFolder dir;
  auto write = [&](const char* name, int format, auto samples) {
    SF_INFO info{.samplerate = 48000, .channels = 1, .format = SF_FORMAT_WAV | format};
    SNDFILE* f = sf_open((dir / name).c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    sf_command(f, SFC_SET_CLIPPING, nullptr, SF_FALSE);
    // The element type of the vector picks the writer at compile time, as libsndfile has a
    // separate function for each.
    if constexpr (std::is_same_v<typename decltype(samples)::value_type, float>)
      sf_writef_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    else
      sf_writef_int(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Too loud values are cut to 1 and -1, but infinity counts as not a number here and becomes 0,
  // not full scale.
  write("float.wav", SF_FORMAT_FLOAT, std::vector<float>{2.0f, -3.0f, NAN, inf, 0.25f});
  write("pcm16.wav", SF_FORMAT_PCM_16, std::vector<int>{INT32_MIN, INT32_MAX, 0});
  write("pcm32.wav", SF_FORMAT_PCM_32, std::vector<int>{INT32_MIN, INT32_MAX, 0});
  struct Case {
    const char* file;
    std::vector<float> expected;
  };
  // Whole numbers are divided by the size of the negative extreme, so the minimum is exactly -1.
  // The 16-bit maximum stays just below 1 at 32767/32768; the 32-bit one is so close that a float
  // rounds it to 1.
  for (const Case& c : {Case{"float.wav", {1, -1, 0, 0, 0.25f}}, Case{"pcm16.wav", {-1, 32767.0f / 32768, 0}},
                        Case{"pcm32.wav", {-1, 1, 0}}}) {
    std::string error;
    const auto fromFile = engine::AudioClip::LoadFile(dir / c.file, &error);
    ASSERT_TRUE(fromFile) << c.file << ": " << error;
    const auto fromBytes = engine::AudioClip::Decode("x", ReadAll(dir / c.file));
    ASSERT_TRUE(fromBytes) << c.file;
    // An exact comparison works for the float file too, because its NaN has become 0; a NaN left
    // in would not even equal itself.
    EXPECT_EQ(fromFile->buffer()->data, fromBytes->buffer()->data) << c.file;
    const auto& got = fromFile->buffer()->data;
    ASSERT_EQ(got.size(), c.expected.size()) << c.file;
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_FLOAT_EQ(got[i], c.expected[i]) << c.file << " [" << i << "]";
  }
}

// A file loaded twice while its first clip lives is decoded once (the sound pool and a source's
// own clip load the same sounds); a file written anew is decoded anew.
TEST(AudioClipTest, AFileLoadedAgainSharesItsSamplesUntilItChanges) {
  testsupport::TempFolder dir;
  WriteSine(dir / "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 480);
  const auto first = engine::AudioClip::LoadFile(dir / "a.wav");
  const auto second = engine::AudioClip::LoadFile(dir / "a.wav");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second) << "each load is a clip of its own";
  EXPECT_EQ(first->buffer(), second->buffer()) << "over one decoding";
  EXPECT_EQ(second->name(), "a");
  WriteSine(dir / "b.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 960);
  // first is still alive and holds the old samples of this very path, so the path alone can't
  // decide whether to share them. The new file has 960 frames instead of 480, which shows which
  // one was read.
  std::filesystem::rename(dir / "b.wav", dir / "a.wav");  // replaced as a saved file is
  const auto third = engine::AudioClip::LoadFile(dir / "a.wav");
  ASSERT_TRUE(third);
  EXPECT_NE(third->buffer(), first->buffer());
  EXPECT_EQ(third->samples(), 960);
  // Both the address and a copy of the contents are kept: a new buffer would change the first, a
  // write in place only the second.
  const auto* samples = third->buffer().get();
  std::vector<float> before(static_cast<size_t>(third->samples()));
  third->GetData(before, 0);
  const auto fourth = engine::AudioClip::LoadFile(dir / "a.wav");
  // fourth comes from the same unchanged file while third lives, so SetData has to give it samples
  // of its own before writing.
  ASSERT_TRUE(fourth->SetData(std::vector<float>(10, 0.5f), 0));
  EXPECT_EQ(third->buffer().get(), samples) << "writing one clip leaves the shared samples alone";
  std::vector<float> after(before.size());
  third->GetData(after, 0);
  EXPECT_EQ(before, after);
}

// A clip decoded on the decoder thread is the clip LoadFile gives, and shares its samples with a
// LoadFile of the same file asked for meanwhile; a file that is not a clip is refused at once.
TEST(AudioClipTest, AClipDecodedLaterIsTheSameClip) {
  testsupport::TempFolder dir;
  WriteSine(dir / "song.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000 * 4, 2);
  const auto later = engine::AudioClip::LoadFileLater(dir / "song.wav");
  ASSERT_TRUE(later);
  // Asked for before Get, when the decoder may still be busy with these four seconds of stereo;
  // both routes must end with one buffer whichever is first.
  const auto now = engine::AudioClip::LoadFile(dir / "song.wav");
  // Get waits for the decoding if needed, so ready() holds from here on.
  const auto clip = later->Get();
  ASSERT_TRUE(clip && now);
  EXPECT_TRUE(later->ready());
  EXPECT_EQ(clip->buffer(), now->buffer());
  EXPECT_EQ(clip->name(), "song");
  EXPECT_EQ(clip->samples(), 48000 * 4);
  std::ofstream(dir / "text.wav") << "not a sound at all";
  std::string error;
  // The refusal comes from the call itself as an empty result with the reason, not later through
  // Get.
  EXPECT_FALSE(engine::AudioClip::LoadFileLater(dir / "text.wav", &error));
  EXPECT_NE(error.find("not a readable audio file"), std::string::npos) << error;
  EXPECT_FALSE(engine::AudioClip::LoadFileLater(dir / "none.wav", &error));
}

// A file decoded ahead of its load: the load finds it ready at once, with the samples a LoadFile
// of it shares; one dropped before any load asked is decoded at its load. A file that is not a
// clip is decoded ahead of nothing, and its load still says why.
TEST(AudioClipTest, AClipDecodedAheadIsReadyForItsLoad) {
  testsupport::TempFolder dir;
  WriteSine(dir / "cut1.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2);
  WriteSine(dir / "cut2.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 24000, 2);
  std::ofstream(dir / "text.wav") << "not a sound at all";
  for (const char* name : {"cut1.wav", "cut2.wav", "text.wav"}) engine::AudioClip::DecodeAhead(dir / name);
  // Without this wait, ready() below would depend on how fast the decoder thread is.
  engine::AudioClip::WaitForDecoder();
  const auto later = engine::AudioClip::LoadFileLater(dir / "cut1.wav");
  ASSERT_TRUE(later);
  EXPECT_TRUE(later->ready()) << "decoded before it was asked for";
  const auto clip = later->Get();
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 48000);
  EXPECT_EQ(clip->name(), "cut1");
  // clip is still held here, so the plain load finds its samples and shares them.
  EXPECT_EQ(clip->buffer(), engine::AudioClip::LoadFile(dir / "cut1.wav")->buffer());
  // cut2 has been decoded but not asked for; after the drop its load has to work from the file
  // again.
  engine::AudioClip::DropDecodedAhead();
  const auto dropped = engine::AudioClip::LoadFileLater(dir / "cut2.wav");
  ASSERT_TRUE(dropped);
  ASSERT_TRUE(dropped->Get());
  EXPECT_EQ(dropped->Get()->samples(), 24000);
  std::string error;
  EXPECT_FALSE(engine::AudioClip::LoadFileLater(dir / "text.wav", &error));
  EXPECT_NE(error.find("not a readable audio file"), std::string::npos) << error;
  // Dropped while still queued, the decoding ahead is forgotten: the loads decode anew.
  for (int n = 3; n <= 8; ++n)
    WriteSine(dir / ("cut" + std::to_string(n) + ".wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4800 * n, 2);
  for (int n = 3; n <= 8; ++n) engine::AudioClip::DecodeAhead(dir / ("cut" + std::to_string(n) + ".wav"));
  // No wait before this drop, so decodings may be finished, running or still queued when it comes.
  // Each file has its own length, from 14400 frames for cut3 to 38400 for cut8, so a load given
  // another file's samples would show.
  engine::AudioClip::DropDecodedAhead();
  for (int n = 3; n <= 8; ++n) {
    const auto loaded = engine::AudioClip::LoadFileLater(dir / ("cut" + std::to_string(n) + ".wav"));
    ASSERT_TRUE(loaded);
    const auto got = loaded->Get();
    ASSERT_TRUE(got) << "cut " << n;
    EXPECT_EQ(got->samples(), 4800 * n);
  }
  // Lets the decoder thread finish with the files before the test and its folder end.
  engine::AudioClip::WaitForDecoder();
}

TEST(AudioClipTest, BadFilesLoadNothingAndSayWhy) {
  testsupport::TempFolder dir;
  WriteSine(dir / "whole.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000);
  WriteSine(dir / "other.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 100);
  const std::string whole = ReadAll(dir / "whole.wav");
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  std::string badHeader = whole;
  // Byte 22 is the low byte of the channel count in a WAV header; the file is mono, so clearing it
  // turns 1 into 0.
  badHeader[22] = 0;  // no channels
  // The whole file holds 48000 frames of 2 bytes. Cut in half, or after its 44 header bytes, it
  // still announces all 96000 bytes of data, and that mismatch is what "cut short" reports.
  const Case cases[] = {
      {"empty", "", "not a readable audio file"},
      {"text", "this is not a sound", "not a readable audio file"},
      {"truncated", whole.substr(0, whole.size() / 2), "cut short"},
      {"header only", whole.substr(0, 44), "cut short"},
      {"no channels", badHeader, "not a readable audio file"},
      {"another format", ReadAll(dir / "other.aiff"), "neither WAV nor Ogg"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(engine::AudioClip::Decode("x", c.bytes, &error), nullptr) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before the load. The AIFF case also goes in as bad.wav: the contents decide the format, not
    // the extension.
    std::ofstream(dir / "bad.wav", std::ios::binary) << c.bytes;
    // Otherwise the reason left by Decode could satisfy the check on LoadFile.
    error.clear();
    EXPECT_EQ(engine::AudioClip::LoadFile(dir / "bad.wav", &error), nullptr) << c.what << " in a file";
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << " in a file: " << error;
  }
}

TEST(AudioClipTest, ClipsByNameAreCachedAndAMissingOneIsLoggedOnce) {
  // Names are looked up under the asset roots, so the files go into the first of them and not into
  // a temporary folder.
  const auto root = engine::AppPaths::AssetRoots().front();
  std::filesystem::create_directories(root / "Sound");
  WriteSine(root / "Sound" / "Beep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 480);
  testsupport::LogCapture log;
  auto a = engine::AudioClips::Load("Sound/Beep");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name(), "Beep");
  EXPECT_EQ(engine::AudioClips::Load("Sound/Beep.wav")->samples(), 480);
  EXPECT_EQ(engine::AudioClips::Load("Sound/Beep"), a);
  EXPECT_FALSE(engine::AudioClips::Load("Sound/Missing"));
  EXPECT_FALSE(engine::AudioClips::Load("Sound/Missing"));
  // A song stays decoded only while it is held.
  WriteSine(root / "Sound" / "Song.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000 * 11);
  auto song = engine::AudioClips::Load("Sound/Song");
  // Kept for comparing addresses only; it must not be followed once song is reset.
  const auto* first = song.get();
  EXPECT_EQ(engine::AudioClips::Load("Sound/Song").get(), first);
  song.reset();
  // With the test's own reference gone, the 10 ms Beep still has to load, while the 11 s Song is
  // held by nobody and must be decoded from its file again.
  a.reset();
  EXPECT_NE(engine::AudioClips::Load("Sound/Beep"), nullptr);
  EXPECT_EQ(engine::AudioClips::Load("Sound/Beep")->samples(), 480) << "a short clip stays";
  EXPECT_TRUE(engine::AudioClips::Load("Sound/Song")) << "decoded again when asked again";
  size_t missing = 0;
  for (const auto& e : log.entries()) missing += e.text.find("Sound/Missing") != std::string::npos;
  EXPECT_EQ(missing, 1u);
  // Empties the cache so that these clips don't stay loaded for the tests that follow.
  engine::AudioClips::ClearCache();
}

TEST(AudioClipTest, ClipsMadeFromSamplesAreRewrittenWithoutDisturbingAPlayingStart) {
  auto clip = engine::AudioClip::Create("TempClip", 4, 1, 48000);
  // Holds the buffer as a playing voice would; SetData must put a new one in the clip instead of
  // writing into this one.
  const auto before = clip->buffer();
  const std::vector<float> in{0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
  // Five samples go into four places from place 1: 0.1, 0.2 and 0.3 fill places 1 to 3, 0.4 wraps
  // to place 0, and 0.5 lands on place 1 over the 0.1.
  ASSERT_TRUE(clip->SetData(in, 1));
  std::vector<float> out(4);
  clip->GetData(out, 0);
  EXPECT_EQ(out, (std::vector<float>{0.4f, 0.5f, 0.2f, 0.3f})) << "writes wrap like a looping clip";
  EXPECT_EQ(before->data, std::vector<float>(4, 0.0f)) << "the buffer a voice holds stays as it was";
}

TEST(AudioClipTest, RecordingTheMixWritesAWholeWavFile) {
  testsupport::TempFolder dir;
  engine::Audio::Start(false);
  ASSERT_TRUE(engine::Audio::StartRecording(dir / "out.wav"));
  auto clip = std::make_shared<engine::ClipSamples>();
  clip->data.assign(480, 0.5f);
  engine::Audio::Mixer().Start({.clip = clip, .startSample = 100});
  // Renders 1600 frames of the mix on request, which makes the length of the recording exact.
  engine::Audio::Pull(1600);
  EXPECT_FALSE(std::filesystem::exists(dir / "out.wav")) << "only the .part file while it is written";
  ASSERT_TRUE(engine::Audio::StopRecording());
  EXPECT_FALSE(std::filesystem::exists(dir / "out.wav.part"));
  auto written = engine::AudioClip::LoadFile(dir / "out.wav");
  ASSERT_TRUE(written);
  EXPECT_EQ(written->channels(), 2);
  EXPECT_EQ(written->samples(), 1600);
  std::vector<float> s(static_cast<size_t>(1600 * 2));
  written->GetData(s, 0);
  // The recording is stereo, so frame n starts at index 2 * n. The clip's 480 samples begin at
  // frame 100 and fill frames 100 to 579: frames 99 and 580 must be silent, and the + 1 looks at
  // the second channel of the last sounding frame.
  EXPECT_EQ(s[2 * 99], 0.0f);
  EXPECT_NEAR(s[2 * 100], 0.5f, 1e-4);
  EXPECT_NEAR(s[2 * 579 + 1], 0.5f, 1e-4);
  EXPECT_EQ(s[2 * 580], 0.0f);
  engine::Audio::Shutdown();
}

}  // namespace
