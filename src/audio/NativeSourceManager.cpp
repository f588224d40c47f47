/*
 * Turns requests for music, sounds and voices into sources that it owns in three lists. Music
 * starts directly in Play, on a new source each time. Sounds and voices go through the coroutine
 * GatedStart, where playingSoundInThisFrame lets one start through and holds back the rest, and
 * then take a finished source or make one. Most of the remaining functions walk the lists and
 * filter by type and state. Load should come before Play on the pool path, though a sound or voice
 * found missing there is logged and loaded on the spot.
 */
#include "audio/NativeSourceManager.h"

#include <algorithm>
#include <stdexcept>

#include "audio/SoundwellPlayer.h"
#include "core/logging/Logger.h"
#include "core/save/SaveManager.h"
#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClips.h"
#include "engine/SceneManager.h"
#include "gameplay/BeatController.h"

namespace audio {
namespace {
using core::Logger;

// Set by the constructor and again in Awake, and found by a scene search when empty. OnDestroy
// clears it.
engine::Ref<NativeSourceManager> g_instance;

// How long after its start a sound still blocks a second start of itself.
constexpr float kRepeatWindow = 0.12f;

// May be null, and so may the entry looked up in it; callers test both and then do nothing or
// return an empty result.
const AudioTables* Tables() {
  return AudioDatabase::Tables();
}

void LogFailure(const std::string& what) {
  Logger::LogException(std::runtime_error(what));
}
}  // namespace

NativeSourceManager::NativeSourceManager() {
  g_instance = this;
}
NativeSourceManager::~NativeSourceManager() = default;

NativeSourceManager* NativeSourceManager::Instance() {
  if (!g_instance) g_instance = engine::SceneManager::FindObjectOfType<NativeSourceManager>(true);
  return g_instance.get();
}

void NativeSourceManager::Awake() {
  g_instance = this;
  if (auto* save = core::SaveManager::Instance())
    volumeChanged_ = save->onChangeVolumeEvent.Subscribe([this](NativeAudioType t) { OnChangeVolume(t); });
  cutPlayed_ = NativeMusicSource::onPlayMusicCutEvent().Subscribe([this] { OnPlayMusicCut(); });
  // This list is static and outlives a manager. Were it not cleared, a channel set up under an
  // earlier manager would count as done, and Initialize would skip it here.
  initializedSystemList.clear();
  musicSourceList.clear();
  soundSourceList.clear();
  voiceSourceList.clear();
  voiceAudioDictionary.clear();
}

void NativeSourceManager::OnDestroy() {
  // Another manager may have put itself here since; its entry must survive the end of this one.
  if (g_instance.get() == this) g_instance.reset();
  // Tasks end before the music stops, so that a start or a delayed resume still waiting for its
  // frame cannot run afterwards.
  StopAllTasks();
  StopAllMusic();
  volumeChanged_.Reset();
  cutPlayed_.Reset();
}

// ---- channels ----

void NativeSourceManager::Initialize(int32_t voiceNumber, NativeAudioType audioType) {
  // The first call for a channel decides its size: after Initialize(8, Sound), a call with 16
  // changes nothing until UnloadAll(Sound) has taken the channel off the list.
  if (std::find(initializedSystemList.begin(), initializedSystemList.end(), audioType) !=
      initializedSystemList.end())
    return;
  initializedSystemList.push_back(audioType);
  // Master is entered in the list but sets up nothing, as it stands for the other channels
  // together in OnChangeVolume.
  if (audioType == NativeAudioType::Music)
    NativeMusicSource::Initialize(voiceNumber);
  else if (audioType != NativeAudioType::Master)
    NativeSoundSource::Initialize(voiceNumber, audioType);
}

void NativeSourceManager::UnloadAll(NativeAudioType audioType) {
  if (audioType == NativeAudioType::Voice || audioType == NativeAudioType::Sound)
    SoundwellPlayer::UnLoadAll(audioType);
  else if (audioType == NativeAudioType::Music)
    NativeMusicSource::UnloadAll();
  // Taking the channel off the list is what allows a later Initialize to set it up again.
  std::erase(initializedSystemList, audioType);
}

void NativeSourceManager::Release() {
  UnloadAll(NativeAudioType::Music);
  UnloadAll(NativeAudioType::Sound);
  UnloadAll(NativeAudioType::Voice);
  initializedSystemList.clear();
}

// ---- music ----

void NativeSourceManager::Load(const std::vector<MusicType>& musicTypes, bool musicCuts) {
  // The first cuts are loaded for every track before any decoding ahead is asked for, as a song
  // needs its first cut to start at all. Decoding then begins at cut 2.
  for (MusicType type : musicTypes) LoadCuts(type, musicCuts, false);
  DecodeCutsAhead(musicTypes, musicCuts, 2);
}

void NativeSourceManager::Load(MusicType musicType, bool musicCuts, bool loadAllCuts) {
  LoadCuts(musicType, musicCuts, loadAllCuts);
  // With loadAllCuts each cut has just been loaded, which leaves nothing to decode ahead.
  if (!loadAllCuts) DecodeCutsAhead({musicType}, musicCuts, 2);
}

// The ring loads each further cut while its song plays, one ahead: read and decoded then, on the
// main thread's time, a run faster than real time (headless) would wait for it at every
// boundary of the song's first pass.
void NativeSourceManager::DecodeCutsAhead(const std::vector<MusicType>& musicTypes, bool musicCuts,
                                          int32_t firstCut) {
  if (!NativeAudioSource::IsAndroidAudio(musicCuts)) return;
  const auto* tables = Tables();
  if (!tables) return;
  int32_t most = 0;
  for (MusicType type : musicTypes)
    if (const auto* entry = tables->GetAudioData(type)) most = std::max(most, entry->androidMusicCutsNumber);
  // Goes by cut number first and track second. For track A with 4 cuts and track B with 2,
  // starting from cut 2, the order is A2, B2, A3, A4: `most` is 4, and B is passed over once n
  // exceeds its own count. Cut numbers begin at 1, hence the lower bound.
  for (int32_t n = std::max(1, firstCut); n <= most; ++n)
    for (MusicType type : musicTypes) {
      const auto* entry = tables->GetAudioData(type);
      if (!entry || n > entry->androidMusicCutsNumber) continue;
      const std::string id =
          NativeMusicSource::CutId(entry->androidMusicCutsPrefix, n, entry->androidMusicCutsExtension);
      // The path is put together just as in LoadCuts; the two must stay alike, or the file decoded
      // ahead is not the one loaded later.
      SoundwellPlayer::DecodeAhead(AudioDatabase::musicDirectory + "/" + Name(type) + "/" + id);
    }
}

void NativeSourceManager::LoadCuts(MusicType musicType, bool musicCuts, bool loadAllCuts) {
  if (!NativeAudioSource::IsAndroidAudio(musicCuts)) return;
  const auto* tables = Tables();
  const auto* entry = tables ? tables->GetAudioData(musicType) : nullptr;
  if (!entry) return;
  for (int32_t n = 1; n <= entry->androidMusicCutsNumber; ++n) {
    const std::string id =
        NativeMusicSource::CutId(entry->androidMusicCutsPrefix, n, entry->androidMusicCutsExtension);
    NativeMusicSource::Load(id, AudioDatabase::musicDirectory + "/" + Name(musicType) + "/" + id, musicCuts);
    // Leaves after cut 1 unless all were asked for. A track with a cut count of 0 loads nothing
    // either way.
    if (!loadAllCuts) break;
  }
}

// Unlike sounds and voices, music does not look for a finished source: each call appends a new
// one. A type can therefore occur several times in musicSourceList, which is why the functions by
// type go through the whole list. The returned pointer stays owned by the list and remains valid
// when the vector grows, since only the unique_ptr moves.
NativeMusicSource* NativeSourceManager::GetFreeZORAudioSource(MusicType type, bool musicCuts) {
  const auto* tables = Tables();
  const auto* entry = tables ? tables->GetAudioData(type) : nullptr;
  if (!entry) return nullptr;
  musicSourceList.push_back(
      std::make_unique<NativeMusicSource>(entry->sourcePrefab, this, gameObject(), type, musicCuts));
  return musicSourceList.back().get();
}

void NativeSourceManager::Play(MusicType type, int32_t waitForEndOfFrame, bool isMute, bool musicCuts) {
  NativeMusicSource* source = GetFreeZORAudioSource(type, musicCuts);
  if (!source) {
    Logger::Log("Nincs audioSource: " + Name(type));
    return;
  }
  source->waitForEndOfFrame = waitForEndOfFrame;
  if (source->IsPoolPath()) {
    NativeMusicSource::beatPackValue = 8;
    // Tables and entry are not tested again, because a source exists only if GetFreeZORAudioSource
    // found both. The ring has to be built before PlayScheduled starts the source.
    source->BuildRing(*Tables()->GetAudioData(type));
  }
  auto* clock = gameplay::BeatController::Instance();
  // The start is scheduled one beat length ahead, or at 0 without a beat controller.
  float scheduled = clock ? clock->Timeline().GetBeatLength() : 0.0f;
  // Calling an empty std::function throws, so an unset hook is read as an empty model name, which
  // matches no phone.
  const std::string model = deviceModel ? deviceModel() : std::string();
  if (model.find("HUAWEI GRA") != std::string::npos) {
    Logger::Log("HUAWEI GRA devices");
    // Starts 0.125 earlier on this model: a beat length of 0.5 gives 0.375. The source's
    // scheduledTime is set in this case alone.
    scheduled -= 0.125f;
    source->scheduledTime = scheduled;
  }
  source->PlayScheduled(scheduled);
  // isMute fills both parameters, so a track started silent is also muted directly. OnChangeVolume
  // passes over sources that report a direct mute, and a volume change does not make such a layer
  // heard.
  source->Mute(isMute, isMute);
}

void NativeSourceManager::Mute(MusicType type, bool mute, bool isDirectMute) {
  for (auto& s : musicSourceList)
    if (s->type == type && s->IsPlaying()) s->Mute(mute, isDirectMute);
}

// A crossfade between layers: sources of the wanted type fade in, and the others that sound fade
// out. Muted ones are left alone, as they have nothing to fade. If the wanted type is not
// sounding, the error is logged and the fade is still requested.
void NativeSourceManager::FadeIn(MusicType type) {
  for (auto& s : musicSourceList) {
    // A layer waiting for the run's first cut is faded as a playing one: it is about to sound.
    const bool sounding = s->IsPlaying() || s->IsStartPending();
    if (s->type == type) {
      if (!sounding) Logger::LogError("Nem megy a zene: " + Name(type));
      s->Fade(true, musicFadeTime, exchangeRate);
    } else if (sounding && !s->IsMuted()) {
      s->Fade(false, musicFadeTime, exchangeRate);
    }
  }
}

void NativeSourceManager::Pause(MusicType type) {
  for (auto& s : musicSourceList)
    if (s->type == type && s->IsPlaying()) s->Pause();
}
void NativeSourceManager::Resume(MusicType type) {
  for (auto& s : musicSourceList)
    if (s->type == type && s->IsPaused()) s->Resume();
}
void NativeSourceManager::Stop(MusicType type) {
  for (auto& s : musicSourceList)
    if (s->type == type && s->IsPlaying()) s->StopAudio();
}
void NativeSourceManager::StopAllMusic() {
  for (auto& s : musicSourceList)
    if (s->IsPlaying()) s->StopAudio();
}
void NativeSourceManager::PausedMusic() {
  for (auto& s : musicSourceList)
    if (s->IsPlaying()) s->Pause();
}
void NativeSourceManager::ResumeMusic() {
  for (auto& s : musicSourceList)
    if (s->IsPaused()) s->Resume();
}
// Uses the static PauseAll of the music class, where PausedMusic goes through this manager's list
// source by source. ResumeAllMusic is the counterpart, with a delay.
void NativeSourceManager::PauseAllMusic() {
  NativeMusicSource::PauseAll();
}
void NativeSourceManager::ResumeAllMusic() {
  StartTask(ResumeAllAfterFrames());
}
engine::Task NativeSourceManager::ResumeAllAfterFrames() {
  // Resumes three frames later. The wait belongs to this component, so a manager destroyed
  // meanwhile resumes nothing.
  co_await engine::Frames(3);
  NativeMusicSource::ResumeAll();
}

bool NativeSourceManager::IsPlayingMusic() const {
  return std::any_of(musicSourceList.begin(), musicSourceList.end(),
                     [](const auto& s) { return s->IsPlaying(); });
}
bool NativeSourceManager::IsPausedMusic() const {
  return std::any_of(musicSourceList.begin(), musicSourceList.end(),
                     [](const auto& s) { return s->IsPaused(); });
}
bool NativeSourceManager::IsPlaying(MusicType type) const {
  return std::any_of(musicSourceList.begin(), musicSourceList.end(),
                     [type](const auto& s) { return s->type == type && s->IsPlaying(); });
}

// ---- sounds ----

void NativeSourceManager::Load(const std::vector<SoundType>& soundTypes, bool nativeSound) {
  for (SoundType type : soundTypes) Load(type, nativeSound);
}

std::optional<std::string> NativeSourceManager::SoundFile(SoundType type) {
  const auto* tables = Tables();
  const auto* entry = tables ? tables->GetAudioData(type) : nullptr;
  if (!entry) return std::nullopt;
  // The file is named after the template's clip, while the pool knows the sound by its type's
  // name. Load therefore hands over both.
  const std::string clipName = entry->sourcePrefab ? entry->sourcePrefab->clipName : std::string();
  return AudioDatabase::soundDirectory + "/" + clipName + "." + Name(entry->extension);
}

void NativeSourceManager::Load(SoundType type, bool nativeSound) {
  const auto* tables = Tables();
  const auto* entry = tables ? tables->GetAudioData(type) : nullptr;
  // Done before the platform test, so the clip is read for either back end. loadedClips_ holds
  // each clip once, however often the sound is loaded.
  if (entry && entry->sourcePrefab && !entry->sourcePrefab->clip.empty())
    if (auto clip = engine::AudioClips::Load(entry->sourcePrefab->clip);
        clip && std::find(loadedClips_.begin(), loadedClips_.end(), clip) == loadedClips_.end())
      loadedClips_.push_back(std::move(clip));
  if (!NativeAudioSource::IsAndroidAudio(nativeSound)) return;
  const auto file = SoundFile(type);
  if (!file) return;
  const std::string name = Name(type);
  // A sound already in the pool is not loaded a second time under the same name.
  if (NativeSoundSource::IsLoaded(name, NativeAudioType::Sound)) return;
  NativeSoundSource::Load(name, *file, NativeAudioType::Sound);
}

void NativeSourceManager::DecodeAhead(const std::vector<SoundType>& soundTypes, bool nativeSound) {
  if (!NativeAudioSource::IsAndroidAudio(nativeSound)) return;
  for (SoundType type : soundTypes)
    if (const auto file = SoundFile(type)) SoundwellPlayer::DecodeAhead(*file);
}

bool NativeSourceManager::IsPlaying(SoundType type) const {
  return std::any_of(soundSourceList.begin(), soundSourceList.end(), [type](const auto& s) {
    // True just at the beginning of a sound: started 0.05 s ago it counts as playing, started 0.3
    // s ago it does not, even if still audible. A longer sound can thus overlap itself, while a
    // burst of equal starts is thinned out.
    return s->type == type && s->IsPlaying() && s->GetPosition() < kRepeatWindow;
  });
}

void NativeSourceManager::Play(std::optional<SoundType> type, bool nativeSound, float pitch) {
  if (!type) return;
  if (IsPlaying(*type)) return;
  const std::string name = Name(*type);
  if (NativeAudioSource::IsAndroidAudio(nativeSound) &&
      !SoundwellPlayer::IsLoaded(name, NativeAudioType::Sound)) {
    Logger::LogError("Ez a hang nincs előre betöltve: " + name);
    // Loads now, so that the request can still be served; the log entry points to the missing
    // preload.
    Load(*type, true);
  }
  StartTask(GatedStart(SoundObject{type, nativeSound, pitch}, std::nullopt));
}

void NativeSourceManager::Stop(SoundType type) {
  for (auto& s : soundSourceList)
    if (s->type == type) s->StopAudio();
}

// Both parameters are taken by value on purpose: the coroutine lives on after Play has returned,
// and a reference to the caller's temporary would dangle after the first wait.
engine::Task NativeSourceManager::GatedStart(SoundObject request, std::optional<VoiceType> voice) {
  // Waits for the frame's end even when the gate is open, so that a music cut started later in the
  // same frame can still close it. The flag is tested again after every wait, and nothing suspends
  // between the last test and raising it. Of two requests made in one frame, the first raises the
  // flag, and the second finds it raised and waits for another frame end.
  co_await engine::EndOfFrame();
  while (playingSoundInThisFrame) co_await engine::EndOfFrame();
  playingSoundInThisFrame = true;
  if (voice)
    StartVoice(*voice, request);
  else
    StartSound(request);
  // Held over to the next frame; lowered at once, it would let the next waiting request start in
  // this same frame.
  co_await engine::Frames(1);
  playingSoundInThisFrame = false;
}

// The first finished source the test picks, moved to the list's end as a new one would be (the
// list stays in the order of the starts); none while every such source still plays.
template <class List, class Test>
auto* NativeSourceManager::TakeFinished(List& list, Test test) {
  auto it = std::find_if(list.begin(), list.end(),
                         [&test](const auto& source) { return !source->IsPlaying() && test(*source); });
  // The cast gives this return the same pointer type as the one below, which the deduced return
  // type requires.
  if (it == list.end()) return static_cast<typename List::value_type::pointer>(nullptr);
  // With sources A, B, C, D and B finished, the list becomes A, C, D, B. The pointers move and the
  // sources stay where they are, so references to them hold.
  std::rotate(it, it + 1, list.end());
  return list.back().get();
}

// A start takes a finished source, made as new: one of its own type, else one of another sound
// given this sound's template. Only when every source plays is a new one made, so starts in warm
// frames take nothing from the heap.
NativeSoundSource* NativeSourceManager::GetFreeZORAudioSource(SoundType type) {
  const auto* tables = Tables();
  const auto* entry = tables ? tables->GetAudioData(type) : nullptr;
  if (!entry) return nullptr;
  // A source of the same type is preferred because it already has the right template and name.
  NativeSoundSource* source = TakeFinished(soundSourceList, [type](const NativeSoundSource& s) { return s.type == type; });
  if (!source && entry->sourcePrefab) {
    const AudioSourcePrefab& prefab = *entry->sourcePrefab;
    source = TakeFinished(soundSourceList, [&prefab](const NativeSoundSource& s) { return s.CanTake(prefab); });
    if (source) {
      source->Take(prefab);
      // The source must now answer to its new type: IsPlaying and Stop search by it, and Id()
      // derives the pool name from it.
      source->type = type;
      source->audioSource->gameObject()->SetName(Name(type));
    }
  }
  if (source) {
    // Renew puts the source back on engine audio at the current sound volume. The back end and
    // pitch of the request must therefore be set after this, as StartSound does.
    source->Renew();
    return source;
  }
  soundSourceList.push_back(
      std::make_unique<NativeSoundSource>(entry->sourcePrefab, this, gameObject(), type));
  return soundSourceList.back().get();
}

NativeVoiceSource* NativeSourceManager::GetFreeZORAudioSource(VoiceType type) {
  const auto* tables = Tables();
  const auto* entry = tables ? tables->GetAudioData(type) : nullptr;
  if (!entry) return nullptr;
  // Voices reuse a source of their own type only; there is no second search for another voice's
  // source as there is for sounds.
  if (auto* source = TakeFinished(voiceSourceList, [type](const NativeVoiceSource& s) { return s.type == type; })) {
    source->Renew();
    return source;
  }
  voiceSourceList.push_back(
      std::make_unique<NativeVoiceSource>(entry->sourcePrefab, this, gameObject(), type));
  return voiceSourceList.back().get();
}

// request.type must hold a value. GatedStart comes here only without a voice, and such requests
// are made by the Play for sounds, which returns early on an empty type.
void NativeSourceManager::StartSound(const SoundObject& request) {
  NativeSoundSource* source = GetFreeZORAudioSource(*request.type);
  if (!source) {
    LogFailure("no sound to start for " + Name(*request.type));
    return;
  }
  // Must precede Play(), which picks the back end by this flag.
  source->nativeSound = request.nativeSound;
  if (request.pitch < 4) source->SetPitch(request.pitch);
  source->Play();
}

// ---- voices ----

std::string NativeSourceManager::VoiceFolder() {
  // The closing slash is needed, as LoadWWW appends the file name directly.
  return engine::AppPaths::DataFolder().string() + "/Voice/";
}

bool NativeSourceManager::IsLoaded(VoiceType type, bool nativeSound) const {
  if (nativeSound) return NativeVoiceSource::IsLoaded(Name(type));
  return voiceAudioDictionary.contains(type);
}

void NativeSourceManager::Load(VoiceType type, bool nativeSound) {
  if (!NativeAudioSource::IsAndroidAudio(nativeSound)) {
    // Engine audio gets its clip through a task, so the voice is not yet in voiceAudioDictionary
    // when this returns. The pool path below makes its load call directly.
    StartTask(LoadWWW(type));
    return;
  }
  const auto* tables = Tables();
  const auto* entry = tables ? tables->GetAudioData(type) : nullptr;
  if (!entry) return;
  const std::string name = Name(type);
  if (NativeVoiceSource::IsLoaded(name)) return;
  NativeVoiceSource::Load(name, VoiceFolder(), name + "." + Name(entry->extension));
}

engine::Task NativeSourceManager::LoadWWW(VoiceType type) {
  if (voiceAudioDictionary.contains(type)) co_return;
  const auto* tables = Tables();
  const auto* entry = tables ? tables->GetAudioData(type) : nullptr;
  if (!entry) co_return;
  const std::filesystem::path file = VoiceFolder() + Name(type) + "." + Name(entry->extension);
  co_await engine::Frames(1);  // the request completes on a later frame
  std::string error;
  // A file that cannot be read leaves no entry in the dictionary, so a later Load tries again.
  auto clip = engine::AudioClip::LoadFile(file, &error);
  if (!clip) {
    Logger::LogError("The voice " + file.string() + " cannot be loaded: " + error);
    co_return;
  }
  clip->SetName(Name(type));
  // Two tasks for one voice can both pass the test at the top before either has finished.
  // try_emplace then keeps the first clip and drops the second.
  voiceAudioDictionary.try_emplace(type, std::move(clip));
}

void NativeSourceManager::Unload(VoiceType type) {
  NativeVoiceSource::Unload(type);
}

bool NativeSourceManager::IsPlaying(VoiceType type) const {
  return std::any_of(voiceSourceList.begin(), voiceSourceList.end(), [type](const auto& s) {
    return static_cast<const NativeVoiceSource&>(*s).type == type && s->IsPlaying() &&
           s->GetPosition() < kRepeatWindow;
  });
}

// Has no test for a recent start, unlike the Play for sounds, so a repeated voice is not dropped
// here.
void NativeSourceManager::Play(std::optional<VoiceType> type, bool nativeSound, float pitch) {
  if (!type) return;
  const std::string name = Name(*type);
  if (NativeAudioSource::IsAndroidAudio(nativeSound) && !NativeVoiceSource::IsLoaded(name)) {
    Logger::LogError("Ez a hang nincs előre betöltve: " + name);
    Load(*type, true);
  }
  // The sound type stays empty; the second argument carries the voice and sends GatedStart to
  // StartVoice.
  StartTask(GatedStart(SoundObject{std::nullopt, nativeSound, pitch}, type));
}

void NativeSourceManager::StartVoice(VoiceType type, const SoundObject& request) {
  NativeVoiceSource* source = GetFreeZORAudioSource(type);
  if (!source) {
    LogFailure("no voice to start for " + Name(type));
    return;
  }
  if (request.pitch < 4) source->SetPitch(request.pitch);
  // Stores the flag already combined with the platform, so the next test tells which back end will
  // really play.
  source->nativeSound = NativeAudioSource::IsAndroidAudio(request.nativeSound);
  if (!source->nativeSound && source->audioSource) {
    // The clip loaded by LoadWWW has to be on the engine source before Play(). Without an entry,
    // the source keeps the clip it has.
    if (auto it = voiceAudioDictionary.find(type); it != voiceAudioDictionary.end())
      source->audioSource->SetClip(it->second);
  }
  source->Play();
}

void NativeSourceManager::Stop(VoiceType type) {
  for (auto& s : voiceSourceList)
    if (s->type == type) s->StopAudio();
}

// ---- volumes ----

void NativeSourceManager::OnChangeVolume(NativeAudioType type) {
  // Master runs through both blocks. Voices follow the sound volume, so a change reported for
  // Voice alone matches neither block.
  if (type == NativeAudioType::Music || type == NativeAudioType::Master) {
    const float volume = NativeAudioSource::GetGameMusicVolume();
    for (auto& s : musicSourceList)
      if (s->IsPlaying() && !s->IsDirectMute()) s->SetVolume(volume);
  }
  if (type == NativeAudioType::Sound || type == NativeAudioType::Master) {
    const float volume = NativeAudioSource::GetGameSoundVolume();
    // Finished sources can be left out: Renew gives them the current volume when they are used
    // again.
    for (auto& s : soundSourceList)
      if (s->IsPlaying() && !s->IsDirectMute()) s->SetVolume(volume);
    for (auto& s : voiceSourceList)
      if (s->IsPlaying() && !s->IsDirectMute()) s->SetVolume(volume);
  }
}

void NativeSourceManager::MuteAllSoundAndMusic(bool mute) {
  NativeAudioSource::DirectMute(mute);
  const float music = mute ? 0.0f : NativeAudioSource::GetGameMusicVolume();
  // Unmuting sets the game volumes as they are now, not the volume each source had before.
  const float sound = mute ? 0.0f : NativeAudioSource::GetGameSoundVolume();
  for (auto& s : musicSourceList)
    if (s->IsPlaying() && !s->IsDirectMute()) s->SetVolume(music);
  for (auto& s : soundSourceList)
    if (s->IsPlaying() && !s->IsDirectMute()) s->SetVolume(sound);
  for (auto& s : voiceSourceList)
    if (s->IsPlaying() && !s->IsDirectMute()) s->SetVolume(sound);
}

void NativeSourceManager::OnPlayMusicCut() {
  StartTask(HoldStartsForAFrame());
}
engine::Task NativeSourceManager::HoldStartsForAFrame() {
  // Raises the flag that GatedStart waits on, so sounds and voices due at the end of this frame
  // move to a later one.
  playingSoundInThisFrame = true;
  co_await engine::Frames(1);
  playingSoundInThisFrame = false;
}

void NativeSourceManager::WentBackground(bool background) {
  if (background) {
    // Loss of focus and pause both arrive here, and the flag makes the pair count once. It is
    // raised only if music was playing, so music already paused before the app left is not resumed
    // on return.
    if (!appWentBackground && IsPlayingMusic()) {
      appWentBackground = true;
      PauseAllMusic();
    }
  } else if (appWentBackground && IsPausedMusic()) {
    appWentBackground = false;
    ResumeAllMusic();
  }
}

}  // namespace audio
