// A three-layer song on the sound pool, heard beat by beat in real runs: the layer of the ball's
// lane sounds from the run's first beat, also when the run starts, or is revived from a
// checkpoint, outside the easy lane, and a lane change during the first cut fades into a layer
// that sounds. Each layer's cut files are replaced by a constant level of its own, so the mix
// tells on every beat which layer is heard; every other sound is at volume 0.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "../gameplay/RunFixture.h"
#include "AudioTestSupport.h"
#include "audio/AudioEvents.h"
#include "audio/AudioTemplates.h"
#include "audio/MusicBeatPlacement.h"
#include "audio/NativeMusicSource.h"
#include "audio/SoundwellPlayer.h"
#include "core/registries/Database.h"
#include "core/save/SaveManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "gameplay/IBeatListener.h"
#include "gameplay/LevelController.h"
#include "platform/PlatformChecker.h"
#include "platform/standin/Soundwell.h"

namespace {

using audio::MusicType;
using core::Position;

constexpr MusicType kLayers[] = {MusicType::Ingame051, MusicType::Ingame061, MusicType::Ingame041};
constexpr float kLevels[] = {0.1f, 0.2f, 0.3f};
constexpr int kSilent = -1;
constexpr float kMarker = 0.8f;  // the first sample of every cut
constexpr int kBeats = 20;       // beats 1 to 20 are heard: the first cut, the second and half the third

// Rows top first: a course whose row at `height` runs from the start to the end.
std::vector<std::string> Row(int32_t height, char first = 'S') {
  std::vector<std::string> rows(static_cast<size_t>(height) + 1, std::string(40, '.'));
  rows[0] = first + std::string(38, '#') + "E";
  return rows;
}

// A cut of one layer: its level throughout, but for a marker on its first sample.
std::vector<float> Cut(int64_t frames, float level) {
  std::vector<float> cut(static_cast<size_t>(frames), level);
  cut[0] = kMarker;
  return cut;
}

class LaneMusicTest : public ::testing::Test {
 protected:
  LaneMusicTest() {
    platform::PlatformChecker::Reset();
    audio::SoundwellPlayer::Reset();
    audio::AudioTemplates::Register();
    engine::AudioClips::ClearCache();
  }
  ~LaneMusicTest() override {
    engine::Audio::SetMixTap(nullptr);
    audio::SoundwellPlayer::Reset();
    engine::AudioClips::ClearCache();
  }

  // The harness, its cut files ahead of the packaged ones and a save whose character is a zodiac
  // ball (whose runs play the three layers) unless `zodiac` is false, sounds silenced. The first
  // scene only writes the save.
  void Prepare(runtest::RunHarness& run, bool zodiac = true) {
    auto roots = engine::AppPaths::AssetRoots();
    roots.insert(roots.begin(), cuts_.path());
    engine::AppPaths::SetAssetRoots(roots);
    engine::Resources::ClearCache();
    for (int layer = 0; layer < 3; ++layer) {
      const std::string name = audio::Name(kLayers[layer]);
      for (int k = 0; k < 16; ++k) {
        const auto span = audio::MusicBeatPlacement::BeatSpan(8 * (k + 1), 177) -
                          audio::MusicBeatPlacement::BeatSpan(8 * k, 177);
        audiotest::WriteWav(
            cuts_.path() / "Music" / name /
                audio::NativeMusicSource::CutId(name + "_", k + 1, audio::Audio::Extension::wav),
            Cut(span, kLevels[layer]));
      }
    }
    run.AddLevel("first", Row(0));
    ASSERT_TRUE(run.LoadStage("first"));
    auto* save = core::SaveManager::Instance();
    const auto* db = core::Database::Instance();
    ASSERT_TRUE(save && db);
    for (int32_t id = 0; zodiac && id < core::kCharacterIdCount; ++id)
      if (db->GetBallPrefab(static_cast<core::CharacterId>(id)).zodiac) {
        save->SetUsedCharacter(static_cast<core::CharacterId>(id));
        break;
      }
    save->MasterVolume(1);
    save->MusicVolume(1);
    save->SoundVolume(0);
    save->Save();
    if (zodiac) ASSERT_EQ(save->GetSelectedMusic(), kLayers[0]);
  }

  static audio::AudioEvents* Director() {
    return engine::SceneManager::FindObjectOfType<audio::AudioEvents>(true);
  }

  // Starts the run; `during(beat)` is called once as each beat is reached. Gives, for beats 1 to
  // kBeats, the layer heard (kSilent for none) and the median levels.
  std::vector<int> Listen(runtest::RunHarness& run, const std::function<void(int32_t)>& during = {}) {
    std::vector<float> left;
    const int64_t first = engine::Audio::dspSample();
    engine::Audio::SetMixTap([&](const float* stereo, int frames) {
      for (int i = 0; i < frames; ++i) left.push_back(stereo[2 * i]);
    });
    run.Play();
    auto& clock = run.clock();
    const float length = clock.Timeline().GetBeatLength();
    int32_t reached = -1;
    for (int frame = 0; frame < 60 * 12 && clock.currentTime < (kBeats + 1.5f) * length; ++frame) {
      run.Step();
      const auto state = run.game().state;
      if (state == gameplay::GameState::FinishedSuccess || state == gameplay::GameState::FinishedFailed)
        break;
      const int32_t beat = static_cast<int32_t>(std::floor(clock.currentTime / length));
      for (; reached < beat; ++reached)
        if (during) during(reached + 1);
    }
    engine::Audio::SetMixTap(nullptr);
    std::vector<int> heard;
    std::ostringstream levels;
    for (int32_t beat = 1; beat <= kBeats; ++beat) {
      auto at = [&](int32_t b) {
        return engine::Audio::SampleForGameTime(clock.playStartTime + b * static_cast<double>(length)) -
               first;
      };
      const int64_t begin = std::clamp<int64_t>(at(beat), 0, static_cast<int64_t>(left.size()));
      const int64_t end = std::clamp<int64_t>(at(beat + 1), begin, static_cast<int64_t>(left.size()));
      std::vector<float> window(left.begin() + begin, left.begin() + end);
      for (float& v : window) v = std::abs(v);
      float median = 0;
      if (!window.empty()) {
        std::nth_element(window.begin(), window.begin() + window.size() / 2, window.end());
        median = window[window.size() / 2];
      }
      levels << " " << median;
      int layer = kSilent;
      for (int l = 0; l < 3; ++l)
        if (std::abs(median - kLevels[l]) < 0.02f) layer = l;
      heard.push_back(layer);
    }
    lastLevels = levels.str();
    return heard;
  }

  testsupport::TempFolder cuts_;
  std::string lastLevels;
};

// The ball's row at the start decides the audible layer; it sounds from beat 1 on, also when the
// song was chosen in the run's music selection rather than by the character.
TEST_F(LaneMusicTest, ARunStartedInAnyLaneHearsItsLayerFromTheFirstBeat) {
  struct Case {
    int32_t height;
    int layer;
    bool chosen;
  };
  for (auto [height, layer, chosen] :
       {Case{0, 0, false}, Case{8, 1, false}, Case{16, 2, false}, Case{24, 2, false}, Case{8, 1, true}}) {
    runtest::RunHarness run;
    Prepare(run, !chosen);
    run.AddLevel("course", Row(height));
    ASSERT_TRUE(run.LoadStage("course"));
    ASSERT_EQ(run.ball().currentPosition.height, height);
    if (chosen) {
      ASSERT_TRUE(run.game().BeginMusicSelect());
      run.game().SelectMusic(kLayers[0]);
      run.Step(60);  // the selection closes
    }
    const auto heard = Listen(run);
    EXPECT_EQ(heard, std::vector<int>(kBeats, layer))
        << "row " << height << (chosen ? ", chosen" : "") << ", levels" << lastLevels;
    audio::SoundwellPlayer::Reset();
  }
}

// A revival from a checkpoint in the medium lane: a new scene whose ring starts again at the
// first cut, now of the medium layer, which the first run never played.
TEST_F(LaneMusicTest, ARunRevivedAtACheckpointOutsideTheEasyLaneHearsItsLayerFromTheFirstBeat) {
  runtest::RunHarness run;
  Prepare(run);
  std::vector<std::string> rows = Row(8, '.');
  rows[0][4] = 'c';
  rows.back() = "S" + std::string(39, '#');
  run.AddLevel("revived", rows);
  ASSERT_TRUE(run.LoadStage("revived"));
  // Four beats in the easy lane, a checkpoint reached in the medium lane, and the ball dies.
  const auto firstRun = Listen(run, [&](int32_t beat) {
    if (beat != 4) return;
    run.game().SaveCheckpoint(run.game().levelController->levelData()->GetTile(Position(4, 8)));
    run.game().KillBall();
  });
  EXPECT_EQ(firstRun[0], 0) << "levels" << lastLevels;

  run.game().RestartGame(true);
  for (int i = 0; i < 10 && !core::SceneLoader::IsLoadWaiting(); ++i) run.engine().Step();
  ASSERT_TRUE(core::SceneLoader::ActivateLevel());
  run.engine().Step();
  for (int i = 0; i < 30 && run.game().state != gameplay::GameState::BallAppeared; ++i) run.engine().Step();
  ASSERT_EQ(run.game().state, gameplay::GameState::BallAppeared);
  ASSERT_TRUE(run.game().IsRestarted());
  ASSERT_EQ(run.ball().currentPosition, Position(4, 8));
  const auto heard = Listen(run);
  EXPECT_EQ(heard, std::vector<int>(kBeats, 1)) << "levels" << lastLevels;
  auto* director = Director();
  ASSERT_TRUE(director && director->player);
  const auto& sources = director->player->musicSourceList;
  const auto medium = std::find_if(sources.begin(), sources.end(),
                                   [](const auto& s) { return s->type == kLayers[1] && !s->IsStopped(); });
  ASSERT_NE(medium, sources.end());
  EXPECT_EQ((*medium)->actualMusicCut->beat, 3) << "beat 17 began the third cut: the ring began at the first";
}

// A lane change in the first cut of a run in the easy lane: the medium layer fades in and sounds.
TEST_F(LaneMusicTest, ALaneChangeInTheFirstCutFadesIntoALayerThatSounds) {
  runtest::RunHarness run;
  Prepare(run);
  run.AddLevel("course", Row(0));
  ASSERT_TRUE(run.LoadStage("course"));
  const auto heard = Listen(run, [&](int32_t beat) {
    if (beat == 3) Director()->OnLaneChange(core::LaneType::Medium);
  });
  ASSERT_EQ(heard.size(), static_cast<size_t>(kBeats));
  EXPECT_EQ(std::vector<int>(heard.begin(), heard.begin() + 3), std::vector<int>(3, 0))
      << "levels" << lastLevels;
  EXPECT_EQ(std::vector<int>(heard.begin() + 5, heard.end()), std::vector<int>(kBeats - 5, 1))
      << "from two beats after the change; levels" << lastLevels;
}

// A climb on beat 0, before the run's first cut has begun: the easy layer, waiting for that cut,
// is faded out as a playing layer would be, and the medium layer alone is heard (both at once
// would sound as the hard layer's level).
TEST_F(LaneMusicTest, ALaneChangeBeforeTheFirstCutLeavesOnlyTheNewLayer) {
  runtest::RunHarness run;
  Prepare(run);
  run.AddLevel("course", Row(0));
  ASSERT_TRUE(run.LoadStage("course"));
  bool changed = false;
  const auto heard = Listen(run, [&](int32_t beat) {
    if (beat != 0) return;
    auto* director = Director();
    ASSERT_TRUE(director && director->player);
    for (const auto& s : director->player->musicSourceList) ASSERT_TRUE(s->IsStopped()) << "no cut has begun";
    director->OnLaneChange(core::LaneType::Medium);
    changed = true;
  });
  ASSERT_TRUE(changed);
  ASSERT_EQ(heard.size(), static_cast<size_t>(kBeats));
  for (size_t b = 0; b < heard.size(); ++b)
    EXPECT_NE(heard[b], 2) << "beat " << b + 1 << ", levels" << lastLevels;
  EXPECT_EQ(std::vector<int>(heard.begin() + 3, heard.end()), std::vector<int>(kBeats - 3, 1))
      << "levels" << lastLevels;
}

// The beat the ball moves on is the beat heard. Each beat the clock reports is placed where the
// frame that reports it sounds (a sound started in that frame begins on the mixer's sample of
// the moment) less how far the clock has run past the beat; it lies within a millisecond of that
// beat in the music as the cuts place it, beat k of a cut 60 x 48000 / 177 = 16271.19 samples
// times k after the cut's first sample.
TEST_F(LaneMusicTest, EveryBeatTheRunReportsIsTheBeatHeardInTheMusic) {
  runtest::RunHarness run;
  Prepare(run);
  run.AddLevel("course", Row(0));
  ASSERT_TRUE(run.LoadStage("course"));
  struct Reporter : gameplay::IBeatListener {
    explicit Reporter(gameplay::BeatController& c) : clock(c) {}
    void Play(float) override {}
    void Stop() override {}
    void EnteringBeat(int32_t, float) override {}
    void LeavingBeat(int32_t, float) override {}
    void Beat(int32_t beat, float beatTime) override {
      const double past = static_cast<double>(clock.currentTime) - beatTime;
      reported.emplace_back(beat, static_cast<double>(engine::Audio::dspSample()) - past * 48000.0);
    }
    gameplay::BeatController& clock;
    std::vector<std::pair<int32_t, double>> reported;
  } reporter(run.clock());
  run.clock().AddBeatListener(&reporter);
  std::vector<int64_t> markers;
  engine::Audio::SetMixTap([&](const float* stereo, int frames) {
    const int64_t base = engine::Audio::dspSample() - frames;
    for (int i = 0; i < frames; ++i)
      if (stereo[2 * i] > kMarker / 2) markers.push_back(base + i);
  });
  run.Play();
  for (int frame = 0; frame < 60 * 12 && reporter.reported.size() < 26; ++frame) run.Step();
  engine::Audio::SetMixTap(nullptr);
  ASSERT_GE(reporter.reported.size(), 26u);
  ASSERT_GE(markers.size(), 3u);
  for (const auto& [beat, sample] : reporter.reported) {
    if (beat < 1) continue;
    const auto cut = static_cast<size_t>((beat - 1) / 8);
    if (cut >= markers.size()) break;
    const double heard = static_cast<double>(markers[cut]) + ((beat - 1) % 8) * (60.0 * 48000.0 / 177.0);
    EXPECT_NEAR(sample, heard, 48.0) << "beat " << beat << " is reported " << (sample - heard) / 48.0
                                     << " ms from where it is heard";
  }
}

// The rings load each further cut as their song plays; the pool's decoder has read every cut of
// the run's three layers by then, from the set-up on, so none waits to be read at its load.
TEST_F(LaneMusicTest, EveryCutTheRingsLoadIsDecodedBeforeItIsLoaded) {
  runtest::RunHarness run;
  Prepare(run);
  run.AddLevel("course", Row(0));
  ASSERT_TRUE(run.LoadStage("course"));
  engine::AudioClip::WaitForDecoder();
  Listen(run);
  const auto* ids = audio::SoundwellPlayer::GetIDs(audio::NativeAudioType::Music);
  ASSERT_TRUE(ids);
  int later = 0;
  for (const auto layer : kLayers)
    for (int n = 2; n <= 3; ++n) {
      const std::string name = audio::Name(layer);
      const auto it = ids->find(audio::NativeMusicSource::CutId(name + "_", n, audio::Audio::Extension::wav));
      ASSERT_NE(it, ids->end()) << name << " cut " << n << " was loaded";
      EXPECT_TRUE(platform::Soundwell::readyAtLoad(it->second, 0)) << name << " cut " << n;
      ++later;
    }
  EXPECT_EQ(later, 6);
}

}  // namespace
