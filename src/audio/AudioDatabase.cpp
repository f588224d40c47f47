/*
 * Fills the audio tables from packaged JSON and finds entries in them by type. Create makes the
 * component and ReadFrom fills its three lists. Callers reach them through Tables, which prefers a
 * live component and otherwise falls back to a copy that the destructor left behind. Both the live
 * reference and the copy are shared by the whole process.
 */
#include "audio/AudioDatabase.h"

#include "core/logging/Logger.h"
#include "core/registries/RegistryJson.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace audio {
namespace {
engine::Ref<AudioDatabase> g_instance;
// The tables of the last component created, kept when its scene ends.
std::shared_ptr<const AudioTables> g_retained;

// Gives the JSON reader a plain function for one enum type, whose address can be passed to Enum.
template <class E>
std::optional<E> FromName(std::string_view name) {
  return core::EnumFromName<E>(name);
}

void ReadPrefab(core::RegistryJson& json, std::optional<AudioSourcePrefab>& out) {
  // Without the key the entry keeps an empty optional. With it, fields left out keep the struct's
  // defaults, such as volume 1 and pitch 1.
  if (!json.Has("sourcePrefab")) return;
  AudioSourcePrefab prefab;
  json.Object("sourcePrefab", [&](core::RegistryJson& p) {
    p.String("clip", prefab.clip);
    p.String("clipName", prefab.clipName);
    p.Float("volume", prefab.volume);
    p.Bool("loop", prefab.loop);
    p.Float("pitch", prefab.pitch);
  });
  out = prefab;
}

void MissingData(const std::string& name) {
  core::Logger::LogError("Hiányzó adat (type:" + name + ")");
}
}  // namespace

// The pointer leads into the vector, so it holds only while these tables live and their list is
// not changed.
const AudioTables::MusicEntry* AudioTables::GetAudioData(MusicType type) const {
  for (const auto& e : musicEntrties)
    if (e.type == type) return &e;
  return nullptr;
}
const AudioTables::SoundEntry* AudioTables::GetAudioData(SoundType type) const {
  for (const auto& e : soundEntrties)
    if (e.type == type) return &e;
  MissingData(Name(type));
  return nullptr;
}
const AudioTables::VoiceEntry* AudioTables::GetAudioData(VoiceType type) const {
  for (const auto& e : voiceEntrties)
    if (e.type == type) return &e;
  MissingData(Name(type));
  return nullptr;
}

AudioDatabase::AudioDatabase() {
  // The newest component takes over at once, even while an older one still exists.
  g_instance = this;
}
AudioDatabase::~AudioDatabase() {
  // Copies just the AudioTables part, and only for the component in use, so an older one that ends
  // later cannot replace the newer tables. The previous copy is released here, so a pointer from
  // Tables should not be kept across scene changes.
  if (g_instance.get() == this) g_retained = std::make_shared<AudioTables>(*this);
}

AudioDatabase* AudioDatabase::Instance() {
  // Searches the scene when the reference is empty, and remembers what it finds for the next call.
  if (!g_instance) g_instance = engine::SceneManager::FindObjectOfType<AudioDatabase>(true);
  return g_instance.get();
}

const AudioTables* AudioDatabase::Tables() {
  if (auto* live = Instance()) return live;
  return g_retained.get();
}

bool AudioDatabase::ReadFrom(const nlohmann::ordered_json& data) {
  // Problems from the three lists gather here and are reported together at the end.
  std::vector<std::string> notes;
  core::RegistryJson json(data, "audio", notes);
  json.Objects<MusicEntry>("musicEntrties", musicEntrties, [](core::RegistryJson& j, MusicEntry& e) {
    j.Enum("type", e.type, &FromName<MusicType>);
    j.Enum("extension", e.extension, &FromName<Audio::Extension>);
    j.Enum("androidMusicCutsExtension", e.androidMusicCutsExtension, &FromName<Audio::Extension>);
    j.String("androidMusicCutsPrefix", e.androidMusicCutsPrefix);
    j.Int("androidMusicCutsNumber", e.androidMusicCutsNumber);
    ReadPrefab(j, e.sourcePrefab);
    j.Objects<SingSection>("singSections", e.singSections, [](core::RegistryJson& s, SingSection& span) {
      s.Float("start", span.start);
      s.Float("end", span.end);
    });
  });
  json.Objects<SoundEntry>("soundEntrties", soundEntrties, [](core::RegistryJson& j, SoundEntry& e) {
    j.Enum("type", e.type, &FromName<SoundType>);
    j.Enum("extension", e.extension, &FromName<Audio::Extension>);
    ReadPrefab(j, e.sourcePrefab);
  });
  json.Objects<VoiceEntry>("voiceEntrties", voiceEntrties, [](core::RegistryJson& j, VoiceEntry& e) {
    j.Enum("type", e.type, &FromName<VoiceType>);
    j.Enum("name", e.name, &FromName<VoiceName>);
    j.Enum("eqvivalentSoundType", e.eqvivalentSoundType, &FromName<SoundType>);
    j.Enum("extension", e.extension, &FromName<Audio::Extension>);
    ReadPrefab(j, e.sourcePrefab);
    j.Float("clipSize", e.clipSize);
    j.Float("minPitch", e.minPitch);
    j.Float("maxPitch", e.maxPitch);
  });
  return core::ReportRegistryNotes(kDataResource, notes);
}

AudioDatabase* AudioDatabase::Create(engine::GameObject* parent) {
  auto* object = engine::GameObject::Create(kTemplateName, parent);
  auto* db = object->AddComponent<AudioDatabase>();
  // Missing data leaves the tables empty, and ReadFrom's result is not passed on; the component is
  // returned either way.
  if (auto data = core::LoadRegistryData(kDataResource)) db->ReadFrom(*data);
  return db;
}

}  // namespace audio
