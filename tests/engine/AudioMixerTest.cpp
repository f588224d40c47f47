#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/AllocationCount.h"
#include "support/LogCapture.h"

namespace {

using engine::AudioMixer;
using engine::VoiceStart;
using engine::VoiceState;

std::shared_ptr<engine::ClipSamples> Constant(int64_t frames, float value, int channels = 1,
                                              int frequency = 48000) {
  auto c = std::make_shared<engine::ClipSamples>();
  c->channels = channels;
  c->frequency = frequency;
  c->data.assign(static_cast<size_t>(frames * channels), value);
  return c;
}

// Mixes `frames` in buffers of `block` and returns the left channel.
std::vector<float> Left(AudioMixer& m, int frames, int block = 512) {
  std::vector<float> out;
  std::vector<float> buffer(static_cast<size_t>(block) * 2);
  while (frames > 0) {
    const int n = std::min(frames, block);
    m.Mix(buffer.data(), n);
    for (int i = 0; i < n; ++i) out.push_back(buffer[2 * i]);
    frames -= n;
  }
  return out;
}

int FirstNonZero(const std::vector<float>& v) {
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] != 0.0f) return static_cast<int>(i);
  return -1;
}

TEST(AudioMixerTest, AScheduledStartLandsOnItsExactSampleInsideAnyBuffer) {
  for (int64_t at : {0, 1, 511, 512, 513, 1234, 4095}) {
    AudioMixer m;
    VoiceStart s{.clip = Constant(100, 0.5f), .startSample = at};
    const auto id = m.Start(s);
    EXPECT_EQ(m.State(id), at > 0 ? VoiceState::Scheduled : VoiceState::Playing);
    const auto out = Left(m, 5000, 512);
    EXPECT_EQ(FirstNonZero(out), at) << "scheduled at " << at;
    EXPECT_FLOAT_EQ(out[static_cast<size_t>(at)], 0.5f);
    EXPECT_EQ(out[static_cast<size_t>(at + 100)], 0.0f) << "plays exactly its 100 frames";
    m.Collect();
    EXPECT_EQ(m.State(id), VoiceState::None);
    EXPECT_EQ(m.busyVoices(), 0);
  }
}

// A clip whose every frame tells its index: value = index / 100000 + 0.001.
std::shared_ptr<engine::ClipSamples> Ramp(int frames, int frequency = 48000) {
  auto ramp = std::make_shared<engine::ClipSamples>();
  ramp->frequency = frequency;
  for (int i = 0; i < frames; ++i) ramp->data.push_back(static_cast<float>(i) / 100000.0f + 0.001f);
  return ramp;
}

// 200 frames late, a start that keeps its time begins as far into the clip as the clip has moved
// in 200 frames at its rate and pitch.
TEST(AudioMixerTest, ALateStartKeepsTimeOnlyWhenAsked) {
  struct Case {
    float pitch;
    int frequency;
    int framesIn;
  };
  for (const Case c : {Case{1, 48000, 200}, Case{2, 48000, 400}, Case{0.5f, 48000, 100}, Case{1, 24000, 100},
                       Case{1.5f, 24000, 150}}) {
    AudioMixer m;
    Left(m, 1000);
    m.Start(
        {.clip = Ramp(2000, c.frequency), .pitch = c.pitch, .startSample = 800, .keepTimeWhenLate = true});
    EXPECT_FLOAT_EQ(Left(m, 10)[0], static_cast<float>(c.framesIn) / 100000.0f + 0.001f)
        << "pitch " << c.pitch << " at " << c.frequency << " Hz";
  }
  AudioMixer plain;
  Left(plain, 1000);
  plain.Start({.clip = Ramp(2000), .pitch = 2, .startSample = 800});
  EXPECT_FLOAT_EQ(Left(plain, 10)[0], 0.001f) << "otherwise it begins at once from its start";
}

// A pause of everything can come while a scheduled voice waits for its first sample: held for
// a second, it resumes with the wait it had left, or, already late, as far in as it was late.
TEST(AudioMixerTest, AVoicePausedBeforeItsStartKeepsItsTimeWhileHeld) {
  struct Case {
    const char* what;
    int64_t startAhead;     // from the clock when started
    int framesBeforePause;  // mixed between the start and the pause
    float pitch;
    int onsetAfterResume;
    int framesIn;  // where in the clip it then begins
  };
  for (const Case c : {Case{"waiting", 4800, 1000, 1, 3800, 0}, Case{"late", -2400, 0, 1, 0, 2400},
                       Case{"late at pitch 2", -2400, 0, 2, 0, 4800}}) {
    AudioMixer m;
    Left(m, 4000);
    const auto id = m.Start({.clip = Ramp(10000),
                             .pitch = c.pitch,
                             .startSample = 4000 + c.startAhead,
                             .keepTimeWhenLate = true});
    EXPECT_EQ(FirstNonZero(Left(m, c.framesBeforePause)), -1) << c.what;
    m.Pause(id);
    EXPECT_EQ(FirstNonZero(Left(m, 48000, 500)), -1) << c.what << ": held";
    m.Resume(id);
    const auto out = Left(m, 6000, 480);
    ASSERT_EQ(FirstNonZero(out), c.onsetAfterResume) << c.what;
    EXPECT_FLOAT_EQ(out[static_cast<size_t>(c.onsetAfterResume)],
                    static_cast<float>(c.framesIn) / 100000.0f + 0.001f)
        << c.what;
  }
}

TEST(AudioMixerTest, PitchAndClipRateResampleTheClip) {
  struct Case {
    float pitch;
    int frequency;
    int expectedFrames;
  };
  for (const Case c : {Case{1, 48000, 480}, Case{2, 48000, 240}, Case{0.5f, 48000, 960}, Case{1, 24000, 960},
                       Case{1, 96000, 240}}) {
    AudioMixer m;
    m.Start({.clip = Constant(480, 0.25f, 1, c.frequency), .pitch = c.pitch});
    const auto out = Left(m, 3000);
    int n = 0;
    for (float v : out) n += v != 0.0f;
    EXPECT_NEAR(n, c.expectedFrames, 1) << "pitch " << c.pitch << " at " << c.frequency << " Hz";
  }
}

TEST(AudioMixerTest, StereoClipsKeepTheirSidesAndVoicesAdd) {
  AudioMixer m;
  auto stereo = std::make_shared<engine::ClipSamples>();
  stereo->channels = 2;
  stereo->data = {0.1f, -0.2f, 0.1f, -0.2f};
  m.Start({.clip = stereo});
  m.Start({.clip = Constant(2, 0.3f), .volume = 0.5f});
  float out[8];
  m.Mix(out, 4);
  EXPECT_FLOAT_EQ(out[0], 0.1f + 0.15f);
  EXPECT_FLOAT_EQ(out[1], -0.2f + 0.15f);
  EXPECT_FLOAT_EQ(out[4], 0.0f);
}

TEST(AudioMixerTest, LoopPauseResumeSeekAndStop) {
  AudioMixer m;
  const auto id = m.Start({.clip = Constant(100, 0.5f), .loop = true});
  Left(m, 250);
  EXPECT_EQ(m.State(id), VoiceState::Playing);
  EXPECT_DOUBLE_EQ(m.Position(id), 50.0) << "a looping voice wraps";
  m.Pause(id);
  EXPECT_EQ(m.State(id), VoiceState::Paused) << "answered before the mixer has seen it";
  const auto paused = Left(m, 100);
  EXPECT_EQ(FirstNonZero(paused), -1);
  EXPECT_DOUBLE_EQ(m.Position(id), 50.0);
  m.Resume(id);
  m.Seek(id, 10);
  EXPECT_DOUBLE_EQ(m.Position(id), 10.0);
  Left(m, 5);
  EXPECT_DOUBLE_EQ(m.Position(id), 15.0);
  m.Stop(id);
  EXPECT_EQ(m.State(id), VoiceState::None);
  EXPECT_EQ(FirstNonZero(Left(m, 10)), -1);
  m.Collect();
  EXPECT_EQ(m.busyVoices(), 0);
  m.Stop(id);  // a stale handle addresses nothing
  EXPECT_EQ(m.Start({.clip = Constant(0, 0)}), 0u) << "an empty clip is not started";
}

std::shared_ptr<engine::ClipSamples> Sine(int64_t frames, float amplitude, double hz) {
  auto c = std::make_shared<engine::ClipSamples>();
  for (int64_t i = 0; i < frames; ++i)
    c->data.push_back(amplitude *
                      static_cast<float>(std::sin(static_cast<double>(i) * hz * 6.283185307 / 48000)));
  return c;
}

// Sounds over loud music: the master bus never reaches full scale, holds a steady level through a
// sustained over (no pumping from cycle to cycle), and passes a quiet mix bit for bit, also once
// it has recovered from a loud passage.
TEST(AudioMixerTest, TheMasterLimiterKeepsLoudMixesUnderTheCeilingAndQuietOnesExact) {
  const auto music = Sine(48000 * 2, 0.5f, 220), sound = Sine(48000 / 5, 0.39f, 220);
  AudioMixer quiet;
  quiet.Start({.clip = music});
  quiet.Start({.clip = sound});
  const auto together = Left(quiet, 48000 / 5);
  for (size_t i = 0; i < together.size(); ++i)
    ASSERT_EQ(together[i], (0.0f + music->data[i]) + sound->data[i])
        << "a peak of 0.89 passes untouched, frame " << i;

  AudioMixer loud;
  loud.Start({.clip = music, .volume = 2.6f});  // a sustained over of 3.3 dB
  loud.Start({.clip = Constant(48000 * 3, 0.125f), .startSample = 48000});
  const auto out = Left(loud, 48000 * 3);
  float highest = 0;
  for (float v : out) highest = std::max(highest, std::abs(v));
  EXPECT_LT(highest, AudioMixer::kLimiterCeiling);
  EXPECT_GT(highest, AudioMixer::kLimiterKnee) << "limited, not squashed";
  // The peaks of the 220 Hz cycles after the first 50 ms keep one level.
  constexpr int kCycle = 48000 / 220 + 1;
  float lowestPeak = 1, highestPeak = 0;
  for (int start = 2400; start + kCycle < 48000; start += kCycle) {
    float peak = 0;
    for (int i = start; i < start + kCycle; ++i) peak = std::max(peak, std::abs(out[static_cast<size_t>(i)]));
    lowestPeak = std::min(lowestPeak, peak);
    highestPeak = std::max(highestPeak, peak);
  }
  EXPECT_GT(lowestPeak, highestPeak * 0.995f) << "the level stays steady";
  // The loud song ended after 2 s; 0.9 s later the quiet voice that goes on passes exactly.
  for (size_t i = 48000 * 2 + 43200; i < out.size(); ++i) ASSERT_EQ(out[i], 0.125f) << "frame " << i;
  EXPECT_LT(out[48000 * 2 + 10], 0.125f) << "just after the over the gain is still coming back";
}

TEST(AudioMixerTest, MixingAllocatesNothingWithEveryVoiceBusy) {
  AudioMixer m;
  auto clip = Constant(48000, 0.01f);
  for (int i = 0; i < AudioMixer::kMaxVoices; ++i)
    m.Start({.clip = clip, .pitch = 1.0f + 0.001f * static_cast<float>(i), .loop = i % 2 == 0});
  EXPECT_EQ(m.Start({.clip = clip}), 0u) << "no voice left";
  std::vector<float> buffer(1024);
  testsupport::AllocationCount allocations;
  for (int i = 0; i < 200; ++i) {
    m.Mix(buffer.data(), 480);
    if (i == 100) m.StopAll();
  }
  EXPECT_EQ(allocations.count(), 0);
}

// Headless without a recording nobody hears the mix, and the mixer only moves its voices on.
// Everything it tells must then be what mixing would have told: the same commands, sent at the
// same points to a mixer that mixes and to one that advances, give equal states, positions (to
// the bit), ends and clocks after every buffer.
TEST(AudioMixerTest, AdvancingWithoutSamplesTellsExactlyWhatMixingTells) {
  AudioMixer mixed, advanced;
  std::vector<engine::VoiceId> ids;
  auto both = [&](auto&& command) {
    const auto a = command(mixed);
    const auto b = command(advanced);
    EXPECT_EQ(a, b);
    return a;
  };
  auto start = [&](const VoiceStart& s) {
    ids.push_back(both([&](AudioMixer& m) { return m.Start(s); }));
    return ids.back();
  };
  auto each = [&](engine::VoiceId id, auto&& f) {
    both([&](AudioMixer& m) {
      f(m, id);
      return 0;
    });
  };
  const auto shortClip = Constant(700, 0.1f), song = Constant(48000, 0.05f, 2),
             slow = Constant(3000, 0.1f, 1, 44100);
  start({.clip = shortClip});                                           // ends inside a buffer
  start({.clip = shortClip, .startSample = 1234});                      // starts inside one
  start({.clip = song, .loop = true});                                  // loops forever
  start({.clip = shortClip, .loop = true, .loopCount = 2});             // three passes, then ends
  start({.clip = slow, .pitch = 1.37f, .loop = true, .loopCount = 5});  // resampled steps
  start({.clip = shortClip, .pitch = 0.5f});
  const auto late =
      start({.clip = song, .startSample = 0, .offsetFrames = 1.0 / 3, .keepTimeWhenLate = true});
  const auto held = start({.clip = song, .startSample = 5000, .paused = true});
  std::vector<float> buffer(2 * 1024);
  const int blocks[] = {800, 800, 1, 333, 1024, 800, 799, 800, 512, 800, 800, 800};
  for (int round = 0; round < 40; ++round) {
    const int n = blocks[round % std::size(blocks)];
    mixed.Mix(buffer.data(), n);
    advanced.Advance(n);
    ASSERT_EQ(mixed.mixedSamples(), advanced.mixedSamples());
    mixed.Collect();
    advanced.Collect();
    ASSERT_EQ(mixed.busyVoices(), advanced.busyVoices()) << "round " << round;
    for (size_t i = 0; i < ids.size(); ++i) {
      ASSERT_EQ(mixed.State(ids[i]), advanced.State(ids[i])) << "voice " << i << ", round " << round;
      ASSERT_EQ(mixed.Position(ids[i]), advanced.Position(ids[i])) << "voice " << i << ", round " << round;
    }
    if (round == 3) each(late, [](AudioMixer& m, engine::VoiceId id) { m.Seek(id, 100.5); });
    if (round == 5) each(held, [](AudioMixer& m, engine::VoiceId id) { m.Resume(id); });
    if (round == 7) each(late, [](AudioMixer& m, engine::VoiceId id) { m.SetPitch(id, 1.0f); });
    if (round == 9) each(ids[2], [](AudioMixer& m, engine::VoiceId id) { m.Pause(id); });
    if (round == 11) each(ids[2], [](AudioMixer& m, engine::VoiceId id) { m.Resume(id); });
    if (round == 13) each(ids[2], [](AudioMixer& m, engine::VoiceId id) { m.Seek(id, 47999); });
    if (round == 15) each(ids[4], [](AudioMixer& m, engine::VoiceId id) { m.SetLoop(id, false); });
    if (round == 17) {
      each(held, [](AudioMixer& m, engine::VoiceId id) { m.Stop(id); });
      start({.clip = shortClip, .startSample = mixed.mixedSamples() - 300, .keepTimeWhenLate = true});
      start({.clip = song, .startSample = mixed.mixedSamples() + 2000});
    }
  }
  EXPECT_EQ(mixed.State(ids[0]), VoiceState::None);
  EXPECT_EQ(mixed.State(ids[2]), VoiceState::Playing) << "the looping song still plays";
}

TEST(AudioMixerTest, HeadlessEngineMixesEightHundredFramesAStep) {
  engine::Engine e{engine::EngineOptions{.render = false}};
  EXPECT_FALSE(engine::Audio::Device().open);
  e.StepFrames(60);
  EXPECT_EQ(engine::Audio::dspSample(), 48000);
  e.StepFrames(3600);
  EXPECT_EQ(engine::Audio::dspSample(), 48000 * 61) << "no sample gained or lost over a minute";
  // Game time maps to the audio clock at a fixed distance, frame after frame.
  const int64_t a = engine::Audio::SampleForGameTime(engine::Time::time());
  e.Step();
  EXPECT_EQ(engine::Audio::SampleForGameTime(engine::Time::time()) - a, 800);
}

// Without a sound device (none there, or one that fails to open) the game runs silent: it says
// so once, and the mixer still keeps time on the main loop, so every call answers as it would.
TEST(AudioMixerTest, WithoutADeviceTheMixerRunsSilentOnTheMainLoopsClock) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testsupport::LogCapture log;
  engine::Audio::Start(true);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(engine::Audio::Device().open);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log.entries()[0].text.find("the game runs silent"), std::string::npos);
  auto& mixer = engine::Audio::Mixer();
  const auto id = mixer.Start({.clip = Constant(480, 0.1f)});
  engine::Audio::EndFrame(1.0 / 60.0);
  engine::Audio::BeginFrame(1.0 / 60.0);
  EXPECT_EQ(engine::Audio::dspSample(), 800);
  EXPECT_EQ(mixer.State(id), VoiceState::None) << "its 480 frames were played, silently";
  engine::Audio::Shutdown();
}

TEST(AudioMixerTest, AudioSourcePlaysPausesAndTellsItsTime) {
  engine::Engine e{engine::EngineOptions{.render = false}};
  auto* source = engine::GameObject::Create("s")->AddComponent<engine::AudioSource>();
  source->SetClip(std::make_shared<engine::AudioClip>("c", Constant(48000, 0.2f)));
  source->SetTime(0.25f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  e.StepFrames(30);  // 0.5 s
  EXPECT_NEAR(source->time(), 0.75f, 1e-4);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  e.StepFrames(30);
  source->Play();  // resumes, does not restart
  e.Step();
  EXPECT_NEAR(source->time(), 0.75f + 1.0f / 60.0f, 1e-4);
  e.StepFrames(20);
  EXPECT_FALSE(source->isPlaying()) << "the clip ended";
  source->PlayScheduled(engine::Audio::dspTime() + 1.0);
  EXPECT_TRUE(source->isPlaying());
  engine::GameObject::DestroyImmediate(source->gameObject());
  e.StepFrames(2);
  EXPECT_EQ(engine::Audio::Mixer().busyVoices(), 0) << "a destroyed source stops its voice";
}

}  // namespace
