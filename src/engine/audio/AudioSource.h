#pragma once
// A component that plays one clip at a time on the mixer: volume, pitch, loop, pause and
// resume, playback time get and set, and a start scheduled on the audio clock (dspTime) that
// lands on its exact sample. Play on a paused source resumes it. Disabling or destroying the
// source stops it. Main thread only.
#include <memory>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip);  // stops what plays
  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);

  void Play();
  // Starts at this audio-clock time (seconds, Audio::dspTime's clock); a time already passed
  // starts at once. `keepTimeWhenLate` starts a late one as far into the clip as it is late.
  void PlayScheduled(double dspTime, bool keepTimeWhenLate = false);
  void Pause();
  void UnPause();
  void Stop();

  // Playing or waiting for its scheduled start; not while paused.
  bool isPlaying() const;
  bool isPaused() const;
  // Seconds into the clip.
  float time() const;
  void SetTime(float seconds);

 protected:
  void OnDisable() override { Stop(); }

 private:
  void StartVoice(int64_t startSample, bool keepTime);

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1, pitch_ = 1;
  bool loop_ = false;
  VoiceId voice_ = 0;
  double pendingTime_ = 0;  // a time set while nothing plays: where the next Play begins
};

}  // namespace engine
