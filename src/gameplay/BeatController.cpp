#include "gameplay/BeatController.h"

#include "engine/SceneManager.h"
#include "engine/Time.h"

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
  currentTime = static_cast<float>(engine::Time::time() - playStartTime);
  const float length = timeline.GetBeatLength();
  previousTime = currentTime - length;
  running = true;
  beatListeners.ForEach([&](IBeatListener& l) { l.Play(length); });
}

void BeatController::Stop() {
  running = false;
  beatListeners.ForEach([](IBeatListener& l) { l.Stop(); });
}

void BeatController::Tick() {
  if (!running) return;
  currentTime = static_cast<float>(engine::Time::time() - playStartTime);
  const float length = timeline.GetBeatLength();
  const int32_t i = BeatTimeline::ClosestIndex(currentTime, length);
  const int32_t p = BeatTimeline::ClosestIndex(previousTime, length);
  if (i != p) {
    const float leaving = static_cast<float>(p) * length;
    const float entering = static_cast<float>(i) * length;
    // A listener may end the run, and so stop the clock, from inside a call: the listeners
    // after it have had their Stop and get nothing more.
    beatListeners.ForEach([&](IBeatListener& l) {
      if (!running) return;
      l.LeavingBeat(p, leaving);
      if (running) l.EnteringBeat(i, entering);
    });
  }
  const float t = static_cast<float>(i) * length;
  if (running && previousTime < t && t <= currentTime) {
    beatListeners.ForEach([&](IBeatListener& l) {
      if (running) l.Beat(i, t);
    });
  }
  previousTime = currentTime;
}

}  // namespace gameplay
