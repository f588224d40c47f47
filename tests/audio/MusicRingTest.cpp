#include <map>

#include "AudioTestSupport.h"
#include "gameplay/BeatController.h"

namespace {

using audio::MusicType;
using audio::NativeMusicSource;

class MusicRingTest : public audiotest::AudioTest {
 protected:
  MusicRingTest() {
    clock = engine::GameObject::Create("BeatController")->AddComponent<gameplay::BeatController>();
    MakeManager();
    manager->Initialize(4, audio::NativeAudioType::Music);
  }
  NativeMusicSource* Start(MusicType type, int32_t wait = 0, bool mute = false) {
    manager->Load(type, true, true);
    manager->Play(type, wait, mute, true);
    return manager->musicSourceList.back().get();
  }
  gameplay::BeatController* clock = nullptr;
};

TEST_F(MusicRingTest, TheRingStartsOnBeatOneAdvancesEveryEightBeatsAndWraps) {
  AddTrack(MusicType::Ingame001, 3, 177);
  AddTrack(MusicType::Ingame002, 1, 177);
  auto* three = Start(MusicType::Ingame001);
  auto* one = Start(MusicType::Ingame002);
  EXPECT_EQ(three->actualMusicCut->id, "Ingame001_01.wav");
  EXPECT_TRUE(three->IsStopped()) << "a ring waits for the clock";
  std::map<int32_t, std::pair<int32_t, int32_t>> cutAtBeat;
  for (int32_t beat = 0; beat <= 41; ++beat) {
    three->Beat(beat, 0);
    one->Beat(beat, 0);
    cutAtBeat[beat] = {three->actualMusicCut->beat, one->actualMusicCut->beat};
  }
  // Beats 1, 9, 17 start cuts 1, 2, 3; beat 25 expects cut 4, beyond the ring: cut 1 again.
  const std::pair<int32_t, int32_t> expected[] = {{1, 1}, {2, 1}, {3, 1}, {1, 1}, {2, 1}, {3, 1}};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(cutAtBeat[1 + 8 * k], expected[k]) << "beat " << 1 + 8 * k;
  EXPECT_EQ(cutAtBeat[8], cutAtBeat[1]) << "nothing between boundaries";
  EXPECT_FALSE(three->IsStopped());

  // 2.71186448 s a cut: 1 s into cut 2 the position is 3.71186448 s.
  EXPECT_FLOAT_EQ(three->GetMusicCutDuration(), 2.71186448f);
  AddTrack(MusicType::Ingame003, 10, 177);
  auto* ten = Start(MusicType::Ingame003);
  EXPECT_NEAR(ten->GetDuration(), 27.1186448f, 1e-4);
  ten->Beat(1, 0);
  ten->Beat(9, 0);
  Step(60);
  EXPECT_NEAR(ten->GetPosition(), 2.71186448f + 1.0f, 1e-4);
}

TEST_F(MusicRingTest, ABoundaryTheClockSkippedIsCaughtUpAtTheNext) {
  AddTrack(MusicType::Ingame001, 4, 177);
  auto* source = Start(MusicType::Ingame001);
  source->Beat(1, 0);
  source->Beat(17, 0);  // beat 9 fell in one long frame
  EXPECT_EQ(source->actualMusicCut->beat, 3) << "beat 17 starts the cut that belongs to it";
  source->Beat(25, 0);
  EXPECT_EQ(source->actualMusicCut->beat, 4);
  source->Pause();
  source->Beat(33, 0);
  EXPECT_EQ(source->actualMusicCut->beat, 4) << "no boundary while paused";
}

// Only the cut after the current one is loaded ahead; the cut a catch-up lands on is further on
// and must be loaded when it starts, or the song falls silent until the next boundary.
TEST_F(MusicRingTest, TheCutACatchUpLandsOnIsLoadedWhenItStarts) {
  AddTrack(MusicType::Ingame001, 4, 177);
  manager->Load(MusicType::Ingame001, true, false);
  manager->Play(MusicType::Ingame001, 0, false, true);
  auto* source = manager->musicSourceList.back().get();
  source->Beat(1, 0);
  Step(10);
  EXPECT_TRUE(NativeMusicSource::IsLoaded("Ingame001_02.wav", true)) << "the next cut is loaded ahead";
  EXPECT_FALSE(NativeMusicSource::IsLoaded("Ingame001_03.wav", true));
  source->Beat(17, 0);  // beat 9 fell in one long frame
  ASSERT_EQ(source->actualMusicCut->beat, 3);
  EXPECT_TRUE(NativeMusicSource::IsLoaded("Ingame001_03.wav", true));
}

// A fade asked for near the end of a track, whose target beat lies past the end, waits for that
// beat of the next pass. A track of 2 cuts lasts 16 beats (5.4237 s); asked at 4.9619 s (beat
// 14.64, rounded 15) with 2 beats to go, the fade aims at beat 17, past the end: beat 2 of the
// next pass, reached 1.5 beats (0.508 s) after the ring wraps.
TEST_F(MusicRingTest, AFadeWhoseTargetLiesPastTheEndWaitsForItsBeatInTheNextPass) {
  AddTrack(MusicType::Ingame001, 2, 177);
  clock->Initialize(gameplay::BeatTimeline(177));
  auto* source = Start(MusicType::Ingame001);
  source->Beat(1, 0);
  source->Beat(9, 0);
  Step(135);
  ASSERT_NEAR(source->GetPosition(), 2.71186f + 2.25f, 1e-3);
  ASSERT_FLOAT_EQ(source->level(), 1.0f);
  source->Fade(false, 0.3f, 2);
  Step(60);
  EXPECT_FLOAT_EQ(source->level(), 1.0f) << "the end of this pass is not the next pass";
  source->Beat(17, 0);  // the ring wraps to its first cut
  ASSERT_EQ(source->actualMusicCut->beat, 1);
  Step(24);  // 0.4 s into the next pass: beat 1.18
  EXPECT_FLOAT_EQ(source->level(), 1.0f);
  Step(40);  // 1.07 s: the fade began by 0.6 s and took 0.3 s
  EXPECT_FLOAT_EQ(source->level(), 0.0f);
}

TEST_F(MusicRingTest, EarlyStartModeDecidesOneBeatAheadAndStartsAnEighthOfASecondEarly) {
  AddTrack(MusicType::Ingame001, 2, 177);
  audio::NativeSourceManager::deviceModel = [] { return std::string("HUAWEI GRA-UL00"); };
  clock->Initialize(gameplay::BeatTimeline(177));
  auto* source = Start(MusicType::Ingame001);
  EXPECT_NEAR(source->scheduledTime, 0.21398306f, 1e-6);
  Step();
  clock->Play();
  mixed.clear();
  const int64_t beat0 = clock->playStartSample;
  const int64_t dspAtStart = engine::Audio::dspSample();
  Step(60 * 4);
  const auto onsets = Onsets();
  ASSERT_GE(onsets.size(), 2u);
  // Beat 1 lies 60 x 48000 / 177 = 16271.19 samples after beat 0; 0.125 s is 6000 samples.
  EXPECT_EQ(onsets[0] + dspAtStart, beat0 + 16271 - 6000) << "0.125 s before beat 1";
  EXPECT_EQ(onsets[1] - onsets[0], 130169) << "the first cut's length: 8 x 16271.19 = 130169.49 samples";
}

// Over ten minutes each cut's first sample lies on its beat's sample, at every tempo the game
// plays: the cuts join into the song with no sample lost or doubled.
TEST_F(MusicRingTest, TenMinutesOfCutsLandOnTheirBeatsWithoutASampleOfDrift) {
  for (float bpm : {177.0f, 100.0f, 140.0f}) {
    SCOPED_TRACE(bpm);
    const MusicType type = bpm == 177   ? MusicType::Ingame001
                           : bpm == 100 ? MusicType::Tutorial100
                                        : MusicType::Tutorial140;
    AddTrack(type, 16, bpm);
    // A clock of its own: the earlier tempo's ring stays a listener of the earlier clock.
    clock = engine::GameObject::Create("BeatController")->AddComponent<gameplay::BeatController>();
    clock->Initialize(gameplay::BeatTimeline(bpm));
    auto* source = Start(type);
    std::vector<std::pair<int64_t, float>> markers;
    engine::Audio::SetMixTap([&](const float* stereo, int frames) {
      const int64_t base = engine::Audio::dspSample() - frames;
      for (int i = 0; i < frames; ++i)
        if (stereo[2 * i] != 0.0f) markers.emplace_back(base + i, stereo[2 * i]);
    });
    Step();
    clock->Play();
    const int64_t beat0 = clock->playStartSample;
    Step(60 * 600);
    engine::Audio::SetMixTap(nullptr);
    const int64_t cuts = (static_cast<int64_t>(600 * bpm / 60) - 1) / 8;
    ASSERT_GE(static_cast<int64_t>(markers.size()), cuts);
    // The song begins on beat 1, one beat (60 x 48000 / bpm samples, rounded) after beat 0, and
    // cut k 8k beats into it, rounded once, never added up: just where its file was cut from the
    // song. Some of them worked out by hand (177: 16271.19 a beat; 140: 20571.43; 100: 28800):
    const std::map<int64_t, int64_t> byHand =
        bpm == 177   ? std::map<int64_t, int64_t>{{0, 16271}, {1, 146440}, {9, 1187796}, {100, 13033220}}
        : bpm == 100 ? std::map<int64_t, int64_t>{{0, 28800}, {1, 259200}, {9, 2102400}, {100, 23068800}}
                     : std::map<int64_t, int64_t>{{0, 20571}, {1, 185142}, {9, 1501714}, {100, 16477714}};
    for (const auto& [k, sample] : byHand)
      ASSERT_EQ(markers.at(static_cast<size_t>(k)).first, beat0 + sample) << "cut start " << k;
    const int64_t songStart = beat0 + std::llround(60.0 * 48000.0 / bpm);
    for (int64_t k = 0; k < static_cast<int64_t>(markers.size()); ++k) {
      const double intoSong = static_cast<double>(8 * k) * 60.0 * 48000.0 / bpm;
      ASSERT_EQ(markers[static_cast<size_t>(k)].first, songStart + std::llround(intoSong))
          << "cut start " << k;
      ASSERT_NEAR(markers[static_cast<size_t>(k)].second, static_cast<float>(k % 16 + 1) / 100.0f, 1e-3)
          << "the ring's order at cut start " << k;
    }
    source->StopAudio();
    clock->Stop();
  }
}

}  // namespace
