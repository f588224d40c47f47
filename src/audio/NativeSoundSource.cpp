/*
 * Plays sounds and voices through one of two back ends, chosen anew on each call by IsPoolPath().
 * The lifecycle overrides run the NativeAudioSource step first and then pass the same action to
 * SoundwellPlayer or to the engine source. The pool is addressed by Id() and nativeAudioType, so
 * the voice class inherits the playback code and changes just those two. Both constructors leave
 * nativeSound false, so whoever wants the pool must set it before Play().
 */
#include "audio/NativeSoundSource.h"

#include "audio/SoundwellPlayer.h"
#include "engine/GameObject.h"

namespace audio {

NativeSoundSource::NativeSoundSource(const std::optional<AudioSourcePrefab>& prefab,
                                     engine::Component* script, engine::GameObject* parent,
                                     std::optional<SoundType> soundType)
    : NativeAudioSource(prefab, script, parent) {
  if (soundType) type = *soundType;
  if (audioSource) audioSource->gameObject()->SetName(soundType ? Name(*soundType) : "");
  // nativeSound is still false here, so the starting volume does not go to the pool. That matters
  // for a voice, whose channel and name are not set until this constructor has returned.
  StartAtSoundVolume();
}

void NativeSoundSource::StartAtSoundVolume() {
  SetVolume(GetGameSoundVolume());
}

void NativeSoundSource::Release() {
  NativeAudioSource::Release();
  if (IsPoolPath()) SoundwellPlayer::Unload(Id(), nativeAudioType);
}

void NativeSoundSource::Renew() {
  NativeAudioSource::Renew();
  // Cleared before the volume is set: with the flag of the last start still up, SetVolume would
  // also change the pool's sound of this name.
  nativeSound = false;
  StartAtSoundVolume();
}

float NativeSoundSource::GetPosition() const {
  // Time since the start by the clock, not a place read from the clip; the manager measures its
  // repeat window with it.
  return static_cast<float>(Now() - startTime);
}

void NativeSoundSource::SetVolume(float volume) {
  NativeAudioSource::SetVolume(volume);
  if (IsPoolPath()) SoundwellPlayer::SetVolume(Id(), GetVolume(), nativeAudioType);
}

void NativeSoundSource::Play() {
  // Tested ahead of the base call, so that a paused source does not reach the code below and start
  // again from the beginning.
  if (IsPaused()) {
    NativeAudioSource::Play();  // resumes, and that is all
    return;
  }
  NativeAudioSource::Play();
  if (IsPoolPath()) {
    SoundwellPlayer::Play(Id(), GetVolume(), 1, IsLoop() ? -1 : 0, EnginePitch(), nativeAudioType);
  } else if (audioSource) {
    audioSource->Play();
  }
}

void NativeSoundSource::Pause() {
  NativeAudioSource::Pause();
  if (IsPoolPath())
    SoundwellPlayer::Pause(Id(), nativeAudioType);
  else if (audioSource)
    audioSource->Pause();
}

void NativeSoundSource::Resume() {
  NativeAudioSource::Resume();
  if (IsPoolPath())
    SoundwellPlayer::Resume(Id(), nativeAudioType);
  else if (audioSource)
    audioSource->Play();
}

void NativeSoundSource::StopAudio() {
  NativeAudioSource::StopAudio();
  if (IsPoolPath()) {
    Mute(true, false);
    SoundwellPlayer::Stop(Id(), nativeAudioType);
  } else if (audioSource) {
    audioSource->Stop();
  }
}

void NativeSoundSource::Initialize(int32_t soundNumber, NativeAudioType audioType) {
  SoundwellPlayer::Initialize(soundNumber, audioType);
}
void NativeSoundSource::Load(const std::string& id, const std::string& directory, NativeAudioType audioType) {
  SoundwellPlayer::Load(id, directory, audioType);
}
void NativeSoundSource::Load(const std::string& id, const std::string& path, const std::string& file,
                             NativeAudioType audioType) {
  SoundwellPlayer::Load(id, path, file, audioType);
}
bool NativeSoundSource::IsLoaded(const std::string& id, NativeAudioType audioType) {
  // The lookup returns a number, and zero or less counts as not loaded.
  return SoundwellPlayer::GetSoundIdByClipName(id, audioType) > 0;
}
void NativeSoundSource::Unload(const std::string& id, NativeAudioType audioType) {
  SoundwellPlayer::Unload(id, audioType);
}
void NativeSoundSource::Unload(SoundType soundType, NativeAudioType) {
  SoundwellPlayer::Unload(Name(soundType), NativeAudioType::Sound);
}
void NativeSoundSource::UnloadAll(NativeAudioType audioType) {
  SoundwellPlayer::UnLoadAll(audioType);
}

NativeVoiceSource::NativeVoiceSource(const std::optional<AudioSourcePrefab>& prefab,
                                     engine::Component* script, engine::GameObject* parent,
                                     VoiceType voiceType)
    : NativeSoundSource(prefab, script, parent, std::nullopt) {
  nativeAudioType = NativeAudioType::Voice;
  // Sets the VoiceType member, which hides the inherited SoundType of the same name. Code in the
  // base class still reads the SoundType, so it must go through the virtual Id() to get a voice's
  // name.
  type = voiceType;
  if (audioSource) audioSource->gameObject()->SetName(Name(voiceType));
}

void NativeVoiceSource::Initialize(int32_t soundNumber) {
  SoundwellPlayer::Initialize(soundNumber, NativeAudioType::Voice);
}
void NativeVoiceSource::Load(const std::string& id, const std::string& directory) {
  SoundwellPlayer::Load(id, directory, NativeAudioType::Voice);
}
void NativeVoiceSource::Load(const std::string& id, const std::string& path, const std::string& file) {
  SoundwellPlayer::Load(id, path, file, NativeAudioType::Voice);
}
bool NativeVoiceSource::IsLoaded(const std::string& id) {
  return SoundwellPlayer::GetSoundIdByClipName(id, NativeAudioType::Voice) > 0;
}
void NativeVoiceSource::Unload(VoiceType voiceType) {
  SoundwellPlayer::Unload(Name(voiceType), NativeAudioType::Voice);
}
void NativeVoiceSource::UnloadAll() {
  SoundwellPlayer::UnLoadAll(NativeAudioType::Voice);
}

}  // namespace audio
