#pragma once
// One music track. On the engine path it plays its template's clip, scheduled on the audio
// clock. On the sound-pool path the track is a ring of eight-beat cut files, and the source
// starts the next cut on every eighth beat of the run's beat clock: the music follows the clock,
// never the reverse, and a cut boundary the clock skipped is caught up at the next one. Each cut
// is placed on its beat's exact sample (MusicBeatPlacement), so the cuts join into the song.
// Also a beat listener of the scene's clock. Main thread; its tasks run on the source manager.
#include <memory>
#include <string>
#include <vector>

#include "audio/NativeAudioSource.h"

namespace audio {

// One node of the ring.
struct MusicCuts {
  std::string id;    // the cut file's identifier, also its sound-pool name
  int32_t beat = 1;  // the cut's number in the track, 1 for the first
  MusicCuts* nextMusicCuts = nullptr;
};

class NativeMusicSource : public NativeAudioSource {
 public:
  // One beat of a cut: one beat at 177 beats per minute, for every track.
  static constexpr float kCutBeat = 0.33898306f;

  static inline int32_t beatPackValue = 8;
  static inline int32_t soundNumber = 0;
  static engine::Event<>& onPlayMusicCutEvent();
  static engine::Event<>& onPauseAllEvent();
  static engine::Event<>& onResumeAllEvent();

  NativeMusicSource(const std::optional<AudioSourcePrefab>& audioSourcePrefab, engine::Component* script,
                    engine::GameObject* parent, MusicType type, bool musicCuts);
  ~NativeMusicSource() override;

  int32_t waitForEndOfFrame = 0;
  float scheduledTime = 0;
  int32_t cutNumber = 2;
  MusicType type = MusicType::Menu001;
  MusicCuts* actualMusicCut = nullptr;
  bool musicCuts = true;
  bool firstPlay = true;

  bool IsPoolPath() const { return IsAndroidAudio(musicCuts); }
  // Builds the ring from the track's entry: cutNumber cuts, the first one current.
  void BuildRing(const AudioTables::MusicEntry& entry);
  // The identifier of cut n: prefix + n (two digits below 10) + "." + extension.
  static std::string CutId(const std::string& prefix, int32_t number, Audio::Extension extension);

  static void Initialize(int32_t soundNumber);
  static void Load(const std::string& id, const std::string& directory, bool musicCuts);
  static void Load(const std::string& id, const std::string& path, const std::string& file, bool musicCuts);
  static void UnloadAll();
  static bool IsLoaded(const std::string& id, bool musicCuts);
  static void PauseAll();
  static void ResumeAll();

  using NativeAudioSource::Play;
  using NativeAudioSource::Stop;
  void Release() override;
  float GetDuration() const override;
  float GetPosition() const override;
  float GetMusicCutDuration() const { return static_cast<float>(beatPackValue) * kCutBeat; }
  void SetVolume(float volume) override;
  void PlayScheduled(float time) override;
  void Play() override;
  void Pause() override;
  void Resume() override;
  void OnPause();
  void OnResume();
  void MuteCut();
  void StopAudio() override;
  void Beat(int32_t beatIndex, float beatTime) override;
  void PrevBeat(int32_t beatIndex);
  void StopMusicCut() {}
  void Fade(bool fadeIn, float fadeTime, int32_t exchangeRate) {
    NativeAudioSource::Fade(fadeIn, fadeTime, exchangeRate, NativeAudioType::Music);
  }

 private:
  engine::Task CutStart();
  engine::Task StartNextBeat(bool nextCut, MusicCuts* cut);
  engine::Task LoadCut(std::string id);
  engine::Task ClearStoppedWithoutClock(float time);
  void PreloadNext();
  int64_t CutStartSample() const;

  std::vector<std::unique_ptr<MusicCuts>> ring_;
  // The beat on which the current cut is due (the placement of its start), -1 for none.
  int32_t cutBeat_ = -1;
  engine::Subscription pauseAll_, resumeAll_;
};

}  // namespace audio
