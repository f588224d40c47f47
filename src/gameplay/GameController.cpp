/*
 * Leads a run of the game scene from the data handed to it until another scene is loaded.
 * OnLevelDataSet stores the hand-off, SetUp reads the level and initializes the other controllers
 * in a fixed order, and events then tell the rest of the scene about each stage. `state` moves
 * from Initialized through BallAppeared and Playing to one of the two finished values, and the
 * methods test it to ignore calls that come too early or twice. Restarting or moving on fills a
 * new hand-off table and loads a scene instead of resetting this object.
 */
#include "gameplay/GameController.h"

#include <cmath>

#include "core/levels/EditedLevel.h"
#include "core/levels/FileManager.h"
#include "core/levels/LaneCalculator.h"
#include "core/levels/LevelData.h"
#include "core/logging/Logger.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/QualityManager.h"
#include "core/registries/SectionDatabase.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "core/scenes/SceneServices.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "gameplay/AchievementController.h"
#include "gameplay/BallController.h"
#include "gameplay/BeatController.h"
#include "gameplay/DailyChallengeBuilder.h"
#include "gameplay/LevelController.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/RunSave.h"
#include "gameplay/RunServices.h"
#include "gameplay/view/Background.h"
#include "gameplay/view/Ball.h"
#include "gameplay/view/CameraController.h"
#include "gameplay/view/Level.h"
#include "gameplay/view/StartMachine.h"
#include "platform/AnalyticsManager.h"

namespace gameplay {

using core::HandOffTable;
using core::HandOffValue;
using core::Logger;
using platform::AnalyticsManager;
using platform::AnalyticsParameters;

namespace {
engine::Ref<GameController> g_instance;

std::string Tens(int32_t value) {
  return std::to_string(AnalyticsManager::RoundDown(value, 10));
}

// A service of a later subsystem, when its template is registered.
void Instantiate(const char* name, engine::GameObject* parent) {
  // A name without a registered template is passed over silently, so the scene runs without that
  // service.
  if (engine::Templates::Has(name)) engine::Templates::Instantiate(name, parent);
}

}  // namespace

GameController::GameController() {
  g_instance = this;
}
GameController::~GameController() = default;

GameController* GameController::Instance() {
  if (!g_instance) g_instance = engine::SceneManager::FindObjectOfType<GameController>(true);
  return g_instance.get();
}

// Null until the controller and its statistics exist, so callers test the result. The method hides
// the type of the same name inside the class, which is why the code there writes
// gameplay::PlayStats for the type.
PlayStats* GameController::PlayStats() const {
  return playStatsController ? playStatsController->playStats.get() : nullptr;
}

core::CharacterId GameController::UsedCharacter() const {
  return RunSave::GetUsedCharacter();
}

// Counts from 1 across all packs: with 20 stages in a pack, level 3 of pack 2 is 3 + 2 * 20 + 1 =
// 44. Without a stage it is 0.
int32_t GameController::StageNumber() const {
  return stageData ? stageData->levelNumber + stageData->levelPackNumber * RunConfig::StagesInPack() + 1 : 0;
}

void GameController::Awake() {
  // The data services of this scene, in this order; the sound director comes after the save
  // facade, whose volume event it subscribes to.
  core::MakeSceneService<core::Database>("Database", gameObject());
  // The config and save stores are kept in locals because SaveManager is initialized with both, so
  // they have to be made before it.
  auto* config = core::MakeSceneService<core::ConfigDatabase>("ConfigDatabase", gameObject());
  auto* store = core::MakeSceneService<core::SaveDatabase>("SaveDatabase", gameObject());
  core::MakeSceneService<core::SectionDatabase>("SectionDatabase", gameObject());
  if (auto* save = core::MakeSceneService<core::SaveManager>("SaveManager", gameObject()))
    save->Init(store, config);
  // The callback is static and can outlive this scene, so it looks the controller up at each call
  // instead of capturing `this`. Without a controller it answers false.
  core::SaveManager::isDailyChallengeRun = [] {
    auto* game = Instance();
    return game && game->IsDailyChallenge();
  };
  core::SaveManager::currentLevelCoins = [] {
    std::vector<core::Position> coins;
    auto* game = Instance();
    auto data = game && game->levelController ? game->levelController->levelData() : nullptr;
    if (data)
      for (const auto& tile : data->ListPickups(0, data->height(), core::PickupType::Coin))
        coins.push_back(tile->position);
    return coins;
  };
  Instantiate("AudioEvents", gameObject());
  // A controller already assigned is kept; otherwise one is made under this object.
  if (!achievementController) {
    auto* object = engine::GameObject::Create("AchievementController", gameObject());
    achievementController = object->AddComponent<AchievementController>();
  }
  core::MakeSceneService<core::QualityManager>("QualityManager", gameObject());
  Instantiate("DailyEventController", gameObject());
  if (inputController) inputController->AddInputListener(this);
  // The handlers are added here, in Awake, so they are in place when SetUp, begun in Start, raises
  // the event.
  onInitialized.Add([this] {
    Logger::Log("OnGameInitialized");
    RunServices::onRunReady().Raise();
    StartTask(DropIn());
  });
  onGameStarted.Add([this] { OnGameStartedAnalytics(); });
  onGameEnded.Add([this](bool success) { OnGameEndedAnalytics(success); });
  // A message holding anything but a hand-off table is ignored.
  OnMessage(core::SceneLoader::kMessage, [this](const std::any& value) {
    if (const auto* table = std::any_cast<HandOffTable>(&value)) OnLevelDataSet(*table);
  });
}

void GameController::Start() {
  StartTask(SetUp());
}

void GameController::OnLevelDataSet(const HandOffTable& data) {
  Logger::Log("levelDataSet", "ff0000");
  // Separates three cases: an absent key clears the value, a value of the right type is copied,
  // and a value of another type is logged and marks the hand-off as broken. PrepareLevel refuses
  // to go on with a broken one, so a bad stage record does not end up starting the default level.
  auto take = [&]<class T>(const char* key, std::optional<T>& into) {
    into.reset();
    if (!data.contains(key)) return;
    if (const T* value = HandOffValue<T>(data, key)) {
      into = *value;
    } else {
      Logger::LogError(std::string("hand-off value \"") + key + "\" is not of its type");
      handOffBroken_ = true;
    }
  };
  take(StageDataKey, stageData);
  take(DailyChallengeDataKey, dailyChallengeData);
  take(TutorialDataKey, tutorialData);
  // A start position of the wrong type counts as absent and does not stop the run.
  const core::Position* position = HandOffValue<core::Position>(data, StartPositionData);
  startPosition = position ? std::optional<core::Position>(*position) : std::nullopt;
  // The presence of the key is what counts; its value is not read.
  isRestarted = data.contains(RestartedData);
  if (data.contains(PersistentLevelData)) {
    Logger::Log("persistentlevelDataSet", "ff0000");
    const auto* kept = HandOffValue<engine::Ref<Level>>(data, PersistentLevelData);
    persistentLevel = kept ? *kept : engine::Ref<Level>();
  }
  if (data.contains(CheckpointData)) {
    const auto* snapshot = HandOffValue<gameplay::PlayStats>(data, CheckpointData);
    // The snapshot is copied, so this run does not depend on the table's lifetime.
    checkpointData = snapshot ? std::make_shared<gameplay::PlayStats>(*snapshot) : nullptr;
  }
}

// Reads or builds the course before anything is saved, so that a run that cannot start leaves
// the save as it was.
bool GameController::PrepareLevel(std::string& why) {
  if (handOffBroken_) {
    why = "the hand-off is not usable";
    return false;
  }
  // A course kept over a restart is already built, so nothing is read. `why` is filled in advance
  // and has meaning just when the result is false.
  if (persistentLevel) {
    why = "the kept course has no level";
    return persistentLevel->data != nullptr;
  }
  std::string readError;
  // The editor case has to come first, because such a stage is a normal stage too and would match
  // the next branch.
  if (IsNormalStage() && IsEditorStage()) {
    // A level tried out from the editor runs as the editor saved it.
    preparedLevel_ = core::EditedLevel::Load(stageData->levelResource, &readError);
  } else if (IsNormalStage()) {
    preparedLevel_ = core::LevelData::CreateFromSave(stageData->levelResource, &readError);
  } else if (IsDailyChallenge()) {
    auto* builder = DailyChallengeBuilder::Instance();
    preparedLevel_ = builder ? builder->Build(*dailyChallengeData) : nullptr;
    // The text is put together even when the build succeeds, but it is used just when there is no
    // level.
    readError = builder ? "the daily course cannot be built: " + builder->buildError
                        : "the daily course has no builder in the scene";
  } else if (IsTutorial()) {
    preparedLevel_ = core::LevelData::CreateFromSave(tutorialData->levelResource, &readError);
  } else {
    // A run handed no stage, challenge or tutorial plays the default level.
    preparedLevel_ = core::LevelData::CreateFromSave(kDefaultLevel, &readError);
  }
  if (!preparedLevel_) {
    why = readError.empty() ? "the level cannot be read" : readError;
    return false;
  }
  // A level can be read and still be empty, so its size is checked separately. For stages and
  // tutorials, the message also says where the level was looked for.
  if (preparedLevel_->width() <= 0 || preparedLevel_->height() <= 0) {
    why = "the level has no cells";
    if (IsNormalStage() || IsTutorial())
      why = core::FileManager::Where(IsNormalStage() ? stageData->levelResource : tutorialData->levelResource,
                                     core::FileManager::DirectoryType::ResourcesDirectory,
                                     core::FileManager::FileType::Level) +
            ": " + why;
    return false;
  }
  return true;
}

// Ends a run whose set-up failed. SetUp returns straight after it, so `state` does not reach
// Initialized and StartGame refuses to play. The menu gets an empty stage record when the run had
// none.
void GameController::Abort(const std::string& reason) {
  setupFailed_ = true;
  Logger::LogError("The run cannot start: " + reason + "; back to the main menu");
  RunServices::onRunAborted().Raise(reason);
  HandOffTable table;
  table["levelToSelect"] = stageData.value_or(StageData());
  table["IsShop"] = false;
  core::SceneLoader::LoadLevel(core::Scenes::MainMenu, false, std::move(table), false);
}

engine::Task GameController::SetUp() {
  // The stored hand-off is first used after these two frames, so a message that arrives during
  // them still counts.
  co_await engine::Frames(1);
  co_await engine::Frames(1);
  if (std::string why; !PrepareLevel(why)) {
    Abort(why);
    co_return;
  }
  // Comes after PrepareLevel so that a stage which cannot be loaded is not remembered as the last
  // one played.
  if (IsNormalStage()) RunSave::SetLastPlayedStage(stageData->levelPackNumber, stageData->levelNumber);
  co_await engine::Frames(1);

  // Music.
  float bpm = 177;
  // Tutorials get faster towards the end. If the last section is 5, section 5 runs at 177, section
  // 4 at 140 and earlier ones at 100, which are beats of about 0.34, 0.43 and 0.6 seconds.
  if (IsTutorial()) {
    const int32_t last = RunConfig::Tutorial().lastTutorial;
    bpm = tutorialData->sectionNumber == last       ? 177.0f
          : tutorialData->sectionNumber + 1 == last ? 140.0f
                                                    : 100.0f;
    tutorialData->bpm = bpm;
  }
  // The tempo has to be set before BeatController::Play, which reads the beat length from the
  // timeline.
  if (beatController) beatController->Initialize(BeatTimeline(bpm));
  RunServices::onInitializeGameAudio().Raise(*this, RunSave::GetSelectedMusic());

  // Level.
  if (levelController) {
    // A restart that brings its course along reuses it and sends no started event; those belong to
    // the branch that builds from level data.
    if (persistentLevel) {
      Logger::Log("persistent data is not null");
      levelController->BuildLevel(persistentLevel.get());
    } else {
      // The level is moved out, so preparedLevel_ is empty from here on and the level controller
      // is the place to ask for it.
      levelController->BuildLevel(std::move(preparedLevel_));
      if (IsNormalStage()) {
        AnalyticsManager::LogEvent(
            "StageStarted",
            {{"stage", std::to_string(StageNumber())},
             {"tries", Tens(RunSave::GetLevelTries(stageData->levelPackNumber, stageData->levelNumber))},
             {"totalStars", Tens(RunSave::GetTotalCollectedStars())}});
      } else if (IsDailyChallenge()) {
        AnalyticsManager::LogEvent("DailyChallengeStarted", "tries", Tens(RunSave::GetDailyTries()));
      } else if (IsTutorial()) {
        AnalyticsManager::LogEvent("TutorialStarted", "section", std::to_string(tutorialData->sectionNumber));
      }
    }
    // Beat listeners are called in the order they were added. Adding the level before the ball is
    // initialized keeps it ahead of the ball on each beat.
    if (beatController) beatController->AddBeatListener(levelController.get());
  }

  // Ball.
  auto data = levelController ? levelController->levelData() : nullptr;
  // The start cell is chosen by priority: a handed-over position, then the checkpoint's position,
  // then the level's own start. Without level data it is a default position.
  core::Position start = data ? data->startPosition : core::Position();
  if (startPosition)
    start = *startPosition;
  else if (checkpointData && checkpointData->lastCheckpointPosition)
    start = *checkpointData->lastCheckpointPosition;
  if (ballController) ballController->Initialize(start);

  // Camera, background, statistics, floating numbers, start prop, achievements, effect.
  if (cameraController) cameraController->Initialize();
  if (background) background->Initialize();
  // checkpointData is null unless the run continues from a checkpoint.
  if (playStatsController) playStatsController->Init(checkpointData);
  RunServices::onInitializeFloatingNumbers().Raise(*this);
  if (startMachine) startMachine->Initialize();
  if (achievementController) achievementController->Initialize();
  const core::CharacterId used = UsedCharacter();
  if (used == core::CharacterId::SantaClaus || used == core::CharacterId::GodOfWealth)
    RunServices::onShowSnowEffect().Raise();
  // Set before onInitialized is raised, because DropIn and SkipIntroAnim act just in this state.
  state = GameState::Initialized;
  co_await engine::Frames(1);
  co_await engine::Frames(1);

  onInitialized.Raise();
  if (auto ads = RunServices::adverts) {
    ads->LoadRewardVideo();
    ads->LoadInterstitial();
    // The handler holds its own copy of `ads`, so it does not rely on RunServices::adverts still
    // being set when the ball is killed.
    onBallKilled.Add([ads] { ads->OnBallKilled(); });
  }
  // InputOccured measures startDelay from this moment.
  startTimer = engine::Time::time();
}

// Waits a frame, then checks the state again, because a skipped intro may have made the ball
// appear in the meantime. Without the check, onBallAppeared would be raised twice.
engine::Task GameController::DropIn() {
  co_await engine::Frames(1);
  if (state == GameState::Initialized) MakeBallAppear();
}

// The state moves on even when there is no ball to show, so that StartGame and the event's
// listeners are not held up. It changes before the event, so handlers already see BallAppeared.
void GameController::MakeBallAppear() {
  if (ballController && ballController->ball()) ballController->ball()->Appear();
  state = GameState::BallAppeared;
  onBallAppeared.Raise(UsedCharacter());
}

void GameController::DropDownBall() {
  StartTask(DropIn());
}

// Can be called in any state: past Initialized it still tells the start machine to skip, but does
// not make the ball appear again.
void GameController::SkipIntroAnim() {
  if (startMachine) startMachine->SkipIntroAnim();
  if (state == GameState::Initialized) MakeBallAppear();
}

// A jump counts as a wish to skip the intro just while the ball has not appeared and startDelay
// has passed since set-up ended.
void GameController::InputOccured(InputEventType inputType) {
  if (inputType != InputEventType::Jump || state != GameState::Initialized) return;
  if (engine::Time::time() >= startTimer + startDelay) SkipIntroAnim();
}

void GameController::StartGame() {
  // An open music selection blocks the start, including the 0.8 seconds it takes to close after a
  // choice.
  if (musicSelectState != MusicSelectState::Hidden || state == GameState::Playing) return;
  // A run is played once per scene: before its set-up or after its end there is nothing to play.
  if (state != GameState::Initialized && state != GameState::BallAppeared) return;
  // The state is set before the event, so a handler that calls StartGame again returns at the
  // first test. The clock starts last, after the handlers have run, so they are done before the
  // first beat is reported.
  state = GameState::Playing;
  onGameStarted.Raise();
  if (beatController) beatController->Play();
}

// Returns false when a selection is already open or still closing. The intro is skipped first, so
// the ball is already there behind the selection if the run was initialized.
bool GameController::BeginMusicSelect() {
  if (musicSelectState != MusicSelectState::Hidden) return false;
  SkipIntroAnim();
  musicSelectState = MusicSelectState::Selecting;
  onBeginMusicSelect.Raise();
  return true;
}

void GameController::SelectMusic(core::MusicType music) {
  if (musicSelectState != MusicSelectState::Selecting) return;
  // The choice is saved before the event, so handlers that read the saved music get the new one.
  RunSave::SetSelectedMusic(music);
  onMusicSelected.Raise(music);
  StartTask(CloseMusicSelect());
}

engine::Task GameController::CloseMusicSelect() {
  // Another choice can be made while this one waits, and the token lets just the newest wait close
  // the selection. With choices at 0 and 0.5 seconds, the first wakes at 0.8 holding token 1 while
  // the current one is 2, and does nothing; the second closes it at 1.3.
  const uint64_t token = ++musicSelectToken_;
  co_await engine::Seconds(0.8);
  if (token == musicSelectToken_) musicSelectState = MusicSelectState::Hidden;
}

// Marks a pickup as taken and announces it at most once. The flag sits in the shared tile data, so
// a second pass over the same tile is ignored.
void GameController::PickUp(const std::shared_ptr<core::TileData>& tileData) {
  if (!tileData || !tileData->pickupData) return;
  core::PickupData& pickup = *tileData->pickupData;
  if (pickup.type == core::PickupType::Coin) {
    // A coin already collected according to the save is marked as taken without raising onPickup,
    // so listeners do not count it again. Runs that are neither a normal stage nor a daily
    // challenge have no such record.
    const bool earlier =
        IsNormalStage()
            ? RunSave::IsCoinCollected(stageData->levelPackNumber, stageData->levelNumber, tileData->position)
            : IsDailyChallenge() && RunSave::IsDailyCoinCollected(tileData->position);
    if (earlier) {
      pickup.isPickedUp = true;
      return;
    }
  }
  if (pickup.isPickedUp) return;
  pickup.isPickedUp = true;
  onPickup.Raise(tileData);
}

void GameController::SaveCheckpoint(const std::shared_ptr<core::TileData>& tileData) {
  if (!tileData) return;
  // The statistics are stored first, so onCheckpoint handlers find the checkpoint in place.
  if (playStatsController) playStatsController->SaveCheckpoint(tileData->position);
  onCheckpoint.Raise(tileData);
}

void GameController::KillBall() {
  // The first ending wins: a ball that has finished cannot be killed afterwards, and FinishGame
  // has the same test for the reverse case.
  if (state == GameState::FinishedSuccess || state == GameState::FinishedFailed) return;
  // Raised before EndGame, so handlers still see the state from before the end.
  onBallKilled.Raise();
  EndGame(false);
}

void GameController::FinishGame() {
  if (state == GameState::FinishedSuccess || state == GameState::FinishedFailed) return;
  if (IsTutorial() && tutorialData->sectionNumber >= RunConfig::Tutorial().lastTutorial)
    RunSave::RegisterTutorialCompleted();
  onBallFinished.Raise();
  if (IsNormalStage()) {
    Logger::Log("FinishGame", "0000ff");
    const int32_t inPack = RunConfig::StagesInPack();
    int32_t pack = stageData->levelPackNumber, number = stageData->levelNumber;
    // Works out the stage to offer next. With 20 stages in a pack, level 7 leads to level 8, and
    // level 19 to level 0 of the next pack. After the last pack, `exists` is false and the current
    // stage stays selected.
    const int32_t nextPack = number >= inPack - 1 ? pack + 1 : pack;
    auto* db = core::Database::Instance();
    const bool exists = db && nextPack >= 0 && nextPack < static_cast<int32_t>(db->levelPacks.size());
    if (exists) {
      number = number < inPack - 1 ? number + 1 : 0;
      pack = nextPack;
    }
    // Moves the last played stage on just when the target has no progress yet; otherwise the stage
    // recorded by SetUp stays.
    if (RunSave::GetLevelPercent(pack, number) == 0) RunSave::SetLastPlayedStage(pack, number);
  }
  EndGame(true);
}

// Shared end of KillBall and FinishGame, which guard against a second call. The state is set
// before onGameEnded so that handlers see the result.
void GameController::EndGame(bool success) {
  if (success) {
    state = GameState::FinishedSuccess;
    // Reported here directly: the main menu's controller, which sends it elsewhere, does not live
    // in the game scene.
    AnalyticsManager::LogEvent("StageSuccess");
    engine::EngineLog::Info("EndGame_success");
  } else {
    state = GameState::FinishedFailed;
  }
  onGameEnded.Raise(success);
  // The end can come from inside a beat call. Stop clears the clock's running flag, which
  // BeatController::Report tests before each further call to a listener.
  if (beatController) beatController->Stop();
}

void GameController::RemoveAllUnusedShields() {
  gameplay::PlayStats* stats = PlayStats();
  // Without shields there is nothing to remove, and onShieldUsed is not raised.
  if (!stats || stats->shields <= 0) return;
  stats->shields = 0;
  onShieldUsed.Raise();
}

// Prepares the hand-off for playing the same course again. A checkpoint is taken along just when
// one was asked for and exists; otherwise the run starts from the beginning.
void GameController::RestartGame(bool fromCheckpoint) {
  HandOffTable table;
  if (fromCheckpoint && playStatsController && playStatsController->IsCheckpointAvaible()) {
    // This is a reference, so the shields are cleared in the stored checkpoint as well as in the
    // copy handed on.
    auto& snapshot = *playStatsController->lastCheckpoint;
    snapshot.shields = 0;
    table[CheckpointData] = gameplay::PlayStats::CopyOf(snapshot);
    if (IsNormalStage()) {
      gameplay::PlayStats* stats = PlayStats();
      // Without a ball, the lane reported is that of a default position.
      const core::Position cell = ballController && ballController->ball()
                                      ? ballController->ball()->currentPosition
                                      : core::Position();
      const auto lane =
          core::LaneCalculator::GetDifficultyForHeight(cell.height, RunConfig::TilesInOneLane());
      AnalyticsManager::LogEvent(
          "CheckpointUsed",
          {{"stage", std::to_string(StageNumber())},
           {"tries", Tens(RunSave::GetLevelTries(stageData->levelPackNumber, stageData->levelNumber))},
           {"percent", Tens(PlayStatsController::Percent(stats ? stats->progress : 0))},
           {"points", Tens(stats ? stats->NumberOfPointsCollected() : 0)},
           {"difficulty", std::string(core::LaneTypeName(lane))},
           {"totalStars", Tens(RunSave::GetTotalCollectedStars())}});
    }
  }
  // Hands on the record of the current mode. A run of the default level has none, and the next
  // scene falls back to the default level again.
  if (IsNormalStage())
    table[StageDataKey] = *stageData;
  else if (IsDailyChallenge())
    table[DailyChallengeDataKey] = *dailyChallengeData;
  else if (IsTutorial())
    table[TutorialDataKey] = *tutorialData;
  table[RestartedData] = true;
  // The table is moved into the task's own parameter, because the task goes on over several frames
  // after this method has returned.
  StartTask(KeepLevel(std::move(table)));
}

// Moves the built level to an object that survives the scene change, so the next scene need not
// build it again, then loads that scene. The move is spread over frames to avoid one long stall.
engine::Task GameController::KeepLevel(HandOffTable table) {
  Level* old = levelController ? levelController->level() : nullptr;
  // Without a built level there is nothing to keep, and the new scene reads the level itself.
  if (!old) {
    core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, std::move(table), true);
    co_return;
  }
  auto* object = engine::GameObject::Create(old->gameObject()->name());
  auto* kept = object->AddComponent<Level>();
  kept->TakeOver(*old);
  co_await engine::Frames(1);
  // The object could be destroyed during a wait, and the reference shows that where a plain
  // pointer would not.
  engine::Ref<Level> keptRef = kept;
  int moved = 0;
  while (old && !old->gameObject()->children().empty()) {
    // Taking the first child each time works because a new parent removes it from the old list, so
    // the loop ends once that list is empty.
    old->gameObject()->children().front()->SetParent(object);
    // A pause follows each 20 children, so 100 children take 5 waits.
    if (++moved % 20 == 0) co_await engine::Frames(1);
    if (!keptRef) co_return;
  }
  // This has to happen before the load below, or the object would go away with the old scene.
  engine::GameObject::DontDestroyOnLoad(object);
  table[PersistentLevelData] = keptRef;
  // Switched off so that the kept level is not active while the scenes change.
  object->SetActive(false);
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, std::move(table), true);
}

std::optional<GameController::NextStage> GameController::NextStageAfter(const StageData& stage) {
  const int32_t p = stage.levelPackNumber, n = stage.levelNumber;
  // A stage tried out from the editor has no pack and so no next stage.
  auto* db = core::Database::Instance();
  if (p < 0 || !db) return std::nullopt;
  // The pack's real length is used here. A pack number beyond the list counts as length 0, which
  // leads to the pack after it and so to no next stage.
  const int32_t inPack = p < static_cast<int32_t>(db->levelPacks.size())
                             ? static_cast<int32_t>(db->levelPacks[p].levelResources.size())
                             : 0;
  int32_t np = p, nn = n + 1;
  // From the last level of a pack the next stage is level 0 of the following pack: in a pack of
  // 20, level 19 of pack 1 leads to pack 2, level 0.
  if (n >= inPack - 1) {
    np = p + 1;
    nn = 0;
  }
  if (np >= static_cast<int32_t>(db->levelPacks.size()) ||
      nn >= static_cast<int32_t>(db->levelPacks[np].levelResources.size()))
    return std::nullopt;
  // A locked stage is still returned with its flag set, so a caller can tell it from the end of
  // the game. NextLevel goes to neither.
  return NextStage{StageData(db->levelPacks[np].levelResources[nn], np, nn),
                   !RunSave::IsLevelUnlcokked(np, nn)};
}

// Acts on normal stages and tutorials; in a daily challenge it does nothing.
void GameController::NextLevel() {
  if (IsNormalStage()) {
    const auto next = NextStageAfter(*stageData);
    if (!next || next->locked) return;
    HandOffTable table;
    table[StageDataKey] = next->stage;
    core::SceneLoader::LoadLevel(core::Scenes::Ingame, true, std::move(table), true);
  } else if (IsTutorial()) {
    const int32_t section = tutorialData->sectionNumber;
    HandOffTable table;
    // After the last tutorial section the player goes to the main menu, with the first level of
    // the first pack selected.
    if (section >= RunConfig::Tutorial().lastTutorial) {
      table["levelToSelect"] = StageData("", 0, 0);
      core::SceneLoader::LoadLevel(core::Scenes::MainMenu, false, std::move(table), true);
    } else {
      table[TutorialDataKey] = TutorialData(section + 1);
      core::SceneLoader::LoadLevel(core::Scenes::Ingame, true, std::move(table), true);
    }
  }
}

void GameController::ReturnToMainMenu(bool shop) {
  // Raised before the table is filled and the load requested, so handlers run while the run's
  // objects are still there.
  onGameWillExit.Raise();
  HandOffTable table;
  // A daily or tutorial run hands back an empty stage record.
  table["levelToSelect"] = stageData ? *stageData : StageData();
  table["IsShop"] = shop;
  std::string stage = IsNormalStage()      ? std::to_string(StageNumber())
                      : IsDailyChallenge() ? "dailyChallenge"
                      : IsTutorial()       ? std::to_string(tutorialData->sectionNumber)
                                           : "";
  AnalyticsManager::LogEvent("IngameMenuPressed", "stage", stage);
  core::SceneLoader::LoadLevel(core::Scenes::MainMenu, false, std::move(table), true);
}

bool GameController::ReturnsToEditor() const {
  // Being an editor stage is not enough: the editor scene must also be registered, otherwise there
  // is nowhere to return to.
  return IsEditorStage() && engine::SceneManager::IsRegistered(static_cast<int>(core::Scenes::TerrainEditor));
}

void GameController::ReturnToEditor() {
  onGameWillExit.Raise();
  if (IsNormalStage()) {
    HandOffTable table;
    table["name"] = stageData->levelResource;
    table["loadTerrain"] = true;
    core::SceneLoader::LoadLevel(core::Scenes::TerrainEditor, false, std::move(table), true);
    // Activation is requested directly after the load, as it is for the random menu below.
    core::SceneLoader::ActivateLevel();
  } else if (IsDailyChallenge()) {
    core::SceneLoader::LoadLevel(core::Scenes::RandomMenu, false, std::nullopt, true);
    core::SceneLoader::ActivateLevel();
  }
}

void GameController::OnGameStartedAnalytics() {
  if (IsDailyChallenge()) AnalyticsManager::LogEvent("dailyChallangePressed");
  if (IsNormalStage()) {
    engine::EngineLog::Info("当前关卡id为： " + std::to_string(stageData->levelNumber));
    // The "level" value counts from 0, so the first stage is sent as 0, while events with a
    // "stage" value use StageNumber, which starts at 1.
    AnalyticsManager::LogEvent("playOnLevel", "level", std::to_string(StageNumber() - 1));
    if (auto* stats = PlayStats(); stats && stats->shieldsBought > 0)
      AnalyticsManager::LogEvent("shieldBought", "amount", std::to_string(stats->shieldsBought));
  }
  AnalyticsManager::LogEvent("playWithCharacter", "character",
                             std::string(core::CharacterIdName(UsedCharacter())));
}

void GameController::OnGameEndedAnalytics(bool success) {
  gameplay::PlayStats* stats = PlayStats();
  const int32_t percent =
      AnalyticsManager::RoundDown(PlayStatsController::Percent(stats ? stats->progress : 0), 10);
  // Reports bought shields less those left: 3 bought with 1 left gives 2.
  if (IsNormalStage() && stats && stats->shieldsBought > 0)
    AnalyticsManager::LogEvent("shieldUsed", "amount", std::to_string(stats->shieldsBought - stats->shields));
  // Runs without a stage number are sent as level -1.
  const std::string level = IsNormalStage() ? std::to_string(StageNumber() - 1) : "-1";
  AnalyticsManager::LogEvent(success ? "levelSuccess" : "levelFailed", "level", level);
  if (success) {
    // Besides the general event above, a second one carries the stage number in its name: the
    // third stage of pack 0 gives "finishedLevel_3".
    const std::string name =
        IsNormalStage() ? "finishedLevel_" + std::to_string(StageNumber()) : "finishedDailyLevel";
    const int32_t tries = IsNormalStage()
                              ? RunSave::GetLevelTries(stageData->levelPackNumber, stageData->levelNumber)
                              : RunSave::GetDailyTries();
    AnalyticsManager::LogEvent(name, {{"percent", std::to_string(percent)}, {"tries", Tens(tries)}});
  } else {
    const std::string name =
        IsNormalStage() ? "resultOnLevel_" + std::to_string(StageNumber()) : "resultOnDailyLevel";
    AnalyticsManager::LogEvent(name, "percent", std::to_string(percent));
  }
}

}  // namespace gameplay
