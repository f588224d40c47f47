/*
 * Plays a track either as one clip on the engine source or, on the pool path, as a ring of cut
 * files started one after another. There Beat drives the work: at a boundary it picks the cut,
 * records its beat in cutBeat_ and calls Play, whose CutStart task hands the cut to the pool with
 * the sample it is due on, while PreloadNext loads the one after. A non-zero scheduledTime moves
 * this to the beat before, through PrevBeat and StartNextBeat. BuildRing has to run first, since
 * beats are ignored without a current cut.
 */
#include "audio/NativeMusicSource.h"

#include <cmath>
#include <cstdio>

#include "audio/MusicBeatPlacement.h"
#include "audio/SoundwellPlayer.h"
#include "core/logging/Logger.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "gameplay/BeatController.h"

namespace audio {
namespace {
using core::Logger;
constexpr double kEarlyStart = 0.125;  // the early-start mode starts a cut this far before its beat

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}
}  // namespace

engine::Event<>& NativeMusicSource::onPlayMusicCutEvent() {
  static engine::Event<> e;
  return e;
}
engine::Event<>& NativeMusicSource::onPauseAllEvent() {
  static engine::Event<> e;
  return e;
}
engine::Event<>& NativeMusicSource::onResumeAllEvent() {
  static engine::Event<> e;
  return e;
}

NativeMusicSource::NativeMusicSource(const std::optional<AudioSourcePrefab>& prefab,
                                     engine::Component* script, engine::GameObject* parent,
                                     MusicType musicType, bool cuts)
    : NativeAudioSource(prefab, script, parent, !IsAndroidAudio(cuts)) {
  type = musicType;
  musicCuts = cuts;
  if (audioSource) audioSource->gameObject()->SetName(Name(musicType));
  // Beat starts a stopped source on beat 1 with its current cut; one not stopped would look along
  // the ring first.
  stopped = true;
  // The music hears each beat ahead of the level and ball controllers, which hear it as it
  // sounds: a cut started on its beat is placed on the beat's sample before the mixer gets there.
  if (auto* clock = gameplay::BeatController::Instance()) clock->AddScheduleListener(this);
  pauseAll_ = onPauseAllEvent().Subscribe([this] { OnPause(); });
  resumeAll_ = onResumeAllEvent().Subscribe([this] { OnResume(); });
}

NativeMusicSource::~NativeMusicSource() = default;

std::string NativeMusicSource::CutId(const std::string& prefix, int32_t number, Audio::Extension extension) {
  char digits[16];
  std::snprintf(digits, sizeof digits, number < 10 ? "%02d" : "%d", number);
  return prefix + digits + "." + Name(extension);
}

void NativeMusicSource::BuildRing(const AudioTables::MusicEntry& entry) {
  beatPackValue = 8;
  cutNumber = entry.androidMusicCutsNumber;
  ring_.clear();
  // The first node is made whatever cutNumber says, so front and back exist even for 0. Nodes are
  // held by pointer, so the links survive the vector's growth.
  for (int32_t n = 1; n == 1 || n <= cutNumber; ++n) {
    auto node = std::make_unique<MusicCuts>();
    node->id = CutId(entry.androidMusicCutsPrefix, n, entry.androidMusicCutsExtension);
    node->beat = n;
    if (!ring_.empty()) ring_.back()->nextMusicCuts = node.get();
    ring_.push_back(std::move(node));
  }
  // Closing the ring keeps nextMusicCuts from ever being null, and a lone cut follows itself; the
  // walks in Beat and PrevBeat rely on it.
  ring_.back()->nextMusicCuts = ring_.front().get();
  actualMusicCut = ring_.front().get();
}

// ---- static operations ----

void NativeMusicSource::Initialize(int32_t number) {
  soundNumber = number;
  SoundwellPlayer::Initialize(number, NativeAudioType::Music);
}
void NativeMusicSource::Load(const std::string& id, const std::string& directory, bool cuts) {
  if (IsAndroidAudio(cuts)) SoundwellPlayer::Load(id, directory, NativeAudioType::Music);
}
void NativeMusicSource::Load(const std::string& id, const std::string& path, const std::string& file,
                             bool cuts) {
  if (IsAndroidAudio(cuts)) SoundwellPlayer::Load(id, path, file, NativeAudioType::Music);
}
void NativeMusicSource::UnloadAll() {
  if (IsAndroidPlatform()) SoundwellPlayer::UnLoadAll(NativeAudioType::Music);
}
bool NativeMusicSource::IsLoaded(const std::string& id, bool cuts) {
  const int32_t nativeId = SoundwellPlayer::GetSoundIdByClipName(id, NativeAudioType::Music);
  if (Logger::Logging()) Logger::Log("IsLoaded music nativeId: " + std::to_string(nativeId));
  return IsAndroidAudio(cuts) && nativeId > 0;
}
void NativeMusicSource::PauseAll() {
  if (IsAndroidPlatform()) SoundwellPlayer::PauseAll(NativeAudioType::Music);
  onPauseAllEvent().Raise();
}
void NativeMusicSource::ResumeAll() {
  if (IsAndroidPlatform()) SoundwellPlayer::ResumeAll(NativeAudioType::Music);
  onResumeAllEvent().Raise();
}

// ---- playback ----

void NativeMusicSource::Release() {
  StopAudio();
  if (IsPoolPath() && actualMusicCut) SoundwellPlayer::Unload(actualMusicCut->id, NativeAudioType::Music);
}

float NativeMusicSource::GetDuration() const {
  // 8 beats of 0.339 s make a cut of 2.712 s, so 16 cuts last 43.39 s.
  if (IsPoolPath()) return GetMusicCutDuration() * static_cast<float>(cutNumber);
  return NativeAudioSource::GetDuration();
}

float NativeMusicSource::GetPosition() const {
  if (!IsPoolPath()) return NativeAudioSource::GetPosition();
  const int32_t number = actualMusicCut ? actualMusicCut->beat : 1;
  // Play resets startTime at each cut, so the second term is the time within the cut: 1 s into cut
  // 3 gives 2 x 2.712 + 1 = 6.424 s. Back at cut 1 the position falls, which is the wrap
  // FadeStarter waits for.
  return static_cast<float>(number - 1) * GetMusicCutDuration() + static_cast<float>(Now() - startTime);
}

void NativeMusicSource::SetVolume(float volume) {
  NativeAudioSource::SetVolume(volume);
  if (IsPoolPath() && actualMusicCut)
    SoundwellPlayer::SetVolume(actualMusicCut->id, volume, NativeAudioType::Music);
}

void NativeMusicSource::PlayScheduled(float time) {
  paused = false;
  startTime = Now() + time;
  // The ring waits for its first beat; on the engine path the scheduled voice itself plays.
  startPending_ = IsPoolPath();
  if (IsPoolPath()) {
    StartCoroutine(ClearStoppedWithoutClock(time));
  } else if (audioSource) {
    // A start that comes late begins as far into the song as it is late: it stays on the beat.
    audioSource->PlayScheduled(engine::Audio::DspTimeForGameTime(engine::Time::time() + time), true);
  }
}

engine::Task NativeMusicSource::ClearStoppedWithoutClock(float time) {
  // Without a clock no beat will come to clear the flag through Play. With one the flag is left
  // set, so that beat 1 starts the current cut.
  if (!gameplay::BeatController::Instance()) stopped = false;
  co_await engine::Seconds(time);
}

void NativeMusicSource::Play() {
  // Runs first: unless the source was paused, it sets startTime to now and clears stopped, which
  // the IsPlaying test in CutStart depends on.
  NativeAudioSource::Play();
  if (!IsPoolPath()) {
    if (audioSource) audioSource->Play();
    return;
  }
  static const std::string kNoCut;
  const std::string& id = actualMusicCut ? actualMusicCut->id : kNoCut;
  if (!IsLoaded(id, musicCuts)) {
    Logger::LogError("Nem töltődött be:" + id);
    // A cut the ring reached without its preload (a catch-up past a skipped boundary) is loaded
    // now: the pool plays nothing for a clip it does not hold, and the song would drop out.
    if (actualMusicCut) Load(id, AudioDatabase::musicDirectory + "/" + Name(type) + "/" + id, musicCuts);
  }
  StartCoroutine(CutStart());
  if (Logger::Logging()) Logger::Log("Play music cut id: " + id);
}

int64_t NativeMusicSource::CutStartSample() const {
  auto* clock = gameplay::BeatController::Instance();
  if (!clock || cutBeat_ < 0) return -1;
  // At 177 beats per minute and 48000 samples a second, beat 9 lies 16271 + 130169 = 146440
  // samples after playStartSample; the early mode takes off 6000.
  const int64_t sample = MusicBeatPlacement::SampleOfBeat(*clock, cutBeat_);
  if (std::abs(scheduledTime) > 0.00001f)
    return sample - std::llround(kEarlyStart * engine::AudioMixer::kSampleRate);
  return sample;
}

engine::Task NativeMusicSource::CutStart() {
  if (waitForEndOfFrame > 0) co_await engine::Frames(waitForEndOfFrame);
  // The source may have been stopped or paused during the wait; the cut is then not started.
  if (!IsPlaying() || !actualMusicCut) co_return;
  SoundwellPlayer::Play(actualMusicCut->id, GetVolume(), 1, 0, EnginePitch(), NativeAudioType::Music,
                        CutStartSample());
  onPlayMusicCutEvent().Raise();
}

engine::Task NativeMusicSource::LoadCut(std::string id) {
  // Five frames more than CutStart waits, so the load does not fall into the frame that starts the
  // current cut. The id is a copy because the ring may be rebuilt before the task goes on.
  co_await engine::Frames(waitForEndOfFrame + 5);
  if (IsPoolPath() && !IsLoaded(id, musicCuts))
    Load(id, AudioDatabase::musicDirectory + "/" + Name(type) + "/" + id, musicCuts);
}

void NativeMusicSource::PreloadNext() {
  if (actualMusicCut) StartCoroutine(LoadCut(actualMusicCut->nextMusicCuts->id));
}

void NativeMusicSource::Pause() {
  pausedTime = Now();
  paused = true;
  if (IsPoolPath()) {
    if (actualMusicCut) SoundwellPlayer::Pause(actualMusicCut->id, NativeAudioType::Music);
  } else if (audioSource) {
    audioSource->Pause();
  }
}

void NativeMusicSource::Resume() {
  paused = false;
  startTime = Now() - (pausedTime - startTime);
  if (IsPoolPath()) {
    if (actualMusicCut) SoundwellPlayer::Resume(actualMusicCut->id, NativeAudioType::Music);
  } else if (audioSource) {
    audioSource->Play();
  }
}

void NativeMusicSource::OnPause() {
  // Bookkeeping alone: PauseAll has the pool pause its voices before it raises the event.
  pausedTime = Now();
  paused = true;
}
void NativeMusicSource::OnResume() {
  paused = false;
  startTime = Now() - (pausedTime - startTime);
}

void NativeMusicSource::MuteCut() {
  // level_ is left alone, so a later cut starts at the volume that was set.
  if (IsPoolPath() && actualMusicCut)
    SoundwellPlayer::SetVolume(actualMusicCut->id, 0, NativeAudioType::Music);
}

void NativeMusicSource::StopAudio() {
  startTime = 0;
  paused = false;
  stopped = true;
  startPending_ = false;
  if (IsPoolPath()) {
    MuteCut();
    if (actualMusicCut) SoundwellPlayer::Stop(actualMusicCut->id, NativeAudioType::Music);
  } else if (audioSource) {
    audioSource->Stop();
  }
}

// ---- the ring ----

void NativeMusicSource::Beat(int32_t i, float) {
  if (!IsPoolPath() || !actualMusicCut) return;
  if (std::abs(scheduledTime) > 0.00001f) {
    PrevBeat(i);
    if (Logger::Logging()) Logger::Log("MusicSource [scheduledTime:" + Number(scheduledTime) + "]");
    Logger::Log("MusicSource P8");
    return;
  }
  Logger::Log("MusicSource Nem P8");
  auto beatLine = [&] {
    return "MusicSource [gameBeat:" + std::to_string(i) + ", musicBeat" +
           std::to_string(actualMusicCut->beat) + "]";
  };
  // With packs of 8 the boundaries are beats 1, 9, 17, and beat 17 expects cut 3. A stopped source
  // fails this test and can start only through the branch for beat 1.
  if (!stopped && !paused && (i - 1) % beatPackValue == 0) {
    if (Logger::Logging()) Logger::Log(beatLine());
    const int32_t expected = (i - 1) / beatPackValue + 1;
    MusicCuts* next = actualMusicCut->nextMusicCuts;
    // expected is not reduced to the ring's length: with 4 cuts beat 33 expects 5, so from the
    // second pass on the ring simply moves to the next cut.
    if (next->beat == expected || cutNumber < expected) {
      actualMusicCut = next;
      Logger::Log("MusicSource [Next]");
    } else {
      // Out of step (a boundary the clock skipped): on to the cut that belongs to this beat.
      MusicCuts* node = next->nextMusicCuts;
      bool found = false;
      // On cut 2 of 16 at beat 33, next is 3 but 5 is due; the walk starts at 4 and finds it. The
      // bound ends a walk that finds nothing, and the current cut then plays again.
      for (int n = 0; n < 301; ++n, node = node->nextMusicCuts) {
        if (node->beat == expected) {
          actualMusicCut = node;
          found = true;
          break;
        }
      }
      if (!found) Logger::Log("MusicSource [BUG]");
      Logger::Log("MusicSource [Elcsúszott]");
      if (Logger::Logging()) Logger::Log(beatLine());
    }
    // Set before Play, because CutStartSample reads it to place the cut.
    cutBeat_ = i;
    Play();
    PreloadNext();
  } else if (i == 1) {
    cutBeat_ = i;
    Play();
    PreloadNext();
  }
}

void NativeMusicSource::PrevBeat(int32_t i) {
  if (!stopped && !paused && i % beatPackValue == 0) {
    if (Logger::Logging())
      Logger::Log("MusicSource PrevBeat [gameBeat:" + std::to_string(i) + ", musicBeat" +
                  std::to_string(actualMusicCut->beat) + "]");
    // Called a beat ahead: beat 8 prepares cut 2, due on beat 9.
    const int32_t expected = i / beatPackValue + 1;
    cutBeat_ = i + 1;
    if (actualMusicCut->nextMusicCuts->beat == expected || cutNumber < expected) {
      StartCoroutine(StartNextBeat(true, nullptr));
      return;
    }
    // Out of step: as the normal mode does, on to the cut that belongs to the coming beat.
    Logger::Log("MusicSource [Elcsúszott]");
    if (Logger::Logging())
      Logger::Log("MusicSource [gameBeat:" + std::to_string(i) + ", musicBeat" +
                  std::to_string(actualMusicCut->beat) + "]");
    MusicCuts* node = actualMusicCut->nextMusicCuts;
    for (int n = 0; n < 301; ++n, node = node->nextMusicCuts) {
      // Looks for the node before the wanted one, since StartNextBeat takes one step itself.
      if (node->nextMusicCuts->beat == expected) {
        StartCoroutine(StartNextBeat(true, node));
        return;
      }
    }
    Logger::Log("MusicSource [BUG]");
    StartCoroutine(StartNextBeat(false, nullptr));
  } else if (i == 0) {
    // A source still stopped is started from beat 0 on its current cut, due on beat 1.
    cutBeat_ = 1;
    StartCoroutine(StartNextBeat(false, nullptr));
  }
}

engine::Task NativeMusicSource::StartNextBeat(bool nextCut, MusicCuts* cut) {
  co_await engine::Seconds(scheduledTime);
  if (nextCut) {
    // The ring moves on only after the wait; until then volume, pause and position still refer to
    // the cut that is sounding.
    actualMusicCut = (cut ? cut : actualMusicCut)->nextMusicCuts;
    Logger::Log("MusicSource [Next]");
  }
  // firstPlay lets a source that is still stopped through once; after that, a loop stopped during
  // the wait starts nothing.
  if (IsPlaying() || firstPlay) {
    Play();
    firstPlay = false;
    PreloadNext();
  }
}

}  // namespace audio
