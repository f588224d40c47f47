#pragma once
// The only clock of a run: the time of what the mixer plays, counted from the sample on which
// beat 0 is heard, turned into beats at the timeline's tempo and told to the listeners in
// registration order (level controller, ball controller, then the music layers). So the ball
// moves, and taps are judged, on the beat the player hears. The music follows this clock, never
// the reverse: its layers hear each beat Audio::ScheduleAhead() early, which lets what they start
// on a beat be placed on that beat's sample before the mixer reaches it.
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

  // Told of each beat as it is heard (the level and ball controllers).
  void AddBeatListener(IBeatListener* beatListener) { beatListeners.Add(beatListener); }
  // Told of each beat scheduleAhead seconds before it is heard (what starts sounds on beats).
  void AddScheduleListener(IBeatListener* listener) { scheduleListeners.Add(listener); }
  void Play();
  void Stop();

  // The per-frame step; public so that a simulation can drive the clock without a scene.
  void Tick();

  BeatTimeline timeline;
  // Seconds of what is heard since beat 0 (negative for the lead before beat 0 is heard).
  float currentTime = 0;
  float previousTime = 0;
  bool running = false;
  // Kept in double: game time counts from the start of the app, and in single precision a late
  // start would blur the beat by milliseconds.
  double playStartTime = 0;
  // The mixer sample on which beat 0 is heard; every beat lies a whole number of beat lengths on.
  int64_t playStartSample = 0;
  // How much earlier than heard the schedule listeners are told of a beat, fixed at Play.
  double scheduleAhead = 0;
  // The schedule listeners' time: currentTime + scheduleAhead; 0 in the frame of Play.
  float scheduleTime = 0;
  float previousScheduleTime = 0;

 protected:
  void Update() override { Tick(); }

 private:
  // One frame's leaving, entering and beat calls for the move from `previous` to `current`.
  void Report(const ListenerList<IBeatListener>& listeners, float previous, float current);

  // The audio clock less game time at Play: the clock follows the mixer's drift from it.
  double playStartOffset_ = 0;
  ListenerList<IBeatListener> beatListeners;
  ListenerList<IBeatListener> scheduleListeners;
};

}  // namespace gameplay
