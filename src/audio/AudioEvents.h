#pragma once
// The sound director of a scene (the main menu and the game scene): listens to the events of the
// run, the screens, the buttons, the ad facade and the cross-promotion panel and turns each into
// calls on the scene's source manager: which sound answers which event, when sounds are loaded
// ahead of use, which music layers a run plays and which layer is heard in which lane, and when a
// recorded voice of the player stands in for an ordinary sound. Owns no playback of its own.
//
// Made from the "AudioEvents" template (AudioTemplates.h) beneath the scene's controller; sets
// itself up on its first frame. The menu scene root starts the menu's music with
// InitializeMenuAudio (also as the message "InitializeMenuAudio"); the run's set-up reaches
// InitializeGameAudio through RunServices::onInitializeGameAudio. Main thread.
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "audio/AudioDatabase.h"
#include "audio/CharacterSoundsManager.h"
#include "audio/NativeSourceManager.h"
#include "core/levels/TileData.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace gameplay {
class GameController;
}

namespace audio {

class AudioEvents : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "AudioEvents";
  static constexpr const char* kInitializeMenuAudioMessage = "InitializeMenuAudio";
  static constexpr float kKeepPitch = 4;

  bool audioDatabasePrefab = true;  // the template carries the audio tables
  engine::Ref<NativeSourceManager> player;
  engine::Ref<CharacterSoundsManager> characterSoundsManager;
  engine::Ref<AudioDatabase> audioDatabase;
  MusicType ingameEasyMusic = MusicType::Ingame001;
  bool endGame = false;
  bool successEndGame = false;
  bool gameStarted = false;

  void InitializeMenuAudio();
  void InitializeGameAudio(MusicType selectedMusic);

  void PlaySoundOrVoice(SoundType type, bool nativesound, float pitchIn);
  void StopSoundOrVoice(SoundType type);
  // The first voice entry standing for the sound, when the player has recorded it, with a pitch
  // drawn from its range; else none (pitch 4).
  std::pair<std::optional<VoiceType>, float> GetEqualsVoice(SoundType soundType) const;
  bool ExitsVoice(VoiceType type) const;
  // The run's music layers: three of a song, or three times the one of a song without layers.
  std::array<MusicType, 3> GetIngameMusicType() const;
  void PlayPitchedRevealSound(core::CharacterId characterId);
  bool IsActiveSlotMachinePanel() const;
  // Brings the recorded-voice list in line with the files of the voice folder.
  void CkeckVoiceFiles();

  // Handlers of the menu's button and panel events (subscribed in SubscribeMenuEvents).
  void OnPlayClickSound(SoundType type);
  void OnPanelOpenedForSound(int32_t buttonAnimatonNumber, float buttonAnimatonDelay,
                             bool buttonAnimationFirst);
  // The run's handlers, public so the run's sound can be driven without a whole run.
  void OnInitialized();
  void OnGameStarted();
  void OnGameEnded(bool success);
  void OnBallAppeared(core::CharacterId characterId);
  void OnCheckpoint();
  void OnPickup(const std::shared_ptr<core::TileData>& tile);
  void OnBallAction(const gameplay::BallAction& action);
  void OnLaneChange(core::LaneType to);
  void OnMusicSelected(MusicType type);
  void OnBallBlink();
  void OnFireworkExplode();
  void OnCoinAnimationFinished(int32_t amount);
  // How many coin sounds a count-up of `amount` coins plays.
  static int32_t CoinSoundCount(int32_t amount);
  // Whether the run's sounds or the player's recorded voices are still loading: they load one at
  // a time, paced, over the first seconds of the run's scene.
  bool LoadingRunAudio() const { return pacedLoaders_ > 0; }

 protected:
  void Awake() override;
  void Start() override { Initialize(); }
  void OnDestroy() override { Release(); }

 private:
  void Initialize();
  void Release();
  void SubscribeStaticEvents();
  void SubscribeMenuEvents();
  void SubscribeRunEvents();
  engine::Task PanelReveal(int32_t number, float delay, bool first);
  engine::Task SoundLoader();
  engine::Task LoadAllVoice(bool reloaded);
  engine::Task StartSound();
  engine::Task MarkStarted();
  engine::Task CoinCountUp(int32_t amount);
  void LoadRunMusic();
  // The songs (layers) the run plays, and the sounds its loader loads, in order.
  std::vector<MusicType> RunSongs() const;
  std::vector<SoundType> RunSounds() const;
  void SetFireworkHandler();
  gameplay::GameController* Game() const;
  NativeSourceManager* Player() const { return player.get(); }

  std::vector<engine::Subscription> staticEvents_, runEvents_, menuEvents_;
  engine::Subscription gameAudio_;
  int32_t pacedLoaders_ = 0;  // the loader tasks running
};

}  // namespace audio
