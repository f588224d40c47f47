/*
 * Puts clip names in front of a sound pool that knows only numbers. Load stores the pool's id
 * under a name, Play looks that id up and stores the stream it gets back under the id, and the
 * calls that stop, pause or change a playing clip go from name to id to stream. Zero means "none"
 * at both steps, so a call for an unknown name does nothing. The maps are shared static state,
 * split by audio type. UnLoadAll empties a type and releases its pool, after which Initialize can
 * make a new one.
 */
#include "audio/SoundwellPlayer.h"

#include <algorithm>
#include <set>

#include "platform/standin/Soundwell.h"

namespace audio {
namespace {
using platform::Soundwell;

// The maps are separate per type, so one name can be loaded as Sound and as Voice at once, each
// with its own id. initializedAudioList holds a type at most once, because Initialize looks before
// it appends.
struct Registry {
  std::map<std::string, int32_t> soundIDs, musicIDs, voiceIDs;
  std::map<int32_t, int32_t> soundStreamIDs, musicStreamIDs, voiceStreamIDs;
  std::vector<NativeAudioType> initializedAudioList;
};
// Built on first use, so a call made while other static objects are being constructed still finds
// a ready registry.
Registry& R() {
  static Registry registry;
  return registry;
}
int32_t Type(NativeAudioType t) {
  return static_cast<int32_t>(t);
}
// Only positive ids enter the map. This is what lets the lookups return 0 for a missing name
// without confusing it with a real id.
void Register(const std::string& ID, int32_t soundId, NativeAudioType audioType) {
  auto* ids = SoundwellPlayer::GetIDs(audioType);
  if (ids && soundId > 0) (*ids)[ID] = soundId;
}
}  // namespace

// Returns a pointer into the registry itself, so changes through it are seen by every method.
// GetStreamIDs accepts the same types, so a non-null name map guarantees a non-null stream map;
// UnLoadAll relies on that.
std::map<std::string, int32_t>* SoundwellPlayer::GetIDs(NativeAudioType audioType) {
  switch (audioType) {
    case NativeAudioType::Music:
      return &R().musicIDs;
    case NativeAudioType::Sound:
      return &R().soundIDs;
    case NativeAudioType::Voice:
      return &R().voiceIDs;
    default:
      return nullptr;
  }
}
std::map<int32_t, int32_t>* SoundwellPlayer::GetStreamIDs(NativeAudioType audioType) {
  switch (audioType) {
    case NativeAudioType::Music:
      return &R().musicStreamIDs;
    case NativeAudioType::Sound:
      return &R().soundStreamIDs;
    case NativeAudioType::Voice:
      return &R().voiceStreamIDs;
    default:
      return nullptr;
  }
}

void SoundwellPlayer::Initialize(int32_t soundNumber, NativeAudioType audioType) {
  auto& list = R().initializedAudioList;
  // A second call returns here even with another soundNumber; the first size holds until UnLoadAll
  // or Reset.
  if (std::find(list.begin(), list.end(), audioType) != list.end()) return;
  list.push_back(audioType);
  Soundwell::makePool(soundNumber, Type(audioType));
}

void SoundwellPlayer::Load(const std::string& ID, const std::string& path, NativeAudioType audioType) {
  // The name alone decides. A known ID with a different path keeps the old clip, so replacing one
  // takes an Unload first.
  if (IsLoaded(ID, audioType)) return;
  Register(ID, Soundwell::load(path, Type(audioType)), audioType);
}

void SoundwellPlayer::Load(const std::string& ID, const std::string& path, const std::string& file,
                           NativeAudioType audioType) {
  if (IsLoaded(ID, audioType)) return;
  Register(ID, Soundwell::load(path, file, Type(audioType)), audioType);
}

void SoundwellPlayer::DecodeAhead(const std::string& path) {
  Soundwell::decodeAhead(path);
}

bool SoundwellPlayer::IsLoaded(const std::string& ID, NativeAudioType audioType) {
  auto* ids = GetIDs(audioType);
  return ids && ids->contains(ID);
}

void SoundwellPlayer::Play(const std::string& ID, float volume, int32_t priority, int32_t loop, float rate,
                           NativeAudioType audioType, int64_t startSample) {
  rate = std::clamp(rate, 0.5f, 2.0f);
  const int32_t soundId = GetSoundIdByClipName(ID, audioType);
  if (soundId == 0) return;
  const int32_t stream =
      Soundwell::play(soundId, volume, volume, priority, loop, rate, Type(audioType), startSample);
  // Overwrites the stream of an earlier play. If two plays of a clip returned 7 and then 9, Stop
  // and SetVolume reach only 9.
  if (auto* streams = GetStreamIDs(audioType)) (*streams)[soundId] = stream;
}

void SoundwellPlayer::Stop(const std::string& ID, NativeAudioType audioType) {
  // The lookup gives 0 for a name not loaded or not yet played, and the pool is left alone. The
  // entry stays after a stop, until the next Play or an unload.
  if (const int32_t s = GetStreamIdByClipName(ID, audioType)) Soundwell::stop(s, Type(audioType));
}
void SoundwellPlayer::Pause(const std::string& ID, NativeAudioType audioType) {
  if (const int32_t s = GetStreamIdByClipName(ID, audioType)) Soundwell::pause(s, Type(audioType));
}
void SoundwellPlayer::Resume(const std::string& ID, NativeAudioType audioType) {
  if (const int32_t s = GetStreamIdByClipName(ID, audioType)) Soundwell::resume(s, Type(audioType));
}
void SoundwellPlayer::SetVolume(const std::string& ID, float value, NativeAudioType audioType) {
  if (const int32_t s = GetStreamIdByClipName(ID, audioType))
    Soundwell::setVolume(s, value, -1, Type(audioType));
}
void SoundwellPlayer::PauseAll(NativeAudioType audioType) {
  Soundwell::pauseAll(Type(audioType));
}
void SoundwellPlayer::ResumeAll(NativeAudioType audioType) {
  Soundwell::resumeAll(Type(audioType));
}

void SoundwellPlayer::Unload(const std::string& ID, NativeAudioType audioType) {
  const int32_t soundId = GetSoundIdByClipName(ID, audioType);
  if (soundId == 0) return;
  Soundwell::unload(soundId, Type(audioType));
  // The stream map is keyed by sound id, so the id has to be read before the name is erased.
  // Dropping the entry keeps a later clip with the same id from inheriting this stream.
  if (auto* streams = GetStreamIDs(audioType)) streams->erase(soundId);
  GetIDs(audioType)->erase(ID);
}

void SoundwellPlayer::UnLoadAll(NativeAudioType audioType) {
  auto* ids = GetIDs(audioType);
  if (!ids) return;
  // Clips are unloaded while their pool still exists; the pool goes afterwards.
  for (const auto& [name, id] : *ids) Soundwell::unload(id, Type(audioType));
  ids->clear();
  GetStreamIDs(audioType)->clear();
  Soundwell::releasePool(Type(audioType));
  // Without this, Initialize would take the type as ready and make no new pool.
  std::erase(R().initializedAudioList, audioType);
}

int32_t SoundwellPlayer::GetSoundIdByClipName(const std::string& ID, NativeAudioType audioType) {
  auto* ids = GetIDs(audioType);
  if (!ids) return 0;
  auto it = ids->find(ID);
  return it == ids->end() ? 0 : it->second;
}
int32_t SoundwellPlayer::GetStreamIdBySoundId(int32_t soundId, NativeAudioType audioType) {
  auto* streams = GetStreamIDs(audioType);
  if (!streams) return 0;
  auto it = streams->find(soundId);
  return it == streams->end() ? 0 : it->second;
}
int32_t SoundwellPlayer::GetStreamIdByClipName(const std::string& ID, NativeAudioType audioType) {
  const int32_t soundId = GetSoundIdByClipName(ID, audioType);
  return soundId == 0 ? 0 : GetStreamIdBySoundId(soundId, audioType);
}

int32_t SoundwellPlayer::CreateSoundIdByClipName(const std::string& ID, NativeAudioType audioType) {
  auto* ids = GetIDs(audioType);
  if (!ids) return 0;
  if (auto it = ids->find(ID); it != ids->end()) return it->second;
  std::set<int32_t> used;
  for (const auto& [name, id] : *ids) used.insert(id);
  // Takes the first gap: with ids 1, 2 and 4 in use the loop stops at 3. Nothing is loaded into
  // the pool here.
  int32_t id = 1;
  while (used.contains(id)) ++id;
  (*ids)[ID] = id;
  return id;
}

const std::vector<NativeAudioType>& SoundwellPlayer::initializedAudioList() {
  return R().initializedAudioList;
}

void SoundwellPlayer::Reset() {
  // Assigns over the registry instead of replacing the object, so pointers and references handed
  // out earlier stay valid and now see empty containers.
  R() = Registry{};
  Soundwell::Reset();
}

}  // namespace audio
