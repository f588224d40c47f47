/*
 * Writes a text line for each beat of a clock to a shared C file. Open makes the file, Attach
 * keeps it and subscribes to the clock, and from then on Beat writes and Stop flushes.
 */
#include "app/BeatLog.h"

#include "engine/Time.h"
#include "engine/audio/Audio.h"

namespace app {

BeatLog::File BeatLog::Open(const std::filesystem::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return nullptr;
  // The last owner to let go closes the file. A failed open returns earlier, as this deleter would
  // otherwise run fclose on null.
  return File(f, [](std::FILE* file) { std::fclose(file); });
}

void BeatLog::Attach(File file, gameplay::BeatController& clock) {
  file_ = std::move(file);
  clock_ = &clock;
  clock.AddBeatListener(this);
}

void BeatLog::Beat(int32_t beatIndex, float beatTime) {
  if (!file_ || !clock_) return;
  // The mix an --audio-out file holds begins where the recording began, not at sample 0.
  if (const int64_t from = engine::Audio::RecordingStartSample(); from >= 0 && !toldRecording_) {
    // A negative start prints nothing and leaves the flag unset, so a later beat can still write
    // this line.
    std::fprintf(file_.get(), "recording from sample %lld\n", static_cast<long long>(from));
    toldRecording_ = true;
  }
  const double heard = engine::Audio::HeardSampleForGameTime(engine::Time::time());
  std::fprintf(file_.get(), "frame %lld sample %.1f beat %d at %.6f clock %.6f\n",
               static_cast<long long>(engine::Time::frameCount()), heard, beatIndex,
               static_cast<double>(beatTime), static_cast<double>(clock_->currentTime));
}

void BeatLog::Stop() {
  if (file_) std::fflush(file_.get());
}

}  // namespace app
