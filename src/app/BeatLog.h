#pragma once
// The --beat-log file: a line for every beat the run's clock reports, written as it is reported,
// so that what the run does on a beat can be measured from outside against what the mix holds
// (tools/beat_alignment). Each line:
//   frame <n> sample <s> beat <i> at <t> clock <c>
// the frame, the mixer sample heard in it (where a sound started in it begins, less a device's
// latency), the beat and its time, and the clock's time in that frame (seconds of the run; the
// beat is heard (c - t) seconds before the frame's sample). With --audio-out, a line
//   recording from sample <r>
// before the first beat tells the mixer sample of the recording's first frame. A component of
// the game scene, so it goes with the clock it listens to. Main thread.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/Component.h"
#include "gameplay/BeatController.h"
#include "gameplay/IBeatListener.h"

namespace app {

class BeatLog : public engine::Component, public gameplay::IBeatListener {
 public:
  using File = std::shared_ptr<std::FILE>;
  // The file, made anew; none when it cannot be written.
  static File Open(const std::filesystem::path& path);
  // Logs the clock's beats into the file from now on.
  void Attach(File file, gameplay::BeatController& clock);

  void Play(float) override {}
  void Stop() override;
  void Beat(int32_t beatIndex, float beatTime) override;
  void EnteringBeat(int32_t, float) override {}
  void LeavingBeat(int32_t, float) override {}

 private:
  File file_;
  engine::Ref<gameplay::BeatController> clock_;
  bool toldRecording_ = false;
};

}  // namespace app
