/*
 * Plays music, sounds and recorded voices in answer to events from the menus, the save and the
 * run. Handlers live in three groups: static ones from Initialize until Release, menu ones renewed
 * with each menu set-up, and run ones added as a game starts its audio. InitializeGameAudio picks
 * the song and starts decoding, OnInitialized loads music, voices and sounds, and OnGameStarted
 * starts the layers. After that the run's events choose the sounds. Three flags, gameStarted,
 * endGame and successEndGame, decide which late events are still heard.
 */
#include "audio/AudioEvents.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "audio/ScreenSoundEvents.h"
#include "audio/VoiceFiles.h"
#include "core/levels/LaneCalculator.h"
#include "core/logging/Logger.h"
#include "core/registries/Database.h"
#include "core/save/SaveManager.h"
#include "core/ui/ButtonController.h"
#include "core/ui/MenuPanel.h"
#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "gameplay/BallController.h"
#include "gameplay/BeatController.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/RunServices.h"
#include "gameplay/view/Ball.h"
#include "gameplay/view/Firework.h"
#include "gameplay/view/StartMachineAnimationController.h"
#include "platform/AdvertEvents.h"

namespace audio {
namespace {
using core::Logger;
// Names for the bool that Load and Play take with a sound or a voice.
constexpr bool kNative = true;
constexpr bool kEngine = false;
constexpr double kLoadSpacing = 0.15;  // one load at most every 0.15 s
// Loaded for every run after the character's own sounds.
constexpr SoundType kRunsOtherSounds[] = {SoundType::Game_Jumped_Up,
                                          SoundType::SuccessEnd,
                                          SoundType::Game_Die_01,
                                          SoundType::GUI_Blink_01,
                                          SoundType::Game_PickUp_Coin_01,
                                          SoundType::Game_Pickup_Star_01,
                                          SoundType::ResultsStars_01,
                                          SoundType::ResultsStars_02,
                                          SoundType::ResultsStars_03,
                                          SoundType::Game_Bubbles_01,
                                          SoundType::Game_Glass_Platform_01,
                                          SoundType::Game_Glass_Platform_Smash_01};

// Loaded in this order, a voice without a recording being skipped.
const VoiceType kVoices[] = {VoiceType::BallKilled, VoiceType::BallBorn, VoiceType::Jump001,
                             VoiceType::Jump002,    VoiceType::Jump003,  VoiceType::Jump004};

core::SaveManager* Save() {
  return core::SaveManager::Instance();
}
core::CharacterId UsedCharacter() {
  auto* save = Save();
  // Without a save the sounds are those of Blob.
  return save ? save->GetUsedCharacter() : core::CharacterId::Blob;
}
bool IsJumpVoice(VoiceType type) {
  // Goes by the enumerator's name: Jump001 to Jump004 match, BallKilled and BallBorn do not. A new
  // voice is sorted by how it is spelled.
  return Name(type).find("Jump") != std::string::npos;
}

// The layers whose first cut is loaded ahead of the run: all of them. Every layer's ring starts
// at its first cut, the ball may start (or be revived) in any lane, a lane change may fade in
// another layer during the first cut, and a cut started unloaded is silent for its eight beats.
std::vector<MusicType> FirstCutLayers(const std::array<MusicType, 3>& layers) {
  // Equal first entries mark a song without layers, so its one track is not listed three times.
  if (layers[0] == layers[1]) return {layers[0]};
  return {layers.begin(), layers.end()};
}

// Counts a paced loader task while it runs, however it ends (finished, or stopped with its owner).
class RunningLoader {
 public:
  // Keeps a reference to the counter, which must outlive the task. The destructor also runs when a
  // suspended task is destroyed, so the count goes down even if the loading never finishes.
  explicit RunningLoader(int32_t& count) : count_(count) { ++count_; }
  ~RunningLoader() { --count_; }
  RunningLoader(const RunningLoader&) = delete;
  RunningLoader& operator=(const RunningLoader&) = delete;

 private:
  int32_t& count_;
};

// The bursts have one handler at a time: a later director's replaces an earlier one's.
struct FireworkHandler {
  engine::Subscription subscription;
  // Compared only in Release, so that a director that ends later than its successor leaves the
  // successor's handler alone.
  const AudioEvents* owner = nullptr;
};
FireworkHandler& TheFireworkHandler() {
  gameplay::Firework::onExplode();  // made first, so it outlives the handler at exit
  static FireworkHandler handler;
  return handler;
}
}  // namespace

void AudioEvents::Awake() {
  gameAudio_ = gameplay::RunServices::onInitializeGameAudio().Subscribe(
      [this](gameplay::GameController& game, MusicType music) {
        // Several directors may be listening; only one in the game's own scene answers.
        if (game.gameObject() && game.gameObject()->scene() == gameObject()->scene())
          InitializeGameAudio(music);
      });
  OnMessage(kInitializeMenuAudioMessage, [this](const std::any&) { InitializeMenuAudio(); });
}

gameplay::GameController* AudioEvents::Game() const {
  return gameplay::GameController::Instance();
}

// ---- set-up ----

void AudioEvents::Initialize() {
  // Makes the tables once, as a child of this object, and before the player is asked to load from
  // them.
  if (audioDatabasePrefab && !audioDatabase) audioDatabase = AudioDatabase::Create(gameObject());
  auto* p = Player();
  // Without a player nothing is loaded and none of the static events are subscribed.
  if (!p) return;
  // The sound pool has to exist before the loads below.
  p->Initialize(3, NativeAudioType::Sound);
  for (SoundType s :
       {SoundType::Game_StartAnim_01, SoundType::Game_EndAnim_01, SoundType::Game_Blob_Reveal_01,
        SoundType::Game_Jumped_Up, SoundType::Game_VendingMachine_Rolling, SoundType::Game_VendingMachine_Win,
        SoundType::Game_Checkpoint, SoundType::Game_Coins})
    p->Load(s, kNative);
  SubscribeStaticEvents();
}

void AudioEvents::Release() {
  // The handlers capture this, so they must be gone before the director is. The firework handler
  // is shared, and is dropped only if this director still owns it.
  if (auto& handler = TheFireworkHandler(); handler.owner == this) {
    handler.subscription.Reset();
    handler.owner = nullptr;
  }
  staticEvents_.clear();
  menuEvents_.clear();
  runEvents_.clear();
  gameAudio_.Reset();
}

void AudioEvents::SubscribeStaticEvents() {
  auto add = [this](engine::Subscription s) { staticEvents_.push_back(std::move(s)); };
  add(ScreenSoundEvents::onCreatedCharacter().Subscribe([this](core::CharacterId id) {
    PlayPitchedRevealSound(id);
    if (auto* p = Player()) {
      // The start and end jingles stop here so that they do not run on under the reveal.
      p->Stop(SoundType::Game_StartAnim_01);
      p->Stop(SoundType::Game_EndAnim_01);
    }
  }));
  add(ScreenSoundEvents::onVendingMachineRolling().Subscribe([this] {
    if (auto* p = Player()) p->Play(SoundType::Game_VendingMachine_Rolling, kNative, kKeepPitch);
  }));
  add(ScreenSoundEvents::onVendingMachineEnd().Subscribe([this] {
    if (auto* p = Player()) p->Play(SoundType::Game_VendingMachine_Win, kNative, kKeepPitch);
  }));
  add(ScreenSoundEvents::onLightUpStars().Subscribe([this](int32_t star) {
    // Stars count from 0: star 0 gives the first sound, star 1 the second, and any other number
    // the third.
    const SoundType s = star == 0   ? SoundType::ResultsStars_01
                        : star == 1 ? SoundType::ResultsStars_02
                                    : SoundType::ResultsStars_03;
    if (auto* p = Player()) p->Play(s, kNative, kKeepPitch);
  }));
  add(ScreenSoundEvents::onCoinAnimationFinished().Subscribe(
      [this](int32_t amount) { OnCoinAnimationFinished(amount); }));
  add(core::SaveManager::onReduceCoinsEvent.Subscribe([this] {
    if (auto* p = Player()) p->Play(SoundType::Game_Coins, kEngine, kKeepPitch);
  }));
  add(VoiceMakerEvents::onSavedVoice().Subscribe([this](VoiceType type) {
    if (auto* p = Player()) {
      // The earlier recording is dropped first, so that the loads below take in the new one. Both
      // forms are loaded, since voices are played with either flag.
      p->Unload(type);
      // The menus make no voice pool (only a run's voice loader does), and a recording saved
      // there is loaded into it at once; asking for a pool that exists changes nothing.
      p->Initialize(2, NativeAudioType::Voice);
      p->Load(type, kNative);
      p->Load(type, kEngine);
    }
  }));
  add(ScreenSoundEvents::onOpenedMusicSelectGUI().Subscribe([this] {
    if (auto* p = Player()) p->Pause(MusicType::Menu001);
  }));
  add(ScreenSoundEvents::onWillCloseMusicSelectGUI().Subscribe([this] {
    if (auto* p = Player()) {
      // Stop first, then resume: the other way round, the stop would also reach the menu track
      // just resumed.
      p->StopAllMusic();
      p->Resume(MusicType::Menu001);
    }
    // Passing true drops the loaded voices and loads the recorded ones again.
    StartTask(LoadAllVoice(true));
  }));
  add(platform::AdvertManagerEvents::onInterstitalOpened().Subscribe([this](bool opened) {
    // The event's flag is passed straight on: true mutes while the advert is open, false brings
    // the sound back.
    if (auto* p = Player()) p->MuteAllSoundAndMusic(opened);
  }));
  SubscribeMenuEvents();
}

// The menu's button and panel sounds, and the start prop's bubbles.
void AudioEvents::SubscribeMenuEvents() {
  staticEvents_.push_back(gameplay::StartMachineAnimationController::onFortyogas().Subscribe([this] {
    // The start prop's bubbles stay silent while the slot machine panel is open.
    if (IsActiveSlotMachinePanel()) return;
    if (auto* p = Player()) p->Play(SoundType::Game_Bubbles_01, kNative, kKeepPitch);
  }));
  staticEvents_.push_back(core::ButtonController::onPlayClickSoundEvent.Subscribe(
      [this](SoundType type) { OnPlayClickSound(type); }));
  staticEvents_.push_back(core::MenuPanel::OnOpenedEventForSound.Subscribe(
      [this](int32_t number, float delay, bool first) { OnPanelOpenedForSound(number, delay, first); }));
}

void AudioEvents::OnPlayClickSound(SoundType type) {
  // None stands for a button without a click sound.
  if (type == SoundType::None) return;
  if (auto* p = Player()) p->Play(type, kEngine, kKeepPitch);
}

void AudioEvents::OnPanelOpenedForSound(int32_t number, float delay, bool first) {
  StartTask(PanelReveal(number, delay, first));
}

engine::Task AudioEvents::PanelReveal(int32_t number, float delay, bool first) {
  // With number 3 and delay 0.2, a first opening sounds at about 0, 0.2 and 0.4 s after this
  // frame, while a later one sounds at 0.2, 0.4 and 0.6 s. A number of 0 plays nothing.
  co_await engine::Frames(1);
  for (int32_t i = 0; i < number; ++i) {
    if (first) {
      if (auto* p = Player()) p->Play(SoundType::GUI_Reveal, kEngine, kKeepPitch);
      co_await engine::Seconds(delay);
    } else {
      co_await engine::Seconds(delay);
      if (auto* p = Player()) p->Play(SoundType::GUI_Reveal, kEngine, kKeepPitch);
    }
  }
}

void AudioEvents::InitializeMenuAudio() {
  auto* p = Player();
  if (!p) return;
  // Empties the music, sound and voice pools, then makes the music and sound pools anew. The voice
  // pool is left out, which is why saving a voice in the menu asks for one itself.
  p->UnloadAll(NativeAudioType::Music);
  p->UnloadAll(NativeAudioType::Sound);
  p->UnloadAll(NativeAudioType::Voice);
  p->Initialize(4, NativeAudioType::Music);
  p->Initialize(3, NativeAudioType::Sound);
  p->Play(MusicType::Menu001, 1, false, false);
  // Cleared before subscribing, so a repeated set-up message does not leave two handlers for the
  // same panel.
  menuEvents_.clear();
  menuEvents_.push_back(platform::MoreGamesPanelEvents::showPanelEvent().Subscribe([this] {
    if (auto* player = Player()) player->Pause(MusicType::Menu001);
  }));
  menuEvents_.push_back(platform::MoreGamesPanelEvents::hidePanelEvent().Subscribe([this] {
    if (auto* player = Player()) player->Resume(MusicType::Menu001);
  }));
}

void AudioEvents::InitializeGameAudio(MusicType selectedMusic) {
  SubscribeRunEvents();
  // Has to be set before RunSongs below, which derives the layers from it.
  ingameEasyMusic = selectedMusic;
  auto* clock = gameplay::BeatController::Instance();
  // A change of layer fades over one beat of the song.
  if (auto* p = Player(); p && clock) p->musicFadeTime = clock->Timeline().GetBeatLength();
  // The run's song and sounds are known before the rest of the set-up: the pool's decoder reads
  // them meanwhile, the sounds first (the first of them is heard at once), so that their loads,
  // spread over the run, and their first plays find them ready.
  if (auto* p = Player()) {
    p->DecodeAhead(RunSounds(), kNative);
    p->DecodeCutsAhead(RunSongs(), true, 1);
  }
}

std::vector<MusicType> AudioEvents::RunSongs() const {
  auto* game = Game();
  if (game && game->IsTutorial()) {
    // The comparison is exact: 100 and 140 have their own tracks, and another tempo, 120 say, gets
    // Ingame031. LoadRunMusic and OnGameStarted make the same choice, and the three must agree or
    // the song played is not the one loaded.
    const float bpm = game->tutorialData->bpm;
    return {bpm == 100 ? MusicType::Tutorial100 : bpm == 140 ? MusicType::Tutorial140 : MusicType::Ingame031};
  }
  return FirstCutLayers(GetIngameMusicType());
}

void AudioEvents::SubscribeRunEvents() {
  auto* game = Game();
  // Without a game neither the run events nor the firework handler are set.
  if (!game) return;
  auto add = [this](engine::Subscription s) { runEvents_.push_back(std::move(s)); };
  add(game->onGameStarted.Subscribe([this] { OnGameStarted(); }));
  add(game->onCheckpoint.Subscribe([this](const std::shared_ptr<core::TileData>&) { OnCheckpoint(); }));
  add(game->onGameEnded.Subscribe([this](bool success) { OnGameEnded(success); }));
  add(game->onInitialized.Subscribe([this] { OnInitialized(); }));
  add(game->onBallAppeared.Subscribe([this](core::CharacterId id) { OnBallAppeared(id); }));
  add(game->onPickup.Subscribe([this](const std::shared_ptr<core::TileData>& tile) { OnPickup(tile); }));
  add(game->onMusicSelected.Subscribe([this](MusicType type) { OnMusicSelected(type); }));
  if (auto* balls = game->ballController.get())
    add(balls->onBallAction.Subscribe([this](gameplay::BallAction action) { OnBallAction(action); }));
  if (auto* levels = game->levelController.get())
    add(levels->onGlassTileCrackEvent.Subscribe([this] {
      if (auto* p = Player()) p->Play(SoundType::Game_Glass_Platform_01, kNative, kKeepPitch);
    }));
  SetFireworkHandler();
}

void AudioEvents::SetFireworkHandler() {
  auto& handler = TheFireworkHandler();
  // Assigning the new subscription lets go of the one held before, so a burst is not heard twice.
  handler.subscription = gameplay::Firework::onExplode().Subscribe([this] { OnFireworkExplode(); });
  handler.owner = this;
}

// ---- the run ----

void AudioEvents::OnInitialized() {
  // Lane changes are ignored while this is set, so it must be cleared for the new run.
  endGame = false;
  try {
    // Comes before LoadAllVoice, which goes by the save's list of recorded voices. A failure is
    // logged, and the run goes on to load its audio.
    CkeckVoiceFiles();
  } catch (const std::exception& e) {
    Logger::LogException(e);
  }
  auto* game = Game();
  if (game) {
    auto add = [this](engine::Subscription s) { runEvents_.push_back(std::move(s)); };
    if (auto* balls = game->ballController.get())
      add(balls->onLaneChange.Subscribe([this](core::LaneType to) { OnLaneChange(to); }));
    add(game->onGameWillExit.Subscribe([this] {
      if (auto* p = Player()) p->Stop(SoundType::Game_StartAnim_01);
    }));
    add(game->onShieldUsed.Subscribe([this] {
      if (auto* p = Player()) p->Play(SoundType::Shield_break, kNative, kKeepPitch);
    }));
  }
  LoadRunMusic();
  // These three tasks run side by side, so loads of voices and sounds may interleave; the spacing
  // holds within each task, not between them.
  StartTask(LoadAllVoice(false));
  StartTask(SoundLoader());
  StartTask(StartSound());
  // The blink can be subscribed only once the ball exists, which the earlier run subscriptions
  // cannot count on.
  if (game && game->ballController && game->ballController->ball())
    runEvents_.push_back(game->ballController->ball()->onBallBlink.Subscribe([this] { OnBallBlink(); }));
}

void AudioEvents::LoadRunMusic() {
  auto* p = Player();
  auto* game = Game();
  if (!p) return;
  try {
    if (game && game->IsTutorial()) {
      const float bpm = game->tutorialData->bpm;
      if (bpm == 100) {
        p->Load(MusicType::Tutorial100, true, true);
      } else if (bpm == 140) {
        p->Load(MusicType::Tutorial140, true, true);
      } else {
        p->Initialize(4, NativeAudioType::Music);
        p->Load(MusicType::Ingame031, true, false);
      }
      return;
    }
    const auto layers = GetIngameMusicType();
    const auto* tables = AudioDatabase::Tables();
    // Only the first layer is looked up in the tables; without an entry for it no music is loaded.
    if (tables && tables->GetAudioData(layers[0])) {
      p->Initialize(4, NativeAudioType::Music);
      p->Load(FirstCutLayers(layers), true);
    }
  } catch (const std::exception& e) {
    Logger::LogException(e);
  }
}

// The character's sounds, then the run's others: loaded in this order, one every kLoadSpacing.
std::vector<SoundType> AudioEvents::RunSounds() const {
  // Without a sound manager the list is just the twelve common sounds. SoundLoader relies on those
  // being the last entries.
  std::vector<SoundType> sounds = characterSoundsManager
                                      ? characterSoundsManager->GetAllSoundForCharacter(UsedCharacter())
                                      : std::vector<SoundType>{};
  sounds.insert(sounds.end(), std::begin(kRunsOtherSounds), std::end(kRunsOtherSounds));
  return sounds;
}

engine::Task AudioEvents::SoundLoader() {
  const RunningLoader running(pacedLoaders_);
  const auto sounds = RunSounds();
  // Index of the first common sound. With 3 character sounds the list has 15 entries and others is
  // 3: the first three load at about 0, 0.15 and 0.3 s, the fourth at 0.6 s because of the extra
  // pause, and the last at about 2.25 s.
  const size_t others = sounds.size() - std::size(kRunsOtherSounds);
  for (size_t i = 0; i < sounds.size(); ++i) {
    if (i == others) co_await engine::Seconds(kLoadSpacing);  // a pause before the run's others
    // The player is asked for again after each wait, as it may have gone in the meantime.
    if (auto* p = Player()) p->Load(sounds[i], kNative);
    if (i + 1 < sounds.size()) co_await engine::Seconds(kLoadSpacing);
  }
}

engine::Task AudioEvents::LoadAllVoice(bool reloaded) {
  const RunningLoader running(pacedLoaders_);
  if (auto* p = Player()) {
    // Unloading first makes the loads below read changed recordings. At the start of a run, with
    // false, the loaded ones stay.
    if (reloaded) p->UnloadAll(NativeAudioType::Voice);
    p->Initialize(2, NativeAudioType::Voice);
  }
  for (VoiceType v : kVoices) {
    // A voice that was not recorded costs no waiting time, so with two recordings the task waits
    // twice.
    if (!ExitsVoice(v)) continue;
    // The result doubles as the load flag: jump voices load as kNative, the killed and born voices
    // as kEngine.
    if (auto* p = Player()) p->Load(v, IsJumpVoice(v));
    co_await engine::Seconds(kLoadSpacing);
  }
  co_await engine::Frames(1);
}

engine::Task AudioEvents::StartSound() {
  co_await engine::Seconds(0.5);
  auto* game = Game();
  // A restarted run skips the start jingle. The check comes after the half second, so it sees the
  // state at that moment.
  if (game && game->isRestarted) co_return;
  PlaySoundOrVoice(SoundType::Game_StartAnim_01, kNative, kKeepPitch);
}

void AudioEvents::OnGameStarted() {
  auto* p = Player();
  auto* game = Game();
  if (p && game) {
    if (game->IsTutorial()) {
      const float bpm = game->tutorialData->bpm;
      const MusicType song = bpm == 100   ? MusicType::Tutorial100
                             : bpm == 140 ? MusicType::Tutorial140
                                          : MusicType::Ingame031;
      p->Play(song, 0, false, true);
    } else {
      // Easy is the fallback when there is no ball to take a height from.
      core::LaneType lane = core::LaneType::Easy;
      if (game->ballController && game->ballController->ball())
        lane = core::LaneCalculator::GetDifficultyForHeight(
            game->ballController->ball()->currentPosition.height, gameplay::RunConfig::Level());
      const auto layers = GetIngameMusicType();
      if (layers[0] == layers[1]) {
        p->Play(layers[0], 0, false, true);
      } else {
        // The three layers start together in slots 0 to 2, so that a later lane change only needs
        // a fade. The third argument is false just for the layer of the ball's lane: for Medium
        // the calls pass true, false, true. Hard and Bonus share the last layer.
        p->Play(layers[0], 0, lane != core::LaneType::Easy, true);
        p->Play(layers[1], 1, lane != core::LaneType::Medium, true);
        p->Play(layers[2], 2, lane != core::LaneType::Hard && lane != core::LaneType::Bonus, true);
      }
    }
  }
  StopSoundOrVoice(SoundType::Game_StartAnim_01);
  StartTask(MarkStarted());
}

engine::Task AudioEvents::MarkStarted() {
  // Checkpoints are silent until gameStarted is set, so one reported within the first 0.1 s of the
  // run makes no sound.
  co_await engine::Seconds(0.1);
  gameStarted = true;
}

void AudioEvents::OnGameEnded(bool success) {
  // Set before the music stops, so that a lane change arriving afterwards does not fade a layer
  // back in.
  endGame = true;
  gameStarted = false;
  successEndGame = success;
  auto* p = Player();
  if (!p) return;
  p->StopAllMusic();
  if (!success) {
    // A recorded voice may take the place of the death sound; the success jingle below has no such
    // replacement.
    PlaySoundOrVoice(SoundType::Game_Die_01, kNative, kKeepPitch);
    return;
  }
  const auto* db = core::Database::Instance();
  // Without a database the ordinary end jingle is played.
  const bool zodiac = db && db->GetBallPrefab(UsedCharacter()).zodiac;
  p->Play(zodiac ? SoundType::Game_EndAnim_asia : SoundType::Game_EndAnim_01, kNative, kKeepPitch);
}

void AudioEvents::OnBallAppeared(core::CharacterId characterId) {
  if (auto* p = Player()) p->Stop(SoundType::Game_StartAnim_01);
  PlayPitchedRevealSound(characterId);
}

void AudioEvents::OnCheckpoint() {
  if (!gameStarted) return;
  if (auto* p = Player()) p->Play(SoundType::Game_Checkpoint, kNative, kKeepPitch);
}

void AudioEvents::OnPickup(const std::shared_ptr<core::TileData>& tile) {
  // Tiles without a pickup are ignored; below, any pickup that is not a coin gets the star sound.
  if (!tile || !tile->pickupData) return;
  const SoundType s = tile->pickupData->type == core::PickupType::Coin ? SoundType::Game_PickUp_Coin_01
                                                                       : SoundType::Game_Pickup_Star_01;
  if (auto* p = Player()) p->Play(s, kNative, kKeepPitch);
}

void AudioEvents::OnBallAction(const gameplay::BallAction& action) {
  if (!characterSoundsManager) return;
  float pitch = kKeepPitch;
  const auto sound =
      characterSoundsManager->GetSoundType(UsedCharacter(), action, pitch, SoundPlayMode::Normal);
  // An empty result means the character has no sound for this action, and nothing is played.
  if (sound)
    if (auto* p = Player()) p->Play(*sound, kNative, pitch);
}

void AudioEvents::OnLaneChange(core::LaneType to) {
  if (endGame) return;
  const auto layers = GetIngameMusicType();
  // A song with a single track has nothing to fade between.
  if (layers[0] == layers[1]) return;
  // Easy and Medium have their own layer; any other lane, Hard and Bonus among them, gets the
  // third.
  const MusicType layer = to == core::LaneType::Easy     ? layers[0]
                          : to == core::LaneType::Medium ? layers[1]
                                                         : layers[2];
  if (auto* p = Player()) p->FadeIn(layer);
}

void AudioEvents::OnMusicSelected(MusicType type) {
  // Stored before the layers are derived, since GetIngameMusicType reads it. A tutorial returns
  // below and keeps the song set by its tempo.
  ingameEasyMusic = type;
  auto* game = Game();
  if (game && game->IsTutorial()) return;
  auto* p = Player();
  if (!p) return;
  try {
    const auto layers = GetIngameMusicType();
    const auto* tables = AudioDatabase::Tables();
    // The table is checked before unloading, so a selection without an entry leaves the loaded
    // music in place.
    if (tables && tables->GetAudioData(layers[0])) {
      p->UnloadAll(NativeAudioType::Music);
      p->Initialize(4, NativeAudioType::Music);
      p->Load(FirstCutLayers(layers), true);
    }
  } catch (const std::exception& e) {
    Logger::LogException(e);
  }
}

void AudioEvents::OnBallBlink() {
  // The blink is heard only after a failed run, and not while the slot machine panel is open.
  if (!endGame || successEndGame || IsActiveSlotMachinePanel()) return;
  if (auto* p = Player()) p->Play(SoundType::GUI_Blink_01, kNative, kKeepPitch);
}

void AudioEvents::OnFireworkExplode() {
  const SoundType fireworks[] = {SoundType::Firework_01, SoundType::Firework_02, SoundType::Firework_03,
                                 SoundType::Firework_04};
  // The index must stay within 0 to 3, so the upper bound 4 is the array's length and has to
  // change with it.
  if (auto* p = Player()) p->Play(fireworks[engine::Random::Range(0, 4)], kEngine, kKeepPitch);
}

int32_t AudioEvents::CoinSoundCount(int32_t amount) {
  // One sound for every five coins, rounded down, but at least one for a small amount: 0 gives 0,
  // 3 gives 1, 12 gives 2 and 25 gives 5.
  if (amount == 0) return 0;
  if (amount < 5) return 1;
  return amount / 5;
}

void AudioEvents::OnCoinAnimationFinished(int32_t amount) {
  StartTask(CoinCountUp(amount));
}

engine::Task AudioEvents::CoinCountUp(int32_t amount) {
  co_await engine::Frames(amount == 0 ? 2 : 1);
  for (int32_t i = 0; i < CoinSoundCount(amount); ++i) {
    if (auto* p = Player()) p->Play(SoundType::Game_PickUp_Coin_01, kNative, kKeepPitch);
    // Each coin sound gets 0.2 s and is then stopped, so the next one starts afresh; 25 coins take
    // about one second.
    co_await engine::Seconds(0.2);
    if (auto* p = Player()) p->Stop(SoundType::Game_PickUp_Coin_01);
  }
}

// ---- voices ----

std::array<MusicType, 3> AudioEvents::GetIngameMusicType() const {
  const MusicType m = ingameEasyMusic;
  // These two songs have one track, given three times; callers recognise that by the first two
  // being equal.
  if (m == MusicType::Ingame031 || m == MusicType::IngameBeat) return {m, m, m};
  const auto v = static_cast<int32_t>(m);
  // The layers of a song are neighbours in the enum: a track with value 7 gives 7, 8 and 9.
  // Inserting or reordering MusicType values would pair a song with the wrong layers.
  return {m, static_cast<MusicType>(v + 1), static_cast<MusicType>(v + 2)};
}

bool AudioEvents::ExitsVoice(VoiceType type) const {
  auto* save = Save();
  // Without a save no voice counts as recorded, and the ordinary sounds are used.
  if (!save) return false;
  const auto& list = save->ExistsVoiceMakers();
  return std::find(list.begin(), list.end(), type) != list.end();
}

std::pair<std::optional<VoiceType>, float> AudioEvents::GetEqualsVoice(SoundType soundType) const {
  const auto* tables = AudioDatabase::Tables();
  if (!tables) return {std::nullopt, kKeepPitch};
  for (const auto& entry : tables->voiceEntrties) {
    if (entry.eqvivalentSoundType != soundType) continue;
    // The first entry for the sound decides: if its voice is not recorded the search ends here,
    // without trying later entries.
    if (!ExitsVoice(entry.type)) return {std::nullopt, kKeepPitch};
    // The pitch is drawn anew on each call within the entry's range; with the default range of 1
    // to 1 it does not vary.
    return {entry.type, engine::Random::Range(entry.minPitch, entry.maxPitch)};
  }
  return {std::nullopt, kKeepPitch};
}

void AudioEvents::PlaySoundOrVoice(SoundType type, bool nativesound, float pitchIn) {
  auto* p = Player();
  if (!p) return;
  const auto [voice, pitch] = GetEqualsVoice(type);
  // A voice plays at the pitch drawn from its own table entry, and pitchIn applies only when the
  // ordinary sound is used.
  if (voice && ExitsVoice(*voice))
    p->Play(*voice, nativesound, pitch);
  else
    p->Play(type, nativesound, pitchIn);
}

void AudioEvents::StopSoundOrVoice(SoundType type) {
  auto* p = Player();
  if (!p) return;
  const auto [voice, pitch] = GetEqualsVoice(type);
  // Asks what is playing, not just what is recorded: if the ordinary sound was started, that is
  // the one to stop. The pitch drawn here is not used.
  if (voice && p->IsPlaying(*voice))
    p->Stop(*voice);
  else
    p->Stop(type);
}

void AudioEvents::PlayPitchedRevealSound(core::CharacterId characterId) {
  if (!characterSoundsManager) return;
  float pitch = kKeepPitch;
  const auto sound = characterSoundsManager->GetSoundType(
      characterId, gameplay::BallAction(BallActionType::Reveal, 0), pitch, SoundPlayMode::Normal);
  // Goes through PlaySoundOrVoice, so a voice tied to the reveal sound in the tables replaces it,
  // with its own pitch.
  if (sound) PlaySoundOrVoice(*sound, kEngine, pitch);
}

bool AudioEvents::IsActiveSlotMachinePanel() const {
  // The panel name comes through a callable that may not be set; then no panel counts as open.
  if (!ScreenSoundEvents::openInGamePanelName) return false;
  try {
    const auto name = ScreenSoundEvents::openInGamePanelName();
    // Matches part of the name, case included, so "Slotmachine" must be spelled this way in the
    // panel's name.
    return name && name->find("Slotmachine") != std::string::npos;
  } catch (const std::exception& e) {
    Logger::LogWarning(e.what());
    // A failing lookup counts as no slot machine panel, so the bubbles and the blink are still
    // heard.
    return false;
  }
}

void AudioEvents::CkeckVoiceFiles() {
  // Without a save there is no list of recordings to compare, and nothing is done.
  if (auto* save = Save()) VoiceFiles::Reconcile(save->ExistsVoiceMakers());
}

}  // namespace audio
