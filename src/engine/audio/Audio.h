#pragma once
// The engine's audio output: one mixer, fed either to the sound device by the SDL audio callback
// or, headless and without a device, pulled by the main loop in lockstep with the frame clock
// (800 frames per 1/60 s step). It keeps the audio clock (dspTime, what the mixer has produced)
// and the mapping from game time to that clock that scheduled starts use; it can record what it
// mixes to a WAV file. Main thread only, apart from the callback (see AudioMixer.h).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace engine {

struct AudioDeviceInfo {
  bool open = false;     // false: silent, the mixer runs on the main loop's clock
  std::string driver;    // SDL's audio driver, when a device is open
  int bufferFrames = 0;  // frames the device asks for per callback
  double bufferSeconds = 0;
  // How long after it is mixed a sample is heard: the buffer the device reports it plays from.
  double latencySeconds = 0;
};

class Audio {
 public:
  // How far ahead of the game clock a start mapped from game time is placed: enough for the
  // frames between a beat and its last staggered start, and for the buffer being mixed.
  static constexpr double kScheduleLead = 0.075;
  static constexpr int kDeviceBufferFrames = 512;

  // Opens the sound device when asked (a failure runs silent and says so once); otherwise the
  // mixer is pulled by the main loop. Starts at sample 0 with no voices.
  static void Start(bool openDevice);
  static void Shutdown();

  static AudioMixer& Mixer();
  static const AudioDeviceInfo& Device();

  // The audio clock in seconds: samples mixed so far / 48000.
  static double dspTime();
  static int64_t dspSample() { return Mixer().mixedSamples(); }

  // The main loop's hooks: the frame began at this game time; the frame ended after this much
  // real time (lockstep mixing and silent running pull the mixer here).
  static void BeginFrame(double gameTime);
  static void EndFrame(double unscaledDelta);
  // Mixes frames at once without a device (tests, lockstep). Without a recording or a tap the
  // samples are not worked out, only everything they would have told (AudioMixer::Advance).
  static void Pull(int frames);

  // The mixer sample at which something due at this game time is heard, kScheduleLead ahead of
  // the game clock. Kept in step with the device frame by frame.
  static int64_t SampleForGameTime(double gameTime);
  static double DspTimeForGameTime(double gameTime) {
    return static_cast<double>(SampleForGameTime(gameTime)) / AudioMixer::kSampleRate;
  }
  // Seconds: the audio clock less game time, as the two mappings below use it this frame.
  static double ClockOffset();
  // The mixer sample heard at this game time, to a fraction: where a sound started in this frame
  // begins, less the device's latency. On the same mapping as SampleForGameTime, which it trails
  // by ScheduleAhead.
  static double HeardSampleForGameTime(double gameTime);
  // How far ahead of what is heard a start mapped from game time is placed: kScheduleLead and
  // the device's latency, in seconds.
  static double ScheduleAhead();

  // Test hook: without a device, every block mixed is also handed to this function (none: off).
  static void SetMixTap(std::function<void(const float* stereo, int frames)> tap);

  // Everything mixed from now on goes to this WAV file until StopRecording (also at Shutdown).
  static bool StartRecording(const std::filesystem::path& path);
  static bool StopRecording();
  // The mixer sample of the recording's first frame (a device may have played before it began);
  // -1 until its first frame is mixed.
  static int64_t RecordingStartSample();
};

}  // namespace engine
