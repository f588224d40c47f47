#pragma once
// The run controller of the game scene: creates the scene's data services, takes the hand-off
// of the scene change, builds the run over several frames in a fixed order, owns the run state,
// carries the run's events, and ends, restarts or leaves the run.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "core/ids/AudioTypes.h"
#include "core/levels/Position.h"
#include "core/levels/TileData.h"
#include "core/registries/CharacterId.h"
#include "core/scenes/SceneLoader.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "gameplay/GameState.h"
#include "gameplay/InputController.h"
#include "gameplay/PlayStats.h"
#include "gameplay/RunRecords.h"

namespace core {
class LevelData;
}

namespace gameplay {

class AchievementController;
class BackgroundShaderController;
class BallController;
class BeatController;
class CameraController;
class Level;
class LevelController;
class PlayStatsController;
class StartMachineController;

class GameController : public engine::Component, public IInputListener {
 public:
  // Hand-off keys.
  static constexpr const char* StageDataKey = "stageData";
  static constexpr const char* DailyChallengeDataKey = "dailyChallenge";
  static constexpr const char* TutorialDataKey = "tutorialData";
  static constexpr const char* RestartedData = "restarted";
  static constexpr const char* PersistentLevelData = "persistentLevel";
  static constexpr const char* StartPositionData = "startPosition";
  static constexpr const char* CheckpointData = "checkpointData";
  // The level of a scene opened without any run record.
  static constexpr const char* kDefaultLevel = "brq1_001";

  GameController();
  ~GameController() override;

  // The scene's run controller: stored at creation, else found by one scene search.
  static GameController* Instance();

  // Scene components, set by the scene before the controller wakes.
  engine::Ref<BeatController> beatController;
  engine::Ref<LevelController> levelController;
  engine::Ref<BallController> ballController;
  engine::Ref<InputController> inputController;
  engine::Ref<CameraController> cameraController;
  engine::Ref<PlayStatsController> playStatsController;
  engine::Ref<StartMachineController> startMachine;
  engine::Ref<AchievementController> achievementController;
  engine::Ref<BackgroundShaderController> background;

  // Run data from the hand-off.
  std::optional<StageData> stageData;
  std::optional<DailyChallengeData> dailyChallengeData;
  std::optional<TutorialData> tutorialData;
  bool isRestarted = false;
  std::shared_ptr<gameplay::PlayStats> checkpointData;
  std::optional<core::Position> startPosition;

  GameState state = GameState::Uninitialized;
  engine::Event<> onInitialized;
  engine::Event<core::CharacterId> onBallAppeared;
  engine::Event<> onGameStarted;
  engine::Event<bool> onGameEnded;
  MusicSelectState musicSelectState = MusicSelectState::Hidden;
  engine::Event<> onBeginMusicSelect;
  engine::Event<core::MusicType> onMusicSelected;
  engine::Event<const std::shared_ptr<core::TileData>&> onPickup;
  engine::Event<> onBallKilled;
  engine::Event<> onBallFinished;
  engine::Event<const std::shared_ptr<core::TileData>&> onCheckpoint;
  engine::Event<engine::Component*> onShieldPackSelection;
  engine::Event<> onRefreshShieldCounter;
  engine::Event<> onShieldUsed;
  engine::Event<> onLevelBuilt;
  engine::Event<> onGameWillExit;
  engine::Ref<Level> persistentLevel;
  float startDelay = 0.1f;
  // Until the run is ready no tap may skip the intro.
  static constexpr double kNotReady = std::numeric_limits<double>::infinity();
  double startTimer = kNotReady;

  bool IsNormalStage() const { return stageData.has_value(); }
  // A stage without a pack: a level the level editor (or its menu) started.
  bool IsEditorStage() const { return stageData && stageData->levelPackNumber < 0; }
  // Whether leaving the run goes back to the level editor (an editor stage, with the editor there)
  // rather than to the main menu.
  bool ReturnsToEditor() const;
  bool IsDailyChallenge() const { return dailyChallengeData.has_value(); }
  bool IsTutorial() const { return tutorialData.has_value(); }
  bool IsRestarted() const { return isRestarted; }
  std::shared_ptr<gameplay::PlayStats> SavedCheckpointAfterRestart() const { return checkpointData; }
  // The running statistics of the run; none before the set-up's statistics step.
  gameplay::PlayStats* PlayStats() const;
  core::CharacterId UsedCharacter() const;

  void OnLevelDataSet(const core::HandOffTable& data);
  void StartGame();
  void SkipIntroAnim();
  bool BeginMusicSelect();
  void SelectMusic(core::MusicType music);
  void PauseGame() {}
  void PickUp(const std::shared_ptr<core::TileData>& tileData);
  void SaveCheckpoint(const std::shared_ptr<core::TileData>& tileData);
  void DropDownBall();
  void InputOccured(InputEventType inputType) override;

  // The end of the run and what follows it.
  void KillBall();
  void FinishGame();
  void RemoveAllUnusedShields();
  void RestartGame(bool fromCheckpoint);
  void NextLevel();
  // The stage after a stage (the next of its pack, or the first of the next pack) and whether it
  // is locked; none for a stage without a pack or after the last stage of the last pack.
  struct NextStage {
    StageData stage;
    bool locked = false;
  };
  static std::optional<NextStage> NextStageAfter(const StageData& stage);
  void ReturnToMainMenu(bool shop);
  void ReturnToEditor();

  // Whether the set-up gave up (an unusable hand-off or level) and sent the player back.
  bool setupFailed() const { return setupFailed_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Task SetUp();
  engine::Task DropIn();
  engine::Task CloseMusicSelect();
  engine::Task KeepLevel(core::HandOffTable table);
  bool PrepareLevel(std::string& why);
  void Abort(const std::string& reason);
  void EndGame(bool success);
  void MakeBallAppear();
  void OnGameStartedAnalytics();
  void OnGameEndedAnalytics(bool success);
  int32_t StageNumber() const;

  std::shared_ptr<core::LevelData> preparedLevel_;
  bool handOffBroken_ = false;
  bool setupFailed_ = false;
  uint64_t musicSelectToken_ = 0;
};

}  // namespace gameplay
