#include "gameplay/BeatController.h"

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"

namespace gameplay {
namespace {
engine::Ref<BeatController> g_instance;
}  // namespace

BeatController::BeatController() {
  g_instance = this;
}
BeatController::~BeatController() = default;

BeatController* BeatController::Instance() {
  if (!g_instance) g_instance = engine::SceneManager::FindObjectOfType<BeatController>(true);
  return g_instance.get();
}

void BeatController::Play() {
  playStartTime = engine::Time::time();
  playStartOffset_ = engine::Audio::ClockOffset();
  // A start mapped from game time now is placed where beat 0 is heard; it is heard
  // scheduleAhead later than what is heard now.
  playStartSample = engine::Audio::SampleForGameTime(playStartTime);
  scheduleAhead = engine::Audio::ScheduleAhead();
  scheduleTime = 0;
  currentTime = static_cast<float>(-scheduleAhead);
  const float length = timeline.GetBeatLength();
  previousTime = currentTime - length;
  previousScheduleTime = scheduleTime - length;
  running = true;
  beatListeners.ForEach([&](IBeatListener& l) { l.Play(length); });
  scheduleListeners.ForEach([&](IBeatListener& l) { l.Play(length); });
}

void BeatController::Stop() {
  running = false;
  beatListeners.ForEach([](IBeatListener& l) { l.Stop(); });
  scheduleListeners.ForEach([](IBeatListener& l) { l.Stop(); });
}

void BeatController::Tick() {
  if (!running) return;
  // Game time moves the clock frame by frame; the mixer's drift from it (a device's clock, a
  // stall the mixer played through) moves it as far again, so it stays on what is heard.
  const double since =
      engine::Time::time() - playStartTime + (engine::Audio::ClockOffset() - playStartOffset_);
  scheduleTime = static_cast<float>(since);
  currentTime = static_cast<float>(since - scheduleAhead);
  Report(beatListeners, previousTime, currentTime);
  if (running) Report(scheduleListeners, previousScheduleTime, scheduleTime);
  previousTime = currentTime;
  previousScheduleTime = scheduleTime;
}

void BeatController::Report(const ListenerList<IBeatListener>& listeners, float previous, float current) {
  const float length = timeline.GetBeatLength();
  const int32_t i = BeatTimeline::ClosestIndex(current, length);
  const int32_t p = BeatTimeline::ClosestIndex(previous, length);
  if (i != p) {
    const float leaving = static_cast<float>(p) * length;
    const float entering = static_cast<float>(i) * length;
    // A listener may end the run, and so stop the clock, from inside a call: the listeners
    // after it have had their Stop and get nothing more.
    listeners.ForEach([&](IBeatListener& l) {
      if (!running) return;
      l.LeavingBeat(p, leaving);
      if (running) l.EnteringBeat(i, entering);
    });
  }
  const float t = static_cast<float>(i) * length;
  if (running && previous < t && t <= current) {
    listeners.ForEach([&](IBeatListener& l) {
      if (running) l.Beat(i, t);
    });
  }
}

}  // namespace gameplay
