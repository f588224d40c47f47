// The sound's costs.
//
// BM_MixerCallback mixes one 10 ms device buffer (480 frames at 48 kHz) with three music layers
// (stereo, looping) and 16 sounds playing (mono, at pitches that need resampling): "us/callback"
// is the wall time of one callback, "realtime_%" its share of the 10 ms it fills (the aim is
// under 2 %). BM_MixerCallback/1 is the same mix made loud enough that the master limiter works
// on every buffer.
// BM_StageStartToFirstSound opens the first stage headless on the sound-pool path, as the game
// does from the command line, and steps frames until the mixer produces its first audible sample
// and until the music's first cut sounds after the play button: "first_sound_ms" and
// "first_music_ms" are audio time from the stage's load and from the start of play, "wall_ms"
// the wall time the game needs to get to the first sound (set-up, loading and decoding).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/RunLauncher.h"
#include "audio/AudioTemplates.h"
#include "core/logging/Logger.h"
#include "core/registries/RegistryTemplates.h"
#include "core/save/SaveManager.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "gameplay/GameController.h"

namespace {

std::shared_ptr<engine::ClipSamples> Tone(int channels, double seconds, double hz) {
  auto clip = std::make_shared<engine::ClipSamples>();
  clip->channels = channels;
  const auto frames = static_cast<size_t>(seconds * 48000);
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      clip->data.push_back(0.05f * static_cast<float>(std::sin(i * hz * 6.2831853 / 48000)));
  return clip;
}

void BM_MixerCallback(benchmark::State& state) {
  engine::AudioMixer mixer;
  const auto song = Tone(2, 2.71, 220);
  const auto sound = Tone(1, 0.5, 880);
  const float songVolume = state.range(0) ? 30.0f : 1.0f;  // 30: peaks of 1.5
  for (int i = 0; i < 3; ++i) mixer.Start({.clip = song, .volume = i == 0 ? songVolume : 0.0f, .loop = true});
  for (int i = 0; i < 16; ++i)
    mixer.Start({.clip = sound, .volume = 0.5f, .pitch = 1.0f + 0.03f * static_cast<float>(i), .loop = true});
  constexpr int kFrames = 480;
  float out[kFrames * 2];
  double seconds = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    mixer.Mix(out, kFrames);
    benchmark::DoNotOptimize(out);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  const double perCallback = seconds / static_cast<double>(state.iterations());
  state.counters["us/callback"] = perCallback * 1e6;
  state.counters["realtime_%"] = perCallback / 0.010 * 100.0;
}
BENCHMARK(BM_MixerCallback)->Arg(0)->Arg(1);

void BM_StageStartToFirstSound(benchmark::State& state) {
  engine::EngineLog::SetEchoToStderr(false);
  core::Logger::enabledLog = core::Logger::enabledWarning = core::Logger::enabledError = false;
  const auto folder =
      std::filesystem::temp_directory_path() / ("brelloq-bench-sound-" + std::to_string(::getpid()));
  double firstSound = 0, firstMusic = 0, wall = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::AppPaths::SetDataFolder(folder);
    engine::Settings::Reload();
    auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{.render = false});
    core::RegistryTemplates::Register();
    audio::AudioTemplates::Register();
    app::RunLauncher::RegisterScenes({});
    app::CommandLine cl;
    cl.stage = std::pair{0, 0};
    std::string error;
    auto table = app::RunLauncher::HandOffFor(cl, error);
    if (!table) {
      state.SkipWithError(error.c_str());
      return;
    }
    int64_t soundAt = -1, musicAt = -1, playAt = -1;
    engine::Audio::SetMixTap([&](const float* stereo, int frames) {
      const int64_t base = engine::Audio::dspSample() - frames;
      for (int i = 0; i < frames && (soundAt < 0 || (playAt >= 0 && musicAt < 0)); ++i) {
        if (stereo[2 * i] == 0.0f) continue;
        if (soundAt < 0) soundAt = base + i;
        if (playAt >= 0 && base + i >= playAt && musicAt < 0) musicAt = base + i;
      }
    });
    const int64_t loadAt = engine::Audio::dspSample();
    const auto begin = std::chrono::steady_clock::now();
    core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, std::move(*table), false);
    for (int i = 0; i < 600 && soundAt < 0; ++i) engine->Step();
    wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    // With the sounds silenced, the first sample after the start of play is the music's.
    for (int i = 0; i < 120; ++i) engine->Step();
    if (auto* save = core::SaveManager::Instance()) save->SoundVolume(0);
    if (auto* game = gameplay::GameController::Instance()) {
      playAt = engine::Audio::SampleForGameTime(engine::Time::time()) -
               static_cast<int64_t>(engine::Audio::kScheduleLead * 48000);
      game->StartGame();
    }
    for (int i = 0; i < 120 && musicAt < 0; ++i) engine->Step();
    engine::Audio::SetMixTap(nullptr);
    firstSound += static_cast<double>(soundAt - loadAt) / 48.0;
    firstMusic += musicAt >= 0 ? static_cast<double>(musicAt - playAt) / 48.0 : -1;
    engine.reset();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["first_sound_ms"] = firstSound / n;
  state.counters["first_music_ms"] = firstMusic / n;
  state.counters["wall_ms"] = wall / n;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StageStartToFirstSound)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
