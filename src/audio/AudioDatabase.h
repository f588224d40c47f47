#pragma once
// The audio tables of a scene: each music track, sound effect and voice slot with its file, its
// playback template and its tuning. The tables are data (assets/registries/audio); the sound
// director creates the component in its set-up and the audio engine, the director, the character
// sounds and the ball's face look entries up here. Read-only once created.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioIds.h"
#include "engine/Component.h"

namespace audio {

// The playback template of an entry: what the engine audio source made from it starts with.
struct AudioSourcePrefab {
  std::string clip;      // packaged clip resource ("Music/Menu001"); empty: no clip
  std::string clipName;  // sound templates: the sound file's name without folder and extension
  float volume = 1;
  bool loop = false;
  float pitch = 1;
};

struct AudioTables {
  struct SingSection {
    float start = 0;  // seconds
    float end = 0;
  };
  struct MusicEntry {
    MusicType type = MusicType::Menu001;
    Audio::Extension extension = Audio::Extension::wav;
    Audio::Extension androidMusicCutsExtension = Audio::Extension::wav;
    std::string androidMusicCutsPrefix;
    int32_t androidMusicCutsNumber = 0;
    std::optional<AudioSourcePrefab> sourcePrefab;
    std::vector<SingSection> singSections;
  };
  struct SoundEntry {
    SoundType type = SoundType::None;
    Audio::Extension extension = Audio::Extension::wav;
    std::optional<AudioSourcePrefab> sourcePrefab;
  };
  struct VoiceEntry {
    VoiceType type = VoiceType::BallKilled;
    VoiceName name = VoiceName::BallKilled;
    SoundType eqvivalentSoundType = SoundType::None;
    Audio::Extension extension = Audio::Extension::wav;
    std::optional<AudioSourcePrefab> sourcePrefab;
    float clipSize = 5;
    float minPitch = 1;
    float maxPitch = 1;
  };

  std::vector<MusicEntry> musicEntrties;
  std::vector<SoundEntry> soundEntrties;
  std::vector<VoiceEntry> voiceEntrties;

  // The first entry of the key, or none. A sound or voice without one logs
  // "Hiányzó adat (type:<name>)"; a track without one does not.
  const MusicEntry* GetAudioData(MusicType type) const;
  const SoundEntry* GetAudioData(SoundType type) const;
  const VoiceEntry* GetAudioData(VoiceType type) const;
};

class AudioDatabase : public engine::Component, public AudioTables {
 public:
  static constexpr const char* kTemplateName = "AudioDatabase";
  static constexpr const char* kDataResource = "registries/audio";
  static inline const std::string musicDirectory = "Music";
  static inline const std::string soundDirectory = "Sound";
  static inline const std::string voiceDirectory = "Voice";  // the voice paths spell "/Voice/" out

  AudioDatabase();
  ~AudioDatabase() override;

  // The table component in use: the one created last, else the first found in the scene.
  static AudioDatabase* Instance();
  // The tables in use: Instance's, else those of the last component created, which stay
  // readable after its scene has gone (until the next one is created). None before any.
  static const AudioTables* Tables();

  // Reads the tables; false (the notes logged) when the data has unusable values.
  bool ReadFrom(const nlohmann::ordered_json& data);
  // A new object with the component, filled from the packaged tables.
  static AudioDatabase* Create(engine::GameObject* parent);
};

}  // namespace audio
