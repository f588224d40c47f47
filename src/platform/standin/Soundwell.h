#pragma once
// Desktop stand-in for the Java side of the sound-pool bridge: Android's SoundPool, one pool per
// audio type (0 music, 1 sound, 2 voice), played on the engine's mixer. A load reads and checks
// its file; as on a device, the samples are decoded after it returns (on the engine's decoder
// thread), and the first play of the sound waits for them. A play is one mixer voice.
//
// As on a device: sound ids are 1, 2, 3 ... in load order per pool (-1 for a failed load: a file
// missing or not a clip; one whose data proves damaged while decoded keeps its id and plays
// nothing);
// stream ids are positive, 0 when the pool refuses a play (an unknown sound id, or every stream
// busy with higher priority); a pool plays at most its stream count at once and stops the lowest
// priority (then oldest) stream to make room; rates are what the caller passes.
// Beyond a device: a play may name the mixer sample it starts on, so a music cut lands on its
// beat's sample; and the decoder can work ahead of the loads (decodeAhead). The expansion-file source of
// packaged clips does not exist on the desktop; packaged clips come from the asset roots. Main thread only.
#include <cstdint>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace platform {

class Soundwell {
 public:
  // Write a line to the engine log for every call (set from the log switch at first use).
  static inline bool DEBUG = false;
  static constexpr bool hasOBB = false;

  static void makePool(int32_t maxStreams, int32_t audioType);
  // A clip packaged with the app; -1 on failure.
  static int32_t load(const std::string& audioFile, int32_t audioType);
  // The file path + "/" + audioFile from the device's storage; -1 on failure.
  static int32_t load(const std::string& path, const std::string& audioFile, int32_t audioType);
  // rightVolume -1: the left volume. loop: -1 forever, 0 once, n extra times. startSample -1:
  // at once. A stream id, 0 when refused, -1 without a pool.
  static int32_t play(int32_t soundID, float leftVolume, float rightVolume, int32_t priority, int32_t loop,
                      float rate, int32_t audioType, int64_t startSample = -1);
  static void pause(int32_t streamID, int32_t audioType);
  static void resume(int32_t streamID, int32_t audioType);
  static void stop(int32_t streamID, int32_t audioType);
  static void pauseAll(int32_t audioType);
  static void resumeAll(int32_t audioType);
  static void setVolume(int32_t streamID, float leftVolume, float rightVolume, int32_t audioType);
  static void setLoop(int32_t streamID, int32_t loop, int32_t audioType);
  static void setPriority(int32_t streamID, int32_t priority, int32_t audioType);
  static void setRate(int32_t streamID, float rate, int32_t audioType);
  static bool unload(int32_t soundID, int32_t audioType);
  static void releasePool(int32_t audioType);
  // Beyond a device: reads and decodes a packaged clip on the decoder thread before the pool is
  // asked to load it, so that load and its first play find the samples ready. What was decoded
  // ahead and never loaded is let go when a pool is released.
  static void decodeAhead(const std::string& audioFile);

  // Lookups of the type table: stream type (3, Android's music stream, for every pool; -1 for
  // another value), source quality and load priority.
  static int32_t GetStream(int32_t audioType);
  static int32_t GetSouceQuality(int32_t audioType);
  static int32_t GetLoadPriority(int32_t audioType);

  // ---- desktop only: what the pools hold, for tests and the benchmark ----
  static bool HasPool(int32_t audioType);
  static int32_t maxStreams(int32_t audioType);
  static int32_t loadedCount(int32_t audioType);
  // Whether the sound's samples were already decoded when it was loaded.
  static bool readyAtLoad(int32_t soundID, int32_t audioType);
  // Streams of the pool that still sound or wait for their start.
  static int32_t activeStreams(int32_t audioType);
  // The mixer voice of a stream (0 when it has none).
  static engine::VoiceId VoiceOf(int32_t streamID, int32_t audioType);
  static void Reset();  // every pool released (tests)
};

// Which stream the hardware volume keys control. Nothing calls it; on the desktop it logs.
class AndroidVolumeControls {
 public:
  enum class StreamType : int32_t { Default = 0, StreamMusic = 1 };
  static constexpr int32_t streamMusic = 3;
  static constexpr int32_t streamDefault = -2147483648;
  static void SetVolumeControlStream(StreamType streamType);
};

}  // namespace platform
