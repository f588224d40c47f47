#pragma once
// A scene of the sound without a run: a stepped engine, a private asset root for clips the test
// writes, its own data folder and settings, audio tables the test fills, and a source manager.
// Everything the mixer produces is kept (left channel) so a test can find where sounds landed.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "audio/AudioDatabase.h"
#include "audio/MusicBeatPlacement.h"
#include "audio/NativeAudioSource.h"
#include "audio/NativeSourceManager.h"
#include "audio/SoundwellPlayer.h"
#include "core/registries/RegistryTemplates.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "platform/PlatformChecker.h"
#include "support/TempFolder.h"

namespace audiotest {

inline void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int channels = 1,
                     int rate = 48000) {
  std::filesystem::create_directories(path.parent_path());
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
  sf_writef_float(f, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
  sf_close(f);
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : savedData_(engine::AppPaths::DataFolder()), savedRoots_(engine::AppPaths::AssetRoots()) {
    engine::AppPaths::SetDataFolder(data_.path());
    engine::Settings::Reload();
    auto roots = savedRoots_;
    roots.insert(roots.begin(), assets_.path());
    engine::AppPaths::SetAssetRoots(roots);
    engine::Resources::ClearCache();
    engine::AudioClips::ClearCache();
    SetPlatform("ANDROID");
    audio::SoundwellPlayer::Reset();
    audio::NativeAudioSource::directMute = false;
    audio::NativeSourceManager::deviceModel = nullptr;
    engine::Audio::SetMixTap([this](const float* stereo, int frames) {
      for (int i = 0; i < frames; ++i) mixed.push_back(stereo[2 * i]);
    });
    db = engine::GameObject::Create("AudioDatabase")->AddComponent<audio::AudioDatabase>();
  }
  ~AudioTest() override {
    engine::Audio::SetMixTap(nullptr);
    engine::SceneManager::Shutdown();
    audio::SoundwellPlayer::Reset();
    engine::AudioClips::ClearCache();
    engine::AppPaths::SetAssetRoots(savedRoots_);
    engine::Resources::ClearCache();
    engine::AppPaths::SetDataFolder(savedData_);
    engine::Settings::Reload();
    platform::PlatformChecker::Reset();
  }

  static void SetPlatform(const char* name) {
    engine::Settings::SetString("PlatformType", name);
    platform::PlatformChecker::Reset();
  }

  // A save facade with these volumes (before the manager, which follows its volume event).
  core::SaveManager* MakeSave(float master = 1, float music = 1, float sound = 1) {
    auto* holder = engine::GameObject::Create("Save");
    auto* store = holder->AddComponent<core::SaveDatabase>();
    save = holder->AddComponent<core::SaveManager>();
    save->Init(store, nullptr);
    save->MasterVolume(master);
    save->MusicVolume(music);
    save->SoundVolume(sound);
    return save;
  }
  audio::NativeSourceManager* MakeManager() {
    manager = engine::GameObject::Create("Player")->AddComponent<audio::NativeSourceManager>();
    return manager;
  }

  // A sound entry and its file: `frames` frames of a constant level.
  void AddSound(audio::SoundType type, int frames, float templateVolume = 1, bool loop = false,
                float level = 0.5f, float templatePitch = 1) {
    const std::string name = audio::Name(type);
    audio::AudioSourcePrefab prefab{"Sound/" + name, name, templateVolume, loop, templatePitch};
    db->soundEntrties.push_back({type, audio::Audio::Extension::wav, prefab});
    WriteWav(assets_ / "Sound" / (name + ".wav"), std::vector<float>(static_cast<size_t>(frames), level));
  }

  // A track's entry and its cut files, cut k holding exactly its eight beats at the tempo, with
  // one marker sample (cut number / 100) at its start and silence after.
  void AddTrack(audio::MusicType type, int cuts, float bpm, float templateVolume = 1) {
    const std::string name = audio::Name(type);
    audio::AudioTables::MusicEntry entry;
    entry.type = type;
    entry.androidMusicCutsPrefix = name + "_";
    entry.androidMusicCutsNumber = cuts;
    entry.sourcePrefab = audio::AudioSourcePrefab{"Music/" + name, "", templateVolume, true, 1};
    db->musicEntrties.push_back(entry);
    std::vector<float> song;
    for (int k = 0; k < cuts; ++k) {
      const auto begin = audio::MusicBeatPlacement::BeatSpan(8 * k, bpm);
      const auto end = audio::MusicBeatPlacement::BeatSpan(8 * (k + 1), bpm);
      std::vector<float> cut(static_cast<size_t>(end - begin), 0.0f);
      cut[0] = static_cast<float>(k + 1) / 100.0f;
      WriteWav(assets_ / "Music" / name /
                   audio::NativeMusicSource::CutId(name + "_", k + 1, audio::Audio::Extension::wav),
               cut);
      song.insert(song.end(), cut.begin(), cut.end());
    }
    WriteWav(assets_ / "Music" / (name + ".wav"), song);
  }

  void Step(int frames = 1) { engine_.StepFrames(frames); }

  // Where nonzero samples begin in the kept output (the first of each run).
  std::vector<int64_t> Onsets() const {
    std::vector<int64_t> out;
    for (size_t i = 0; i < mixed.size(); ++i)
      if (mixed[i] != 0.0f && (i == 0 || mixed[i - 1] == 0.0f)) out.push_back(static_cast<int64_t>(i));
    return out;
  }

  std::filesystem::path savedData_;
  std::vector<std::filesystem::path> savedRoots_;
  testsupport::TempFolder assets_, data_;
  engine::Engine engine_{engine::EngineOptions{.render = false}};
  std::vector<float> mixed;
  audio::AudioDatabase* db = nullptr;
  core::SaveManager* save = nullptr;
  audio::NativeSourceManager* manager = nullptr;
};

}  // namespace audiotest
