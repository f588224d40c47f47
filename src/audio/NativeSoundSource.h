#pragma once
// A sound effect (NativeSoundSource, keyed by SoundType) or a recorded voice (NativeVoiceSource,
// keyed by VoiceType), played through the sound pool under its type's name when `nativeSound`
// asks for it on an Android platform, else by the engine audio source. The static operations
// forward to the sound-pool registry on the source's channel.
#include <optional>
#include <string>

#include "audio/NativeAudioSource.h"

namespace audio {

class NativeSoundSource : public NativeAudioSource {
 public:
  NativeSoundSource(const std::optional<AudioSourcePrefab>& audioSourcePrefab, engine::Component* script,
                    engine::GameObject* parent, std::optional<SoundType> type);

  SoundType type = SoundType::None;
  bool nativeSound = false;
  NativeAudioType nativeAudioType = NativeAudioType::Sound;

  // The identifier towards the sound pool: the type's name.
  virtual std::string Id() const { return Name(type); }
  bool IsPoolPath() const { return IsAndroidAudio(nativeSound); }

  using NativeAudioSource::Play;
  void Release() override;
  // Also back on engine audio and at the game's sound volume, as a new source starts.
  void Renew() override;
  float GetPosition() const override;
  void SetVolume(float volume) override;
  // A paused source resumes, once; otherwise a new start.
  void Play() override;
  void Pause() override;
  void Resume() override;
  void StopAudio() override;
  void Fade(bool fadeIn, float fadeTime, int32_t exchangeRate) {
    NativeAudioSource::Fade(fadeIn, fadeTime, exchangeRate, NativeAudioType::Sound);
  }

  static void Initialize(int32_t soundNumber, NativeAudioType audioType);
  static void Load(const std::string& id, const std::string& directory, NativeAudioType audioType);
  static void Load(const std::string& id, const std::string& path, const std::string& file,
                   NativeAudioType audioType);
  static bool IsLoaded(const std::string& id, NativeAudioType audioType);
  static void Unload(const std::string& id, NativeAudioType audioType);
  // Always on the Sound channel, whatever audioType says.
  static void Unload(SoundType type, NativeAudioType audioType);
  static void UnloadAll(NativeAudioType audioType);

 protected:
  // Starts a sound or a voice at its channel's game volume (the sound volume), not the music's.
  void StartAtSoundVolume();
};

class NativeVoiceSource : public NativeSoundSource {
 public:
  NativeVoiceSource(const std::optional<AudioSourcePrefab>& audioSourcePrefab, engine::Component* script,
                    engine::GameObject* parent, VoiceType type);

  VoiceType type = VoiceType::BallKilled;  // beside the inherited SoundType, which stays None

  std::string Id() const override { return Name(type); }

  static void Initialize(int32_t soundNumber);
  static void Load(const std::string& id, const std::string& directory);
  static void Load(const std::string& id, const std::string& path, const std::string& file);
  static bool IsLoaded(const std::string& id);
  static void Unload(VoiceType type);
  static void UnloadAll();
};

}  // namespace audio
