/*
 * Turns play, pause and seek calls into mixer commands for one voice handle. StartVoice begins
 * each voice with the stored volume, pitch and loop flag, so values set while nothing plays still
 * count. When the mixer reports None for the handle, time and SetTime work on pendingTime_
 * instead.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"

namespace engine {

AudioSource::~AudioSource() {
  Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
  pendingTime_ = 0;
}

void AudioSource::SetVolume(float volume) {
  // std::clamp would let NaN through, so non-finite input becomes silence.
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  Audio::Mixer().SetVolume(voice_, volume_);
}
void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  Audio::Mixer().SetPitch(voice_, pitch_);
}
void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  Audio::Mixer().SetLoop(voice_, loop_);
}

void AudioSource::StartVoice(int64_t startSample, bool keepTime) {
  auto& mixer = Audio::Mixer();
  mixer.Stop(voice_);
  // Cleared before the clip check, so a source without a clip keeps no old handle.
  voice_ = 0;
  if (!clip_) return;
  VoiceStart start;
  start.clip = clip_->buffer();
  start.volume = volume_;
  start.pitch = pitch_;
  start.loop = loop_;
  start.startSample = startSample;
  start.keepTimeWhenLate = keepTime;
  // In the clip's own frames: 1.5 s at 44100 Hz is frame 66150. It is used once, so a later start
  // begins at 0 unless SetTime sets it again.
  start.offsetFrames = pendingTime_ * clip_->frequency();
  pendingTime_ = 0;
  voice_ = mixer.Start(start);
}

void AudioSource::Play() {
  if (isPaused()) {
    UnPause();
    return;
  }
  StartVoice(-1, false);
}

void AudioSource::PlayScheduled(double dspTime, bool keepTimeWhenLate) {
  // Rounded to the nearest mixer sample: 2.5 s is sample 120000.
  StartVoice(std::llround(dspTime * AudioMixer::kSampleRate), keepTimeWhenLate);
}

void AudioSource::Pause() {
  Audio::Mixer().Pause(voice_);
}
void AudioSource::UnPause() {
  Audio::Mixer().Resume(voice_);
}

void AudioSource::Stop() {
  Audio::Mixer().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  const VoiceState s = Audio::Mixer().State(voice_);
  return s == VoiceState::Playing || s == VoiceState::Scheduled;
}
bool AudioSource::isPaused() const {
  return Audio::Mixer().State(voice_) == VoiceState::Paused;
}

float AudioSource::time() const {
  if (!clip_) return 0;
  if (Audio::Mixer().State(voice_) == VoiceState::None) return static_cast<float>(pendingTime_);
  const double frames = Audio::Mixer().Position(voice_);
  const double n = static_cast<double>(clip_->samples());
  // A looping position folds back, 250 frames in a 100-frame clip giving 50; otherwise it is held
  // at the clip's end. The n > 0 test keeps fmod from dividing by zero.
  const double wrapped = loop_ && n > 0 ? std::fmod(frames, n) : std::min(frames, n);
  return static_cast<float>(wrapped / clip_->frequency());
}

void AudioSource::SetTime(float seconds) {
  if (!clip_) return;
  const double t =
      std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, clip_->length()) : 0.0;
  if (Audio::Mixer().State(voice_) == VoiceState::None) {
    pendingTime_ = t;
    return;
  }
  Audio::Mixer().Seek(voice_, t * clip_->frequency());
}

}  // namespace engine
