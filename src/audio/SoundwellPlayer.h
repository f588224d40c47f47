#pragma once
// The sound-pool registry the audio sources call: per audio type, which pool sound id belongs to
// which clip name and which stream the latest play of each sound returned, so callers address
// clips by name only. Static, alive for the whole run of the app; main thread only.
//
// Unlike the pool's first bridge, a load that fails (a missing or damaged file, or no pool yet)
// registers nothing, so a later load of that name can still succeed; and a play of a name that
// was never loaded plays nothing and registers nothing.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "audio/AudioIds.h"

namespace audio {

class SoundwellPlayer {
 public:
  static constexpr int32_t maxMusicCut = 150;
  static constexpr int32_t maxSoundNumber = 50;
  static constexpr int32_t maxVoiceNumber = 8;

  // Makes the type's pool with that many streams, once (until UnLoadAll).
  static void Initialize(int32_t soundNumber, NativeAudioType audioType);
  // A packaged clip under the name ID, once per name.
  static void Load(const std::string& ID, const std::string& path, NativeAudioType audioType);
  // A file of the device's storage (folder path, file name), once per name.
  static void Load(const std::string& ID, const std::string& path, const std::string& file,
                   NativeAudioType audioType);
  static bool IsLoaded(const std::string& ID, NativeAudioType audioType);
  // Desktop only: the pool's decoder reads a packaged clip ahead of the Load that will name it.
  static void DecodeAhead(const std::string& path);
  // Plays with both volumes `volume`, the rate clamped to [0.5, 2]. startSample (desktop only):
  // the mixer sample the play starts on, -1 at once.
  static void Play(const std::string& ID, float volume, int32_t priority, int32_t loop, float rate,
                   NativeAudioType audioType, int64_t startSample = -1);
  // These act on the clip's latest stream.
  static void Stop(const std::string& ID, NativeAudioType audioType);
  static void Pause(const std::string& ID, NativeAudioType audioType);
  static void Resume(const std::string& ID, NativeAudioType audioType);
  static void SetVolume(const std::string& ID, float value, NativeAudioType audioType);
  static void PauseAll(NativeAudioType audioType);
  static void ResumeAll(NativeAudioType audioType);
  static void Unload(const std::string& ID, NativeAudioType audioType);
  static void UnLoadAll(NativeAudioType audioType);

  // The type's maps (none for Master and other values).
  static std::map<std::string, int32_t>* GetIDs(NativeAudioType audioType);
  static std::map<int32_t, int32_t>* GetStreamIDs(NativeAudioType audioType);
  static int32_t GetSoundIdByClipName(const std::string& ID, NativeAudioType audioType);
  static int32_t GetStreamIdBySoundId(int32_t soundId, NativeAudioType audioType);
  static int32_t GetStreamIdByClipName(const std::string& ID, NativeAudioType audioType);
  // The name's id, or the lowest positive id not yet a value of the name map, registered for it.
  static int32_t CreateSoundIdByClipName(const std::string& ID, NativeAudioType audioType);

  static const std::vector<NativeAudioType>& initializedAudioList();
  // Everything forgotten and every pool released (tests).
  static void Reset();
};

}  // namespace audio
