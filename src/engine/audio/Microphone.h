#pragma once
// Microphone capture into a clip: Start opens a capture device (mono float at the frequency
// asked, SDL converting what the device gives) and returns a silent clip of the length asked;
// what the device captures fills that clip from its start. Without looping the recording stops
// by itself when the clip is full. The clip's samples are written when the recording ends (End,
// or the clip filled up), so a clip read while recording still holds silence.
//
// Stand-in: UseFile makes a WAV or Ogg file the microphone (for tests and machines without one):
// each Start records the file from its beginning, in real time on the frame clock (headless in
// lockstep with the frames), then silence.
//
// Threading contract:
//   - Every public operation is called from the main thread only.
//   - The capture callback (SDL's audio thread) only copies the device's samples into a lock-free
//     queue of fixed blocks: it allocates nothing, takes no lock and logs nothing. A block the
//     full queue cannot take is dropped and reported once by the main thread.
//   - Update (main loop, once a frame) moves the queued samples into the recording.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Microphone {
 public:
  // The name the file stand-in reports as its device.
  static constexpr const char* kFileDeviceName = "mic-file";

  // Names of the capture devices; the stand-in's one name while a file is the microphone.
  static std::vector<std::string> devices();
  // Starts recording from the named device (empty: the default one) into a new mono clip of
  // `lengthSec` seconds at `frequency` Hz, named after the device. None, with the reason logged,
  // when there is no such device or it cannot be opened. A recording already running is ended.
  static std::shared_ptr<AudioClip> Start(const std::string& deviceName, bool loop, int lengthSec,
                                          int frequency);
  // Ends the recording and writes what was captured into its clip.
  static void End(const std::string& deviceName);
  static bool IsRecording(const std::string& deviceName);
  // Frames captured into the clip so far (wrapping when looping).
  static int GetPosition(const std::string& deviceName);

  // Feeds this file as the microphone from now on; an empty path goes back to the real devices.
  // False, with the reason in `error`, when the file cannot be decoded (the previous source stays).
  static bool UseFile(const std::filesystem::path& file, std::string* error = nullptr);
  static bool usingFile();

  // The main loop's hook: the frame took this much real time.
  static void Update(double unscaledDelta);
  // Ends any recording and closes the device (engine shutdown); the file stand-in stays.
  static void Shutdown();
};

}  // namespace engine
