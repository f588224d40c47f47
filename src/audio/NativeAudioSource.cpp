/*
 * Keeps the bookkeeping of one sound and passes clip, pitch and volume on to the engine source it
 * wraps, if there is one. The volume is held twice: level_ as callers set it, and on the engine
 * source multiplied by the template's factor. A cross-fade runs in three steps: Fade picks the
 * beat to start on, FadeStarter polls the position until that beat comes, and FadeTask moves the
 * level. The static nextFadeIn and nextFadeOut name the source that owns each direction, so a
 * later fade elsewhere makes an earlier one give way.
 */
#include "audio/NativeAudioSource.h"

#include <algorithm>
#include <cmath>

#include "audio/ClipNameHolder.h"
#include "core/logging/Logger.h"
#include "core/save/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "gameplay/BeatController.h"
#include "platform/PlatformChecker.h"

namespace audio {
namespace {
// A cut's beat when no run clock exists: one beat at 177 beats per minute.
constexpr float kDefaultBeat = 0.33898306f;

int64_t RoundHalfEven(double value) {
  return static_cast<int64_t>(std::nearbyint(value));
}
}  // namespace

engine::Event<>& NativeAudioSource::onEndFadeIn() {
  static engine::Event<> e;
  return e;
}

NativeAudioSource::NativeAudioSource(const std::optional<AudioSourcePrefab>& prefab,
                                     engine::Component* script, engine::GameObject* parent, bool loadClip)
    : monoBehaviourScript(script) {
  if (!prefab) return;
  auto* object = engine::GameObject::Create("", parent);
  auto* source = object->AddComponent<engine::AudioSource>();
  if (loadClip && !prefab->clip.empty()) source->SetClip(engine::AudioClips::Load(prefab->clip));
  source->SetLoop(prefab->loop);
  source->SetPitch(prefab->pitch);
  templatePitch_ = prefab->pitch;
  if (!prefab->clipName.empty()) object->AddComponent<ClipNameHolder>()->ClipName(prefab->clipName);
  defaultVolume = prefab->volume;
  audioSource = source;
  // Every kind of source starts at the game music volume; sounds and voices set their own.
  level_ = GetGameMusicVolume();
  source->SetVolume(level_ * defaultVolume);
}

NativeAudioSource::~NativeAudioSource() {
  // A fade slot must not keep the address of a destroyed source, or a new source at the same
  // address would pass for its owner.
  if (nextFadeIn == this) nextFadeIn = nullptr;
  if (nextFadeOut == this) nextFadeOut = nullptr;
}

double NativeAudioSource::Now() {
  return engine::Time::unscaledTime();
}

float NativeAudioSource::EnginePitch() const {
  return audioSource ? audioSource->pitch() : 1.0f;
}

bool NativeAudioSource::IsAndroidPlatform() {
  const auto type = platform::PlatformChecker::PlatformType();
  return type == platform::PlatformTypes::ANDROID || type == platform::PlatformTypes::ANDROID_TV;
}

float NativeAudioSource::GetGameMusicVolume() {
  // The advert mute only changes what this returns, so a source is affected when its volume is
  // next set from here.
  if (directMute) return 0;
  auto* save = core::SaveManager::Instance();
  return save ? save->MusicVolume() * save->MasterVolume() : 1.0f;
}
float NativeAudioSource::GetGameSoundVolume() {
  auto* save = core::SaveManager::Instance();
  return save ? save->SoundVolume() * save->MasterVolume() : 1.0f;
}

void NativeAudioSource::Release() {
  StopAudio();
}

bool NativeAudioSource::CanTake(const AudioSourcePrefab& prefab) const {
  const auto* source = audioSource.get();
  // Take fills in a holder that is there but neither adds nor removes one, so both templates must
  // agree on having a clip name.
  return source && (source->GetComponent<ClipNameHolder>() != nullptr) == !prefab.clipName.empty();
}

void NativeAudioSource::Take(const AudioSourcePrefab& prefab) {
  auto* source = audioSource.get();
  if (!source) return;
  source->SetClip(prefab.clip.empty() ? nullptr : engine::AudioClips::Load(prefab.clip));
  source->SetLoop(prefab.loop);
  templatePitch_ = prefab.pitch;
  source->SetPitch(prefab.pitch);
  if (auto* holder = source->GetComponent<ClipNameHolder>()) holder->clipName = prefab.clipName;
  // Only the factor is stored here; the engine source gets it with the next SetVolume.
  defaultVolume = prefab.volume;
}

void NativeAudioSource::Renew() {
  if (nextFadeIn == this) nextFadeIn = nullptr;
  if (nextFadeOut == this) nextFadeOut = nullptr;
  startTime = 0;
  pausedTime = 0;
  paused = false;
  stopped = false;
  isDirectMute = false;
  startPending_ = false;
  if (audioSource) {
    audioSource->Stop();
    audioSource->SetPitch(templatePitch_);
  }
}

bool NativeAudioSource::IsPlaying() const {
  if (!audioSource) return false;
  if (audioSource->loop() && !paused && !stopped) return true;
  // A one-shot counts as playing up to its computed end: started at 10.0 with a 2 s clip, until
  // 12.0. After PlayScheduled startTime lies ahead, so the wait counts too.
  if (audioSource->clip() && !audioSource->loop() && Now() < startTime + GetDuration()) return true;
  return audioSource->isPlaying();
}

float NativeAudioSource::GetVolume() const {
  return audioSource ? audioSource->volume() : 0.0f;
}
float NativeAudioSource::GetDuration() const {
  return audioSource && audioSource->clip() ? static_cast<float>(audioSource->clip()->length()) : 0.0f;
}
float NativeAudioSource::GetPosition() const {
  return audioSource ? audioSource->time() : 0.0f;
}
void NativeAudioSource::SetPosition(float time) {
  if (audioSource) audioSource->SetTime(time);
}
void NativeAudioSource::SetVolume(float volume) {
  level_ = volume;
  if (volume > 0.01f) isDirectMute = false;
  if (audioSource) audioSource->SetVolume(defaultVolume * volume);
}
void NativeAudioSource::SetPitch(float pitch) {
  if (audioSource) audioSource->SetPitch(pitch);
}
void NativeAudioSource::PlayScheduled(float time) {
  startTime = Now() + time;
  paused = false;
  startPending_ = true;
}
void NativeAudioSource::Play() {
  // Resume is virtual, so an override's version runs here, and startTime is shifted rather than
  // reset.
  if (IsPaused()) {
    Resume();
    return;
  }
  startTime = Now();
  paused = false;
  stopped = false;
  startPending_ = false;
}
void NativeAudioSource::Pause() {
  pausedTime = Now();
  paused = true;
}
void NativeAudioSource::Resume() {
  paused = false;
  // Moves the start by the length of the pause: started at 10, paused at 14 and resumed at 20, it
  // becomes 16, so 4 s count as played, as before.
  startTime = Now() - (pausedTime - startTime);
}
void NativeAudioSource::Mute(bool mute, bool direct) {
  SetVolume(mute ? 0.0f : GetGameMusicVolume());
  isDirectMute = mute && direct;
}
void NativeAudioSource::StopAudio() {
  paused = false;
  stopped = true;
  startTime = 0;
  startPending_ = false;
}

bool NativeAudioSource::IsLoop() const {
  return audioSource && audioSource->loop();
}

void NativeAudioSource::StartCoroutine(engine::Task task) {
  if (auto* runner = monoBehaviourScript.get()) runner->StartTask(std::move(task));
}

void NativeAudioSource::Fade(bool fadeIn, float fadeTime, int32_t exchangeRate, NativeAudioType audioType) {
  auto* clock = gameplay::BeatController::Instance();
  const float oneRate = clock ? clock->Timeline().GetBeatLength() : kDefaultBeat;
  // With a beat of 0.339 s, position 10.2 s is beat 30; an exchangeRate of 4 makes the target 34.
  const int64_t b = RoundHalfEven(GetPosition() / oneRate);
  int64_t target = exchangeRate + b;
  // Past the track's end the target is that beat of the next pass, which begins once the
  // position has wrapped.
  const bool nextPass = oneRate * static_cast<float>(target) >= GetDuration();
  // On a 32-beat track beat 34 lies past the end, so the target becomes 4, counted from the start
  // of the next pass, and 30 goes along as wrapFrom.
  if (nextPass) target = exchangeRate;
  if (fadeIn)
    nextFadeIn = this;
  else
    nextFadeOut = this;
  // The fade moves the volume before the template's factor, so it reaches its target whatever
  // the template's volume.
  StartCoroutine(FadeStarter(fadeIn, fadeTime, oneRate, target, nextPass ? b : -1, level_, audioType));
}

engine::Task NativeAudioSource::FadeStarter(bool fadeIn, float fadeTime, float oneRate, int64_t target,
                                            int64_t wrapFrom, float myVolume, NativeAudioType audioType) {
  co_await engine::Frames(1);
  for (;;) {
    const int64_t beat = RoundHalfEven(GetPosition() / oneRate);
    // Seen beats 30, 31, 0 turn wrapFrom into 30, 31, -1. Without this wait a target of 4 would
    // pass at beat 30 already.
    if (wrapFrom >= 0) wrapFrom = beat < wrapFrom ? -1 : beat;  // fallen back: the next pass began
    if (wrapFrom < 0 && target <= beat) {
      // Read when the ramp starts, so a setting changed during the wait counts; myVolume still
      // dates from the call to Fade.
      const float gameVolume =
          audioType == NativeAudioType::Music ? GetGameMusicVolume() : GetGameSoundVolume();
      StartCoroutine(FadeTask(fadeIn, myVolume, gameVolume, Now(), Now() + fadeTime));
      co_return;
    }
    co_await engine::Seconds(oneRate * 0.25);
  }
}

engine::Task NativeAudioSource::FadeTask(bool fadeIn, float myVolume, float gameVolume, double start,
                                         double end) {
  co_await engine::Frames(1);
  float step = 0;
  for (;;) {
    const float t =
        end > start ? static_cast<float>(std::clamp((Now() - start) / (end - start), 0.0, 1.0)) : 1.0f;
    // Lets a volume step through only once t has grown by 0.33, so the level moves at about 0,
    // 0.33 and 0.66 and again at the end.
    if (t < 1 && t < step) {
      co_await engine::Frames(1);
      continue;
    }
    core::Logger::Log("Music fade step:" + std::to_string(step));
    const float v = level_;
    step = t + 0.33f;
    if (fadeIn) {
      // At t = 1 lerp returns gameVolume itself, so the next pass skips this branch and finishes
      // below. A level already that high finishes at once.
      if (v < gameVolume) {
        // Another source's fade-in took the slot: stop and leave the level where it is.
        if (nextFadeIn != this) co_return;
        SetVolume(std::lerp(myVolume, gameVolume, t));
        co_await engine::Frames(1);
        continue;
      }
      if (nextFadeIn == this) {
        Mute(false, true);
        onEndFadeIn().Raise();
      } else {
        Mute(true, true);
      }
      co_return;
    }
    if (v > 0) {
      if (nextFadeOut != this) co_return;
      SetVolume(std::lerp(myVolume, 0.0f, t));
      co_await engine::Frames(1);
      continue;
    }
    Mute(true, true);
    // A fade-out that reaches silence raises the same event as a completed fade-in; a fade that
    // gave way raises nothing.
    onEndFadeIn().Raise();
    co_return;
  }
}

}  // namespace audio
