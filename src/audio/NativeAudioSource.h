#pragma once
// One playback instance of one piece of audio (a sound effect, a recorded voice or a music track),
// wrapping an engine audio source made from its table entry's template. A source keeps its own
// start, pause and stop bookkeeping in unscaled time, so the source manager can ask whether it
// plays, how far it has played and whether it is paused on either back end: the sound pool
// (platform ANDROID or ANDROID_TV and the source's own flag) or the engine's audio.
//
// Sources are created and owned by the source manager; their timed tasks run on it. Main thread.
#include <optional>

#include "audio/AudioDatabase.h"
#include "audio/AudioIds.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/IBeatListener.h"

namespace audio {

class NativeAudioSource : public engine::Object, public gameplay::IBeatListener {
 public:
  // Without a template the source has no engine source. `loadClip` false leaves the template's
  // clip unloaded (a music ring plays its cuts through the pool).
  NativeAudioSource(const std::optional<AudioSourcePrefab>& audioSourcePrefab, engine::Component* script,
                    engine::GameObject* parent, bool loadClip = true);
  ~NativeAudioSource() override;
  NativeAudioSource(const NativeAudioSource&) = delete;
  NativeAudioSource& operator=(const NativeAudioSource&) = delete;

  engine::Ref<engine::AudioSource> audioSource;
  float defaultVolume = 1;
  double startTime = 0;
  double pausedTime = 0;
  bool paused = false;
  bool stopped = false;
  // Set by a mute that silences the source on purpose (a muted lane layer); volume changes and
  // the advert mute then leave it alone. Any audible volume set later clears it.
  bool isDirectMute = false;
  engine::Ref<engine::Component> monoBehaviourScript;

  static inline const NativeAudioSource* nextFadeIn = nullptr;
  static inline const NativeAudioSource* nextFadeOut = nullptr;
  static inline bool directMute = false;  // the advert mute: game music volume 0 while set
  static engine::Event<>& onEndFadeIn();

  virtual void Release();
  // Back to the state it was made in, for a new start on a source that has finished: no pause,
  // stop or pending start, the template's pitch, its engine source silent.
  virtual void Renew();
  // Whether the source can take another template (it was made from one with a clip name as
  // the other has), and taking it: its clip, loop, pitch and volume factor.
  bool CanTake(const AudioSourcePrefab& prefab) const;
  void Take(const AudioSourcePrefab& prefab);
  virtual bool IsPaused() const { return paused; }
  virtual bool IsStopped() const { return stopped; }
  virtual bool IsPlaying() const;
  virtual bool IsDirectMute() const { return isDirectMute; }
  virtual bool IsMuted() const { return GetVolume() <= 0.01f; }
  // A start was asked for (PlayScheduled) and has not begun: a lane layer waiting for the
  // run's first cut, which a cross-fade must reach as it reaches a playing one.
  bool IsStartPending() const { return startPending_; }
  virtual float GetVolume() const;
  virtual float GetDuration() const;
  virtual float GetPosition() const;
  virtual float GetSlipping() const { return GetPosition() - static_cast<float>(Now() - startTime); }
  virtual void SetPosition(float time);
  virtual void SetVolume(float volume);
  virtual void SetPitch(float pitch);
  virtual void PlayScheduled(float time);
  virtual void Play();
  virtual void Pause();
  virtual void Resume();
  virtual void Mute(bool mute, bool isDirectMute);
  virtual void StopAudio();

  // The beat listener's operations: nothing here.
  void Play(float) override {}
  void Stop() override {}
  void Beat(int32_t, float) override {}
  void EnteringBeat(int32_t, float) override {}
  void LeavingBeat(int32_t, float) override {}

  static float GetGameMusicVolume();
  static float GetGameSoundVolume();
  static void DirectMute(bool mute) { directMute = mute; }
  static bool IsAndroidPlatform();
  static bool IsAndroidAudio(bool musicCuts) { return IsAndroidPlatform() && musicCuts; }
  bool IsLoop() const;
  void StartCoroutine(engine::Task task);
  // The beat-aligned cross-fade towards the game volume of the channel (in) or silence (out).
  void Fade(bool fadeIn, float fadeTime, int32_t exchangeRate, NativeAudioType audioType);

  // The volume last set, before the template's factor: what fades start from and aim at.
  float level() const { return level_; }

 protected:
  static double Now();
  float EnginePitch() const;

  bool startPending_ = false;  // set by PlayScheduled, cleared by Play and StopAudio

 private:
  // wrapFrom: the beat of the request when the target lies in the next pass (-1 otherwise); the
  // target counts once the position has fallen back below the beat last seen.
  engine::Task FadeStarter(bool fadeIn, float fadeTime, float oneRate, int64_t target, int64_t wrapFrom,
                           float myVolume, NativeAudioType audioType);
  engine::Task FadeTask(bool fadeIn, float myVolume, float gameVolume, double start, double end);

  float level_ = 1;
  float templatePitch_ = 1;
};

}  // namespace audio
