/*
 * Plays sounds through up to three independent pools, one for each audio type from 0 to 2, on the
 * engine's mixer. The order is makePool, then load for a sound id, then play for a stream id; the
 * stream calls turn that id into a mixer voice. Each pool owns its sounds and the list of its
 * streams. Streams that ended by themselves stay listed until play or activeStreams prunes them.
 */
#include "platform/standin/Soundwell.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "core/logging/DebugMode.h"
#include "core/logging/Logger.h"
#include "engine/EngineLog.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"

namespace platform {
namespace {

struct Stream {
  int32_t id = 0;
  engine::VoiceId voice = 0;
  int32_t soundID = 0;
  int32_t priority = 0;
  int64_t start = 0, end = 0;  // mixer samples it occupies
  // Numbers the plays of a pool, so the smaller of two values is the older stream.
  uint64_t order = 0;
};

// A loaded sound: decoded on the decoder thread after its load, waited for at its first play.
struct Sound {
  std::string file;
  // Held from load until the first play takes the clip; after that a null clip means the data
  // could not be read.
  std::shared_ptr<engine::PendingClip> pending;
  std::shared_ptr<engine::AudioClip> clip;
  bool readyAtLoad = false;  // its samples were decoded (ahead) when it was loaded
};

struct Pool {
  int32_t maxStreams = 1;
  std::map<int32_t, Sound> sounds;
  int32_t nextSoundId = 1;
  // In the order of their ids (they only grow): a play reuses the room of the streams that ended.
  std::vector<Stream> streams;
  // Starts at 1, which leaves 0 free as the answer for a play that did not start.
  int32_t nextStreamId = 1;
  uint64_t order = 0;
};

std::array<std::optional<Pool>, 3>& Pools() {
  static std::array<std::optional<Pool>, 3> pools;
  return pools;
}

// Null both for a type out of range and for a pool not made, so callers need one test.
Pool* PoolOf(int32_t audioType) {
  if (audioType < 0 || audioType > 2) return nullptr;
  auto& pool = Pools()[static_cast<size_t>(audioType)];
  return pool ? &*pool : nullptr;
}

// The static initialiser runs once, at the first call that gets here. It overwrites a DEBUG set
// earlier; one set later stays.
void StartUp() {
  static const bool done = [] {
    Soundwell::DEBUG = Ulvat::DebugMode::activeLog();
    return true;
  }();
  (void)done;
}

// Writes the call as text when DEBUG is on: Debug("stop", 7) gives "Soundwell: stop(7)". The
// separator is empty before the first argument and a comma from then on.
template <class... Args>
void Debug(const char* operation, const Args&... args) {
  StartUp();
  if (!Soundwell::DEBUG) return;
  std::ostringstream line;
  line << "Soundwell: " << operation << "(";
  const char* separator = "";
  ((line << separator << args, separator = ", "), ...);
  line << ")";
  engine::EngineLog::Info(line.str());
}

std::string Slashes(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

// Drops the streams whose voice has ended.
void Prune(Pool& pool) {
  auto& mixer = engine::Audio::Mixer();
  // The remaining streams keep their order, which the binary search in StreamOf relies on.
  std::erase_if(pool.streams,
                [&](const Stream& stream) { return mixer.State(stream.voice) == engine::VoiceState::None; });
}

int32_t Register(Pool& pool, std::string file, std::shared_ptr<engine::PendingClip> pending) {
  // A failed load takes no sound id.
  if (!pending) return -1;
  const int32_t id = pool.nextSoundId++;
  // Asked before the move below empties the pointer.
  const bool ready = pending->ready();
  pool.sounds[id] = Sound{std::move(file), std::move(pending), nullptr, ready};
  return id;
}

// A file that cannot be loaded is named once; a later load of it is tried again, silently.
void ReportOnce(const std::string& file, const std::string& error) {
  static std::set<std::string> reported;
  if (reported.insert(file).second) engine::EngineLog::Error("Soundwell: " + file + ": " + error);
}

// The sound's clip, once its samples are read (a file whose head was sound but whose data proves
// damaged plays nothing, and is named once).
const engine::AudioClip* ClipOf(Sound& sound) {
  if (sound.pending) {
    std::string error;
    sound.clip = sound.pending->Get(&error);
    // Dropped after a failure too, so a damaged sound is not read again and later plays stop at
    // the null clip.
    sound.pending.reset();
    if (!sound.clip) ReportOnce(sound.file, error);
  }
  return sound.clip.get();
}

Stream* StreamOf(Pool& pool, int32_t streamID) {
  // Finds the first id not below the one asked for. With streams 2, 5 and 9, a search for 6 lands
  // on 9, and the comparison of ids then rejects it.
  auto it = std::lower_bound(pool.streams.begin(), pool.streams.end(), streamID,
                             [](const Stream& s, int32_t id) { return s.id < id; });
  return it == pool.streams.end() || it->id != streamID ? nullptr : &*it;
}

const Stream* StreamOf(int32_t streamID, int32_t audioType) {
  Pool* pool = PoolOf(audioType);
  return pool ? StreamOf(*pool, streamID) : nullptr;
}

// Answers 0 for a stream the pool does not hold, the same value the mixer's Start gives for a
// failure.
engine::VoiceId Voice(int32_t streamID, int32_t audioType) {
  const Stream* s = StreamOf(streamID, audioType);
  return s ? s->voice : 0;
}

}  // namespace

void Soundwell::makePool(int32_t maxStreams, int32_t audioType) {
  Debug("makePool", maxStreams);
  if (audioType < 0 || audioType > 2) return;
  // Remaking a pool stops its streams and forgets its sounds. Both kinds of id start again at 1,
  // so an id kept from the old pool may name something else in the new one.
  releasePool(audioType);
  Pool pool;
  // At least one stream, because with a limit of 0 play would look for a victim in an empty list.
  pool.maxStreams = std::max(1, maxStreams);
  Pools()[static_cast<size_t>(audioType)] = std::move(pool);
}

int32_t Soundwell::load(const std::string& audioFile, int32_t audioType) {
  const std::string name = Slashes(audioFile);
  StartUp();
  if (DEBUG) engine::EngineLog::Info("Soundwell: load(\"" + name + "\")");
  Pool* pool = PoolOf(audioType);
  if (!pool) {
    engine::EngineLog::Info("Soundwell: Use makePool() before load()!");
    return -1;
  }
  // The pool owns what it decodes: an unload frees it. As on a device, the samples are read
  // after the load returns; a play waits for them.
  std::string error = "not found";
  std::shared_ptr<engine::PendingClip> clip;
  // When Find yields nothing the preset "not found" stays as the error to report.
  if (auto path = engine::Resources::Find(name)) clip = engine::AudioClip::LoadFileLater(*path, &error);
  if (!clip) ReportOnce(name, error);
  return Register(*pool, name, std::move(clip));
}

int32_t Soundwell::load(const std::string& path, const std::string& audioFile, int32_t audioType) {
  const std::string folder = Slashes(path);
  StartUp();
  if (DEBUG) engine::EngineLog::Info("Soundwell: load(\"" + folder + "\")");
  Pool* pool = PoolOf(audioType);
  if (!pool) {
    engine::EngineLog::Info("Soundwell: Use makePool() before load()!");
    return -1;
  }
  // The path is used as given, without a lookup through Resources. An absolute audioFile replaces
  // the folder, as joining paths does.
  const std::filesystem::path file = std::filesystem::path(folder) / audioFile;
  std::string error;
  auto clip = engine::AudioClip::LoadFileLater(file, &error);
  if (!clip) ReportOnce(file.string(), error);
  return Register(*pool, file.string(), std::move(clip));
}

// Returns the new stream's id, or -1 without a pool. It returns 0 when the sound is unknown or
// unreadable, when the pool is full of higher priorities, or when the mixer does not start the
// voice.
int32_t Soundwell::play(int32_t soundID, float leftVolume, float rightVolume, int32_t priority, int32_t loop,
                        float rate, int32_t audioType, int64_t startSample) {
  // -1 on the right means the same volume as on the left.
  if (rightVolume == -1) rightVolume = leftVolume;
  Debug("play", soundID, leftVolume, rightVolume, priority, loop, rate);
  Pool* pool = PoolOf(audioType);
  if (!pool) return -1;
  auto sound = pool->sounds.find(soundID);
  if (sound == pool->sounds.end()) return 0;
  // The first play of a sound may wait here for its samples.
  const engine::AudioClip* loaded = ClipOf(sound->second);
  if (!loaded) return 0;
  const auto& clip = *loaded;
  auto& mixer = engine::Audio::Mixer();
  const int64_t now = mixer.mixedSamples();
  // The clamped start serves the pool's own reckoning; the mixer is given startSample unchanged.
  const int64_t start = std::max(startSample, now);
  // Clip samples used up per second; the floor on the rate keeps the division below away from zero
  // and negative speeds.
  const double speed = std::max(0.01, static_cast<double>(rate)) * clip.frequency();
  // Length of one pass in mixer samples, rounded up. A clip of 22050 samples at 44100 Hz and rate
  // 2 uses 88200 a second, so it lasts a quarter of a second.
  const auto once = static_cast<int64_t>(
      std::ceil(static_cast<double>(clip.samples()) * engine::AudioMixer::kSampleRate / speed));
  // loop counts the repeats after the first pass: 0 occupies one length, 2 occupies three, and a
  // negative loop has no end.
  const int64_t end = loop < 0 ? std::numeric_limits<int64_t>::max() : start + once * (1 + std::max(0, loop));

  // The pool plays at most its stream count at once: streams that have ended by the new start
  // do not count; else the lowest priority, oldest one makes room, unless it outranks the new.
  Prune(*pool);
  int32_t overlapping = 0;
  auto victim = pool->streams.end();
  for (auto it = pool->streams.begin(); it != pool->streams.end(); ++it) {
    // A stream ending exactly at the new start is not counted. Only ends are compared, so a stream
    // due to begin later does count.
    if (it->end <= start) continue;
    ++overlapping;
    // Among priorities 3, 1 and 1 the choice falls on the older of the two with 1.
    if (victim == pool->streams.end() || it->priority < victim->priority ||
        (it->priority == victim->priority && it->order < victim->order))
      victim = it;
  }
  // The limit is at least 1, so a victim has been found whenever this holds.
  if (overlapping >= pool->maxStreams) {
    // An equal priority gives way to the new sound; only a higher one turns it away.
    if (victim->priority > priority) return 0;
    // The victim stops now, even when the new sound is scheduled for later.
    mixer.Stop(victim->voice);
    pool->streams.erase(victim);
  }
  engine::VoiceStart voice;
  voice.clip = clip.buffer();
  // The voice has a single volume, so the louder side decides: 0.2 and 0.7 play at 0.7.
  voice.volume = std::clamp(std::max(leftVolume, rightVolume), 0.0f, 1.0f);
  voice.pitch = rate;
  voice.loop = loop != 0;
  // Both 0 and a negative loop give -1 here; voice.loop tells them apart.
  voice.loopCount = loop > 0 ? loop : -1;
  voice.startSample = startSample;
  voice.keepTimeWhenLate = startSample >= 0;
  const engine::VoiceId id = mixer.Start(voice);
  if (id == 0) return 0;
  const int32_t streamID = pool->nextStreamId++;
  // Appending the newest id at the end keeps the list sorted for StreamOf.
  pool->streams.push_back(Stream{streamID, id, soundID, priority, start, end, pool->order++});
  return streamID;
}

// For a stream the pool does not hold, the mixer is handed voice 0.
void Soundwell::pause(int32_t streamID, int32_t audioType) {
  Debug("pause", streamID);
  engine::Audio::Mixer().Pause(Voice(streamID, audioType));
}
void Soundwell::resume(int32_t streamID, int32_t audioType) {
  Debug("resume", streamID);
  engine::Audio::Mixer().Resume(Voice(streamID, audioType));
}
void Soundwell::stop(int32_t streamID, int32_t audioType) {
  Debug("stop", streamID);
  Pool* pool = PoolOf(audioType);
  if (!pool) return;
  if (Stream* stream = StreamOf(*pool, streamID)) {
    engine::Audio::Mixer().Stop(stream->voice);
    // Subtracting the start of the data turns the pointer back into an index. The erase shifts
    // later streams, so the pointer must not be used afterwards.
    pool->streams.erase(pool->streams.begin() + (stream - pool->streams.data()));
  }
}
void Soundwell::pauseAll(int32_t audioType) {
  StartUp();
  if (DEBUG) engine::EngineLog::Info("Soundwell: pauseAll()");
  if (Pool* pool = PoolOf(audioType))
    for (const Stream& s : pool->streams) engine::Audio::Mixer().Pause(s.voice);
}
void Soundwell::resumeAll(int32_t audioType) {
  StartUp();
  if (DEBUG) engine::EngineLog::Info("Soundwell: resumeAll()");
  // Reaches every listed stream, including those paused one by one before pauseAll.
  if (Pool* pool = PoolOf(audioType))
    for (const Stream& s : pool->streams) engine::Audio::Mixer().Resume(s.voice);
}
void Soundwell::setVolume(int32_t streamID, float leftVolume, float rightVolume, int32_t audioType) {
  if (rightVolume == -1) rightVolume = leftVolume;
  Debug("setVolume", streamID, leftVolume, rightVolume);
  engine::Audio::Mixer().SetVolume(Voice(streamID, audioType),
                                   std::clamp(std::max(leftVolume, rightVolume), 0.0f, 1.0f));
}
void Soundwell::setLoop(int32_t streamID, int32_t loop, int32_t audioType) {
  Debug("setLoop", streamID, loop);
  engine::Audio::Mixer().SetLoop(Voice(streamID, audioType), loop != 0);
}
void Soundwell::setPriority(int32_t streamID, int32_t priority, int32_t audioType) {
  Debug("setPriority", streamID, priority);
  Pool* pool = PoolOf(audioType);
  if (!pool) return;
  // The mixer is not told: priority matters only when a later play looks for a victim.
  if (Stream* stream = StreamOf(*pool, streamID)) stream->priority = priority;
}
void Soundwell::setRate(int32_t streamID, float rate, int32_t audioType) {
  Debug("setRate", streamID, rate);
  engine::Audio::Mixer().SetPitch(Voice(streamID, audioType), rate);
}
bool Soundwell::unload(int32_t soundID, int32_t audioType) {
  Debug("unload", soundID);
  Pool* pool = PoolOf(audioType);
  // Removes the sound's entry only; streams already playing it stay listed and are not stopped
  // here.
  return pool && pool->sounds.erase(soundID) > 0;
}
void Soundwell::releasePool(int32_t audioType) {
  StartUp();
  if (DEBUG) engine::EngineLog::Info("Soundwell: releasePool()");
  Pool* pool = PoolOf(audioType);
  if (!pool) return;
  // Must come before the reset, which discards the voice ids needed to stop them.
  for (const Stream& s : pool->streams) engine::Audio::Mixer().Stop(s.voice);
  Pools()[static_cast<size_t>(audioType)].reset();
  engine::AudioClip::DropDecodedAhead();
}

void Soundwell::decodeAhead(const std::string& audioFile) {
  // A name that is not found is passed over silently here; load reports it.
  if (auto path = engine::Resources::Find(Slashes(audioFile))) engine::AudioClip::DecodeAhead(*path);
}

int32_t Soundwell::GetStream(int32_t audioType) {
  return audioType >= 0 && audioType <= 2 ? AndroidVolumeControls::streamMusic : -1;
}
int32_t Soundwell::GetSouceQuality(int32_t audioType) {
  return audioType == 1 ? 1 : audioType == 2 ? 2 : 0;
}
// Types 1 and 2 give 2 and 3; type 0 and any type out of range give 1.
int32_t Soundwell::GetLoadPriority(int32_t audioType) {
  return audioType == 1 ? 2 : audioType == 2 ? 3 : 1;
}

bool Soundwell::HasPool(int32_t audioType) {
  return PoolOf(audioType) != nullptr;
}
int32_t Soundwell::maxStreams(int32_t audioType) {
  Pool* pool = PoolOf(audioType);
  // A pool that exists allows at least one stream, so 0 means there is none.
  return pool ? pool->maxStreams : 0;
}
int32_t Soundwell::loadedCount(int32_t audioType) {
  Pool* pool = PoolOf(audioType);
  // Includes sounds whose data proved unreadable at their first play, since their entries stay.
  return pool ? static_cast<int32_t>(pool->sounds.size()) : 0;
}
bool Soundwell::readyAtLoad(int32_t soundID, int32_t audioType) {
  Pool* pool = PoolOf(audioType);
  if (!pool) return false;
  auto it = pool->sounds.find(soundID);
  // Tells how things stood when load returned; a sound decoded since then still gives false.
  return it != pool->sounds.end() && it->second.readyAtLoad;
}
int32_t Soundwell::activeStreams(int32_t audioType) {
  Pool* pool = PoolOf(audioType);
  if (!pool) return 0;
  // Without this, streams that ended since the last play would be counted.
  Prune(*pool);
  return static_cast<int32_t>(pool->streams.size());
}
engine::VoiceId Soundwell::VoiceOf(int32_t streamID, int32_t audioType) {
  return Voice(streamID, audioType);
}
void Soundwell::Reset() {
  // Releases the pools only; DEBUG and the record of files already reported stay as they are.
  for (int32_t t = 0; t < 3; ++t) releasePool(t);
}

// Changes no volume or stream; the choice is only logged.
void AndroidVolumeControls::SetVolumeControlStream(StreamType streamType) {
  core::PlatformLog::Info("AndroidVolumeControls",
                          std::string("the volume keys control the ") +
                              (streamType == StreamType::StreamMusic ? "music" : "default") + " stream");
}

}  // namespace platform
