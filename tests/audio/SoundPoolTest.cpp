/*
 * Drives the sound pool at two levels: SoundwellPlayer, which finds sounds and streams by clip
 * name, and Soundwell, which works with numbers for sounds, streams and pools. A pool must be made
 * before a load, and a sound loaded before a play; loads hand out ids in order and a play gives a
 * stream id. What was heard is checked through active stream counts, voice states or the samples
 * gathered in mixed, which is cleared just before the part to be measured.
 */
#include <fstream>

#include "AudioTestSupport.h"
#include "platform/standin/Soundwell.h"
#include "support/LogCapture.h"

namespace {

using audio::NativeAudioType;
using audio::SoundwellPlayer;
using platform::Soundwell;
constexpr auto kSound = NativeAudioType::Sound;
// The same pool as kSound, by the number Soundwell takes: an Initialize on kSound shows up as this
// pool's stream count.
constexpr int32_t kSoundPool = 1;

class SoundPoolTest : public audiotest::AudioTest {
 protected:
  // Each file is 4800 frames, a tenth of a second, of the constant 0.25. No sample is zero, so
  // counting non-zero output samples gives the frames played.
  void SetUp() override {
    for (const char* name : {"a", "b", "c"})
      audiotest::WriteWav(assets_ / "Sound" / (std::string(name) + ".wav"), std::vector<float>(4800, 0.25f));
  }
};

TEST_F(SoundPoolTest, IdsFollowTheLoadOrderAndAFailedLoadRegistersNothing) {
  testsupport::LogCapture log;
  SoundwellPlayer::Load("early", "Sound/a.wav", kSound);
  EXPECT_FALSE(SoundwellPlayer::IsLoaded("early", kSound)) << "no pool yet: nothing registered";
  EXPECT_TRUE(log.Contains("Soundwell: Use makePool() before load()!"));

  SoundwellPlayer::Initialize(3, kSound);
  SoundwellPlayer::Load("A", "Sound/a.wav", kSound);
  // The second failure must not be logged again, and neither may take an id: A has 1, B gets 2.
  SoundwellPlayer::Load("missing", "Sound/none.wav", kSound);
  SoundwellPlayer::Load("missing", "Sound/none.wav", kSound);
  SoundwellPlayer::Play("never loaded", 1, 1, 0, 1, kSound);
  SoundwellPlayer::Load("B", "Sound/b.wav", kSound);
  SoundwellPlayer::Load("early", "Sound\\c.wav", kSound);  // a failed early load does not block it
  EXPECT_EQ(SoundwellPlayer::GetSoundIdByClipName("A", kSound), 1);
  EXPECT_EQ(SoundwellPlayer::GetSoundIdByClipName("B", kSound), 2) << "a failed load takes no id";
  EXPECT_EQ(SoundwellPlayer::GetSoundIdByClipName("early", kSound), 3) << "backslashes read as slashes";
  EXPECT_FALSE(SoundwellPlayer::IsLoaded("missing", kSound));
  EXPECT_FALSE(SoundwellPlayer::IsLoaded("never loaded", kSound)) << "a play invents no id";
  EXPECT_EQ(Soundwell::activeStreams(kSoundPool), 0) << "and plays nothing";
  size_t reports = 0;
  for (const auto& e : log.entries()) reports += e.text.find("Sound/none") != std::string::npos;
  EXPECT_EQ(reports, 1u) << "a missing file is reported once";

  SoundwellPlayer::Load("A", "Sound/b.wav", kSound);
  EXPECT_EQ(Soundwell::loadedCount(kSoundPool), 3) << "a name loads once";
  SoundwellPlayer::Load("A2", "Sound/a.wav", kSound);
  EXPECT_EQ(SoundwellPlayer::GetSoundIdByClipName("A2", kSound), 4) << "a second name loads the file again";
}

TEST_F(SoundPoolTest, StreamsPauseResumeStopAndRatesAreClamped) {
  SoundwellPlayer::Initialize(3, kSound);
  SoundwellPlayer::Load("A", "Sound/a.wav", kSound);
  SoundwellPlayer::SetVolume("A", 0.5f, kSound);  // never played: nothing to act on
  SoundwellPlayer::Play("A", 0.8f, 1, 0, 1, kSound);
  const int32_t first = SoundwellPlayer::GetStreamIdByClipName("A", kSound);
  // The name now stands for this stream only; the first plays on and is reached by the id saved
  // above.
  SoundwellPlayer::Play("A", 0.8f, 1, 0, 3, kSound);
  const int32_t second = SoundwellPlayer::GetStreamIdByClipName("A", kSound);
  EXPECT_GT(second, first);
  SoundwellPlayer::Stop("A", kSound);  // only the latest stream
  Step();
  auto& mixer = engine::Audio::Mixer();
  EXPECT_EQ(mixer.State(Soundwell::VoiceOf(first, kSoundPool)), engine::VoiceState::Playing);
  EXPECT_EQ(Soundwell::activeStreams(kSoundPool), 1);

  // A rate of 3 plays at 2, 0.1 at 0.5: the 4800 frames last 2400 and 9600 frames.
  for (float rate : {3.0f, 0.1f}) {
    // Initialize keeps a pool that exists, so the old one goes first, with its streams. The step
    // before the clear takes away what they still sounded, which would otherwise be counted.
    SoundwellPlayer::UnLoadAll(kSound);
    SoundwellPlayer::Initialize(3, kSound);
    SoundwellPlayer::Load("A", "Sound/a.wav", kSound);
    Step();
    mixed.clear();
    SoundwellPlayer::Play("A", 1, 1, 0, rate, kSound);
    Step(20);
    size_t n = 0;
    for (float v : mixed) n += v != 0.0f;
    EXPECT_NEAR(static_cast<double>(n), rate > 1 ? 2400 : 9600, 2) << "rate " << rate;
  }

  // Looped, so that silence below can come only from a pause and not from the sound's end.
  SoundwellPlayer::Play("A", 1, 1, -1, 1, kSound);
  SoundwellPlayer::Pause("A", kSound);
  // The pause gets a step before the clear, so only samples made while paused are checked. After a
  // resume just the last sample is looked at.
  Step();
  mixed.clear();
  Step(2);
  EXPECT_EQ(std::count(mixed.begin(), mixed.end(), 0.0f), static_cast<long>(mixed.size())) << "paused";
  SoundwellPlayer::Resume("A", kSound);
  Step(2);
  EXPECT_NE(mixed.back(), 0.0f);
  SoundwellPlayer::PauseAll(kSound);
  Step();
  mixed.clear();
  Step();
  EXPECT_EQ(mixed.back(), 0.0f);
  SoundwellPlayer::ResumeAll(kSound);
  Step(2);
  EXPECT_NE(mixed.back(), 0.0f);
}

TEST_F(SoundPoolTest, APoolPlaysAtMostItsStreamCountAndMakesRoomByPriority) {
  Soundwell::makePool(2, kSoundPool);
  const int32_t a = Soundwell::load("Sound/a.wav", kSoundPool);
  // All three loop at priority 1, so none ends by itself and age decides: the third play pushes
  // out s1.
  const int32_t s1 = Soundwell::play(a, 1, -1, 1, -1, 1, kSoundPool);
  const int32_t s2 = Soundwell::play(a, 1, -1, 1, -1, 1, kSoundPool);
  const int32_t s3 = Soundwell::play(a, 1, -1, 1, -1, 1, kSoundPool);
  EXPECT_EQ(Soundwell::activeStreams(kSoundPool), 2);
  EXPECT_EQ(Soundwell::VoiceOf(s1, kSoundPool), 0u) << "the oldest made room";
  EXPECT_NE(Soundwell::VoiceOf(s3, kSoundPool), 0u);
  // With both streams at 5, a play of priority 1 finds nothing it may displace and gets 0; a pool
  // that was never made gives -1 instead.
  Soundwell::setPriority(s2, 5, kSoundPool);
  Soundwell::setPriority(s3, 5, kSoundPool);
  EXPECT_EQ(Soundwell::play(a, 1, -1, 1, 0, 1, kSoundPool), 0) << "lower than every stream: refused";
  EXPECT_EQ(Soundwell::play(99, 1, -1, 1, 0, 1, kSoundPool), 0) << "an unknown sound id";
  EXPECT_EQ(Soundwell::play(a, 1, -1, 1, 0, 1, 2), -1) << "no voice pool";
  // A stream that ends before a scheduled start does not count against it.
  Soundwell::makePool(1, kSoundPool);
  const int32_t b = Soundwell::load("Sound/b.wav", kSoundPool);
  const int64_t now = engine::Audio::dspSample();
  const int32_t first = Soundwell::play(b, 1, -1, 1, 0, 1, kSoundPool, now + 100);
  // The first runs from now + 100 to now + 4900, just where this one starts, so the two never
  // overlap and one stream is enough.
  const int32_t next = Soundwell::play(b, 1, -1, 1, 0, 1, kSoundPool, now + 100 + 4800);
  EXPECT_NE(Soundwell::VoiceOf(first, kSoundPool), 0u);
  EXPECT_NE(Soundwell::VoiceOf(next, kSoundPool), 0u);
}

// As on a device, a load returns before its samples are decoded; the first play waits for them,
// so it plays the whole sound. A file whose head is sound but whose data proves damaged keeps
// its id, plays nothing and is named once.
TEST_F(SoundPoolTest, SoundsAreDecodedAfterTheirLoadAndAPlayWaitsForThem) {
  audiotest::WriteWav(assets_ / "Sound" / "long.wav", std::vector<float>(48000 * 3, 0.25f));
  {
    SF_INFO info{.samplerate = 48000, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* f = sf_open((assets_ / "Sound" / "broken.ogg").c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    std::vector<float> noise(48000 * 2);
    for (size_t i = 0; i < noise.size(); ++i)
      noise[i] = static_cast<float>((i * 7919) % 200) / 400.0f - 0.25f;
    sf_writef_float(f, noise.data(), static_cast<sf_count_t>(noise.size()));
    // Closing writes out the rest of the file, so it comes before the damage. Opening with both in
    // and out keeps the contents; out alone would empty them.
    sf_close(f);
    std::fstream broken(assets_ / "Sound" / "broken.ogg", std::ios::in | std::ios::out | std::ios::binary);
    broken.seekg(0, std::ios::end);
    const auto size = static_cast<std::streamoff>(broken.tellg());
    // Only the middle third is damaged, one byte in 97, so the head still reads well and the load
    // succeeds.
    for (std::streamoff at = size / 3; at < size * 2 / 3; at += 97) {
      broken.seekp(at);
      broken.put('\x5a');
    }
  }
  testsupport::LogCapture log;
  Soundwell::makePool(4, kSoundPool);
  const int32_t song = Soundwell::load("Sound/long.wav", kSoundPool);
  const int32_t broken = Soundwell::load("Sound/broken.ogg", kSoundPool);
  EXPECT_EQ(song, 1);
  EXPECT_EQ(broken, 2) << "its head reads well: it takes its id";
  const int32_t stream = Soundwell::play(song, 1, -1, 1, 0, 1, kSoundPool);
  ASSERT_GT(stream, 0);
  // The sound has 144000 frames: after 143900 the stream is still active, and 200 more take it
  // past its end.
  engine::Audio::Pull(48000 * 3 - 100);
  EXPECT_EQ(Soundwell::activeStreams(kSoundPool), 1) << "the whole three seconds";
  engine::Audio::Pull(200);
  EXPECT_EQ(Soundwell::activeStreams(kSoundPool), 0);
  EXPECT_EQ(Soundwell::play(broken, 1, -1, 1, 0, 1, kSoundPool), 0) << "nothing to play";
  EXPECT_EQ(Soundwell::play(broken, 1, -1, 1, 0, 1, kSoundPool), 0);
  size_t reports = 0;
  for (const auto& e : log.entries()) reports += e.text.find("Sound/broken.ogg") != std::string::npos;
  EXPECT_EQ(reports, 1u);
  EXPECT_EQ(Soundwell::load("Sound/a.wav", kSoundPool), 3);
}

TEST_F(SoundPoolTest, UnloadingAndRemakingPools) {
  SoundwellPlayer::Initialize(3, kSound);
  SoundwellPlayer::Initialize(5, kSound);
  EXPECT_EQ(Soundwell::maxStreams(kSoundPool), 3) << "a second Initialize keeps the first pool";
  SoundwellPlayer::Load("A", "Sound/a.wav", kSound);
  SoundwellPlayer::Load("B", "Sound/b.wav", kSound);
  SoundwellPlayer::Unload("A", kSound);  // loaded, never played
  EXPECT_FALSE(SoundwellPlayer::IsLoaded("A", kSound));
  EXPECT_EQ(Soundwell::loadedCount(kSoundPool), 1);
  SoundwellPlayer::UnLoadAll(kSound);
  EXPECT_FALSE(Soundwell::HasPool(kSoundPool));
  EXPECT_TRUE(SoundwellPlayer::initializedAudioList().empty());
  SoundwellPlayer::Initialize(5, kSound);
  EXPECT_EQ(Soundwell::maxStreams(kSoundPool), 5) << "after UnLoadAll a fresh pool";

  // The live table of names and ids, filled by hand to leave gaps. The lowest free id from 1 up is
  // taken: with 1, 2 and 4 in use that is 3, with 2 and 3 in use it is 1.
  auto& ids = *SoundwellPlayer::GetIDs(kSound);
  ids = {{"x", 1}, {"y", 2}, {"z", 4}};
  EXPECT_EQ(SoundwellPlayer::CreateSoundIdByClipName("new", kSound), 3);
  ids = {{"x", 2}, {"y", 3}};
  EXPECT_EQ(SoundwellPlayer::CreateSoundIdByClipName("new", kSound), 1);
  EXPECT_EQ(SoundwellPlayer::GetIDs(NativeAudioType::Master), nullptr);
}

}  // namespace
