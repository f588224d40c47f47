// Headless without a recording the mixer does not work its samples out (nobody hears them). A
// run must not notice: the same run, once mixed (a tap listens) and once silent, tells the same
// audio clock, voices, sound-pool streams and source times and flags on every frame, on both of
// the sound's paths (the sound pool and the engine's mixer).
#include <sstream>

#include "../gameplay/RunFixture.h"
#include "audio/AudioEvents.h"
#include "audio/AudioTemplates.h"
#include "audio/NativeMusicSource.h"
#include "audio/NativeSoundSource.h"
#include "audio/SoundwellPlayer.h"
#include "engine/ObjectRegistry.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "platform/PlatformChecker.h"
#include "platform/standin/Soundwell.h"

namespace {

// What the run's sound tells on one frame, as text.
std::string Observe() {
  std::ostringstream o;
  o.precision(17);
  o << engine::Audio::dspSample() << " voices " << engine::Audio::Mixer().busyVoices() << " streams";
  for (int32_t type = 0; type < 3; ++type) o << " " << platform::Soundwell::activeStreams(type);
  for (auto* s : engine::ObjectRegistry::Get().FindAll<engine::AudioSource>(true))
    o << " | " << s->isPlaying() << s->isPaused() << " " << s->time();
  if (auto* director = engine::SceneManager::FindObjectOfType<audio::AudioEvents>(true);
      director && director->player)
    for (const auto& music : director->player->musicSourceList)
      o << " | music " << music->IsPlaying() << " " << music->GetPosition();
  return o.str();
}

std::vector<std::string> PlayAndObserve(const char* platformType, bool heard) {
  platform::PlatformChecker::Reset();
  audio::SoundwellPlayer::Reset();
  audio::AudioTemplates::Register();
  engine::Random::InitState(11);
  runtest::RunHarness run({.autoplay = true});
  engine::Settings::SetString("PlatformType", platformType);
  platform::PlatformChecker::Reset();
  int64_t mixedFrames = 0;
  if (heard) engine::Audio::SetMixTap([&](const float*, int frames) { mixedFrames += frames; });
  run.AddLevel("course", {"S####$####c####$####s#t####^####$####E"});
  std::vector<std::string> seen;
  core::HandOffTable t;
  t[gameplay::GameController::StageDataKey] = gameplay::StageData("course");
  EXPECT_TRUE(run.Load(t));
  run.Play();
  for (int frame = 0; frame < 2400 && seen.size() < 3000; ++frame) {
    run.Step();
    seen.push_back(Observe());
    const auto state = run.game().state;
    if (state == gameplay::GameState::FinishedSuccess || state == gameplay::GameState::FinishedFailed) {
      run.Step(120);  // the end's sounds play out
      seen.push_back(Observe());
      break;
    }
  }
  engine::Audio::SetMixTap(nullptr);
  EXPECT_EQ(heard, mixedFrames > 0);
  audio::SoundwellPlayer::Reset();
  return seen;
}

TEST(SilentMixTest, ASilentRunTellsOnEveryFrameWhatAMixedRunTells) {
  for (const char* platformType : {"ANDROID", "EDITOR"}) {
    const auto mixed = PlayAndObserve(platformType, true);
    const auto silent = PlayAndObserve(platformType, false);
    ASSERT_GT(mixed.size(), 300u) << platformType << ": the run was played";
    ASSERT_EQ(mixed.size(), silent.size()) << platformType;
    for (size_t i = 0; i < mixed.size(); ++i)
      ASSERT_EQ(mixed[i], silent[i]) << platformType << ", frame " << i;
    EXPECT_NE(mixed.back().find("streams"), std::string::npos);
  }
}

}  // namespace
