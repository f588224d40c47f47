#pragma once
// The audio engine facade of a scene: everything that wants music, a sound effect or a recorded
// voice goes through it. It owns the sound-pool channels and the sources of each kind, lets at
// most one sound or voice start per frame (and none at the end of a frame in which a music cut
// started), drops a sound started again within 0.12 s, applies the saved volumes and their
// changes, mutes everything while an advert plays and pauses the music while the app is in the
// background.
//
// The back end of every request: the sound pool when the platform is ANDROID or ANDROID_TV and
// the caller's flag asks for it (musicCuts for music, nativeSound for sounds and voices), the
// engine's audio otherwise. A sound or voice starts on a finished source when there is one (a
// sound on one of another sound too, given its template), so a scene has as many sources as ever
// sounded at once. Main thread; the sources' timed tasks run on this component.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/NativeMusicSource.h"
#include "audio/NativeSoundSource.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace audio {

class NativeSourceManager : public engine::Component {
 public:
  struct SoundObject {
    std::optional<SoundType> type;  // empty for a voice
    bool nativeSound = false;
    float pitch = 4;  // 4 or more: keep the template's pitch
  };

  float musicFadeTime = 1;
  int32_t exchangeRate = 1;
  bool playingSoundInThisFrame = false;
  std::vector<std::unique_ptr<NativeMusicSource>> musicSourceList;
  std::vector<std::unique_ptr<NativeSoundSource>> soundSourceList;
  std::vector<std::unique_ptr<NativeVoiceSource>> voiceSourceList;
  std::map<VoiceType, std::shared_ptr<engine::AudioClip>> voiceAudioDictionary;
  static inline std::vector<NativeAudioType> initializedSystemList;
  bool appWentBackground = false;
  // The device's model string (the early-start mode is for one phone model). Desktop: empty.
  static inline std::function<std::string()> deviceModel;

  NativeSourceManager();
  ~NativeSourceManager() override;

  // The manager set at creation; while none is set, the first found in the scene.
  static NativeSourceManager* Instance();

  // ---- channels ----
  void Initialize(int32_t voiceNumber, NativeAudioType audioType);
  void UnloadAll(NativeAudioType audioType);
  void Release();

  // ---- music ----
  // Loads the first cut of each track (all of them with loadAllCuts), and has the others decoded
  // ahead (DecodeCutsAhead).
  void Load(const std::vector<MusicType>& musicTypes, bool musicCuts);
  void Load(MusicType musicType, bool musicCuts, bool loadAllCuts);
  // On the desktop, the pool's decoder reads the tracks' cuts from `firstCut` on ahead of their
  // loads, a cut of every track before the next cut of any (sound-pool path only).
  void DecodeCutsAhead(const std::vector<MusicType>& musicTypes, bool musicCuts, int32_t firstCut);
  void Play(MusicType type, int32_t waitForEndOfFrame, bool isMute, bool musicCuts);
  NativeMusicSource* GetFreeZORAudioSource(MusicType type, bool musicCuts);
  void Mute(MusicType type, bool mute, bool isDirectMute);
  void FadeIn(MusicType type);
  void Pause(MusicType type);
  void Resume(MusicType type);
  void Stop(MusicType type);
  void StopAllMusic();
  void PausedMusic();
  void ResumeMusic();
  void PauseAllMusic();
  void ResumeAllMusic();
  bool IsPlayingMusic() const;
  bool IsPausedMusic() const;
  bool IsPlaying(MusicType type) const;

  // ---- sounds ----
  void Load(const std::vector<SoundType>& soundTypes, bool nativeSound);
  // Also reads the sound's clip for the source that will start it, so that a first start in a
  // run reads nothing.
  void Load(SoundType type, bool nativeSound);
  // On the desktop, the pool's decoder reads the sounds ahead of their loads (sound-pool path).
  void DecodeAhead(const std::vector<SoundType>& soundTypes, bool nativeSound);
  bool IsPlaying(SoundType type) const;
  void Play(std::optional<SoundType> type, bool nativeSound, float pitch);
  void Stop(SoundType type);

  // ---- voices ----
  bool IsLoaded(VoiceType type, bool nativeSound) const;
  void Load(VoiceType type, bool nativeSound);
  engine::Task LoadWWW(VoiceType type);
  void Unload(VoiceType type);
  bool IsPlaying(VoiceType type) const;
  void Play(std::optional<VoiceType> type, bool nativeSound, float pitch);
  void Stop(VoiceType type);

  // ---- volumes ----
  void OnChangeVolume(NativeAudioType type);
  void MuteAllSoundAndMusic(bool mute);
  void OnPlayMusicCut();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { Release(); }
  void OnApplicationFocus(bool focus) override { WentBackground(!focus); }
  void OnApplicationPause(bool pause) override { WentBackground(pause); }

 private:
  engine::Task GatedStart(SoundObject request, std::optional<VoiceType> voice);
  engine::Task HoldStartsForAFrame();
  engine::Task ResumeAllAfterFrames();
  void StartSound(const SoundObject& request);
  void StartVoice(VoiceType type, const SoundObject& request);
  NativeSoundSource* GetFreeZORAudioSource(SoundType type);
  NativeVoiceSource* GetFreeZORAudioSource(VoiceType type);
  template <class List, class Test>
  auto* TakeFinished(List& list, Test test);
  void WentBackground(bool background);
  void LoadCuts(MusicType musicType, bool musicCuts, bool loadAllCuts);
  // The packaged file of a sound, none without an entry.
  static std::optional<std::string> SoundFile(SoundType type);
  static std::string VoiceFolder();

  engine::Subscription volumeChanged_, cutPlayed_;
  std::vector<std::shared_ptr<engine::AudioClip>> loadedClips_;  // held: a long one stays read too
};

}  // namespace audio
