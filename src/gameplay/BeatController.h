#pragma once
// The only clock of a run: game time since Play, turned into beats at the timeline's tempo and
// told to the listeners in registration order (level controller, ball controller, music layers).
// The music follows this clock, never the reverse.
#include <cstdint>

#include "engine/Component.h"
#include "gameplay/BeatTimeline.h"
#include "gameplay/IBeatListener.h"
#include "gameplay/ListenerList.h"

namespace gameplay {

class BeatController : public engine::Component {
 public:
  BeatController();
  ~BeatController() override;

  // The scene's clock: the one created last, else the first found by one scene search.
  static BeatController* Instance();

  const BeatTimeline& Timeline() const { return timeline; }
  void Initialize(const BeatTimeline& t) { timeline = t; }
  float CurrentTime() const { return currentTime; }
  bool IsRunning() const { return running; }

  void AddBeatListener(IBeatListener* beatListener) { beatListeners.Add(beatListener); }
  void Play();
  void Stop();

  // The per-frame step; public so that a simulation can drive the clock without a scene.
  void Tick();

  BeatTimeline timeline;
  float currentTime = 0;
  float previousTime = 0;
  bool running = false;
  // Kept in double: game time counts from the start of the app, and in single precision a late
  // start would blur the beat by milliseconds.
  double playStartTime = 0;

 protected:
  void Update() override { Tick(); }

 private:
  ListenerList<IBeatListener> beatListeners;
};

}  // namespace gameplay
