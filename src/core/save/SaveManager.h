#pragma once
// The save facade of a scene: every read and change of persistent game state goes through it.
// It keeps no state of its own; every operation works on the record tree of the scene's save
// store, and every operation that changes the tree ends by saving it, except the in-run counters
// (tries, coins picked up on a course), which the end of the run saves. Main thread only.
//
// Calls toward later subsystems go through the hooks below, filled in by them at start-up:
// the run controller (is this a daily run, the coins of the level being played), the
// achievements and the daily-event service.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ids/AudioTypes.h"
#include "core/ids/DailyChallengeDifficulty.h"
#include "core/levels/Position.h"
#include "core/registries/CharacterId.h"
#include "core/registries/QualitySettingsData.h"
#include "core/save/IDailyEvents.h"
#include "core/save/SaveData.h"
#include "core/save/SaveDateTime.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace core {

class ConfigDatabase;
class SaveDatabase;

// What the end of a run hands the save from the run's statistics.
struct PlayStatsForSave {
  float progress = 0.0f;  // 0..1, 1 on success
  std::int32_t pointsCollected = 0;
};

class SaveManager : public engine::Component {
 public:
  using LevelId = SaveData::LevelId;

  static inline engine::Event<> onReduceCoinsEvent;    // after coins were taken away
  engine::Event<NativeAudioType> onChangeVolumeEvent;  // after a volume was stored, before the save

  // ---- hooks toward later subsystems ----
  // The run controller reports a daily-challenge run (none: no run controller in the scene).
  static inline std::function<bool()> isDailyChallengeRun;
  // The cells of the coin pickups of the level being played (none: no level known).
  static inline std::function<std::vector<Position>()> currentLevelCoins;
  // The character-collection achievements, told that a character was added.
  static inline std::function<void(bool purchased)> checkCharacterAcquisitionAchievements;
  // The device's local clock.
  static inline std::function<SaveDateTime()> localNow = &SaveDateTime::Now;
  // The daily-event service; DailyEvents until the meta-game installs its controller.
  static IDailyEvents& DailyEventsService();
  static void SetDailyEvents(std::shared_ptr<IDailyEvents> service);

  SaveManager();
  ~SaveManager() override;

  // The facade of the current scene: the last one created, else one found in the scene.
  static SaveManager* Instance();
  // Keeps the store; the tuning registry and the content registry fill the facts the save reads.
  void Init(SaveDatabase* saveDatabase, const ConfigDatabase* configDatabase);

  // ---- component, cloud hooks and settings ----
  void Save();
  void ReLoadArchives();
  bool ArchiveIsOk(const std::string& path);
  void ResetAllProgress();
  void Syncronize(std::function<void(bool)> result);
  bool Syncronizing() const { return syncronizing_; }

  float MasterVolume();
  void MasterVolume(float volume);
  float MusicVolume();
  void MusicVolume(float volume);
  float SoundVolume();
  void SoundVolume(float volume);
  bool TapIndicator();
  void TapIndicator(bool on);
  CloudSaveAutoSync AutoSync();
  void AutoSync(CloudSaveAutoSync choice);
  void ChangeLanguage(const std::string& languageCode);
  std::string GetLanguageCode(const std::string& defaultLanguage);
  std::optional<QualitySettingsData> GetQualitySettings();
  void SetQualitySettings(const QualitySettingsData& settings);

  // ---- characters and music ----
  CharacterId GetUsedCharacter();
  void SetUsedCharacter(CharacterId character);
  bool HasOwnedCharacter(CharacterId character);
  void AddOwnedCharacter(CharacterId character);
  std::vector<CharacterId> GetAllOwnedCharacters();
  std::vector<MusicType> GetOwnedMusicList();
  void AddOwnedMusic(MusicType type);
  void SetOwnedMusic(MusicType type) { AddOwnedMusic(type); }
  bool HasMusic(MusicType type);
  void SetSelectedMusic(MusicType music);
  // The run's music, by rule (the stored choice is not consulted).
  MusicType GetSelectedMusic();
  // The player's last stored choice (Ingame001 until one is stored): what the menu's music
  // select shows as chosen.
  MusicType GetStoredMusicChoice();
  // The live list of recorded voices (rebuilt from the voice files; saved empty).
  std::vector<VoiceType>& ExistsVoiceMakers();
  void ExistsVoiceMakers(std::vector<VoiceType> voices);

  // ---- entitlement and prompt flags ----
  bool IsUnlockedAll();
  void UnlockAll();
  bool IsRateItSuppressed();
  void SetRateItSuppressed(bool suppressed);
  bool IsRemoveAdsPurchased();
  void SetRemoveAdsPurchased(bool purchased);
  bool IsBonusRemoveAdsGiven();
  void SetBonusRemoveAdsGiven(bool purchased);
  bool IsFreeCheckpointsGranted();
  void SetFreeCheckpoints(bool granted);
  bool IsUnlockAllCharacter();
  void SetUnlockAllCharacter(bool granted);
  bool IsUnlockCharacter12();
  void SetUnlockCharacter12(bool granted);
  bool IsPermanentShield();
  void SetPermanentShield(bool granted);

  // ---- stage progress and unlocking ----
  SaveData::LevelProgressSave& GetLevelProgress(std::int32_t levelPack, std::int32_t levelNumber);
  float GetBestPercentage(std::int32_t levelPack, std::int32_t levelNumber);
  // 1 when the stage was completed (percent of at least 1), else 0.
  std::int32_t GetCollectedStarsForLevel(std::int32_t levelPack, std::int32_t levelNumber);
  std::int32_t GetTotalCollectedStars();
  bool IsLevelPackUnlocked(std::int32_t levelPack);
  bool IsLevelPackPurchased(std::int32_t levelPack);
  void PurchaseLevelPack(std::int32_t levelPack);
  bool IsLevelUnlcokked(std::int32_t levelPack, std::int32_t levelNumber);
  LevelId GetLastUnlocked();
  LevelId GetLastPlayedStage();
  void SetLastPlayedStage(LevelId levelId);
  void SetLastPlayedStage(std::int32_t levelPack, std::int32_t levelNumber);

  // ---- run counters and results ----
  void IncrementPlayCount();
  std::int32_t GetPlayCount();
  std::int32_t GetPlayCountCalculated();
  // The daily leaderboard's running score: grown by the run's statistics in memory and written
  // with the save at the end of the run.
  void AddDailyChallengeLeaderboardScore(std::int32_t amount);
  std::int32_t GetDailyChallengeLeaderboardScore();
  void IncrementNumberOfTries(std::int32_t levelPackNumber, std::int32_t levelNumber);  // not saved
  void IncrementDailyTries();                                                           // not saved
  SaveData::TutorialProgressSave& GetTutorialProgress(std::int32_t tutorialSection);
  void IncrementTutorialTries(std::int32_t tutorialSeciton);  // not saved
  void GameEnded(std::int32_t levelPackNumber, std::int32_t levelNumber, const PlayStatsForSave& playStats,
                 bool success);
  void BallKilled(std::int32_t levelPackNumber, std::int32_t levelNumber, Position position);
  void DailyChallengeEnded(const PlayStatsForSave& playStats, bool success);
  void BallKilledOnDaily(DailyChallengeDifficulty difficulty, Position position, std::int32_t percent);
  void TutorialEnded(std::int32_t sectionNumber, const PlayStatsForSave& playStats, bool success);
  void CoinCollected(std::int32_t levelPackNumber, std::int32_t levelNumber, Position position);  // not saved
  bool IsCoinCollected(std::int32_t levelPackNumber, std::int32_t levelNumber, Position position);
  void DailyCoinCollected(Position position);  // not saved
  bool IsDailyCoinCollected(Position position);

  // ---- daily challenge ----
  SaveData::LevelProgressSave& GetDailyChallengeProgress();
  DailyChallengeDifficulty GetDailyChallengeDifficulty();
  void SetDailyChallengeDifficulty(DailyChallengeDifficulty difficulty);
  std::int32_t GetDailyChallengePercentage();
  std::int32_t GetDailyChallengeRecordForDifficutly(DailyChallengeDifficulty difficulty);
  std::int32_t GetDailyChallengeWinStreak();
  bool GetDailyChallengeDifficultyAdvLooked();
  void SetDailyChallengeDifficultyAdvLooked(bool islooked);
  void SetDailyDifficultyStatus(DailyChallengeDifficulty dailyDiff, bool isSelected);
  bool GetDailyDifficultyStatus(DailyChallengeDifficulty dailyDiff);
  void RegisterGameLaunch(std::int64_t time);
  std::int64_t GetLastGameLaunchTime();
  void ClearDailyChallengeProgress();

  // ---- tutorial and statistics ----
  bool IsTutorialCompleted();
  void RegisterTutorialCompleted();
  std::int32_t GetCurrentTutorialSection(std::int32_t firstSection, std::int32_t lastSection);
  void IncrementJumpCount(std::int32_t amount);
  std::int32_t GetJumpCount();
  void IncrementDieBySpikesCount();
  std::int32_t GetDieBySpikesCount();
  void IncrementJumpOverSpikesCount(std::int32_t amount);
  std::int32_t GetJumpOverSpikesCount();
  void IncrementJumpUpCount(std::int32_t amount);
  std::int32_t GetJumpUpCount();

  // ---- coins and shields ----
  std::int32_t GetTotalCollectedCoins();
  // The balance stays within 32 bits: additions and subtractions stop at its limits.
  void AddCoinsOutsideOfStage(std::int32_t amount);
  void ReduceCoins(std::int32_t amount);
  void SetLastCoins(std::int32_t coin);
  std::int32_t GetLastCollectedCoins();
  void ShowConisNums();
  void SetPlayerNextLevelShieldCount(std::int32_t count);
  std::int32_t GetPlayerNextLevelShieldCount();
  void ClearPlayerNextLevelShieldCount();
  void ShowPlayerNextLevelShieldCount();
  void SetPlayerNextLevelDailyShieldCount(std::int32_t count);
  std::int32_t GetPlayerNextLevelDailyShieldCount();
  void ClearPlayerNextLevelDailyShieldCount();
  void ShowPlayerNextLevelDailyShieldCount();

  // ---- win-level gifts ----
  bool CanGetWinLevelGift(std::int32_t levelNumber);
  void SetTheLevelGift(std::int32_t levelNumber);
  SaveData::GiftMap& GetLevelGiftDict();

  // ---- expansion record ----
  SaveData::ExpandSave& GetExpandSave();
  void SetExpandSave(const SaveData::ExpandSave& expandSave);
  std::int32_t ExpandSave_Get_FirstDay();
  void ExpandSave_Set_FirstDay(std::int32_t value);
  std::int32_t ExpandSave_Get_tutorialPassed();
  void ExpandSave_Set_tutorialPassed(std::int32_t value);
  std::int32_t ExpandSave_Get_GIFT();
  void ExpandSave_Set_GIFT(std::int32_t value);
  std::int32_t ExpandSave_Get_GIFT_1();
  void ExpandSave_Set_GIFT_1(std::int32_t value);
  std::int32_t ExpandSave_Get_GIFT_2();
  void ExpandSave_Set_GIFT_2(std::int32_t value);
  std::int32_t ExpandSave_Get_firstGetCoinsForAD();
  void ExpandSave_Set_firstGetCoinsForAD(std::int32_t value);
  NullableString ExpandSave_Get_DAY_GIFT();
  void ExpandSave_Set_DAY_GIFT(NullableString value);
  NullableString ExpandSave_Get_VideoSwitch();
  void ExpandSave_Set_VideoSwitch(NullableString value);
  std::int32_t ExpandSave_Get_LeftTaps();
  void ExpandSave_Set_LeftTaps(std::int32_t value);
  std::int32_t ExpandSave_Get_RightTaps();
  void ExpandSave_Set_RightTapsi(std::int32_t value);
  std::int32_t ExpandSave_Get_PermanentShield();
  void ExpandSave_Set_PermanentShield(std::int32_t value);
  std::int32_t ExpandSave_Get_Freecheckpoints_Number();
  void ExpandSave_Set_Freecheckpoints_Number(std::int32_t value);
  NullableString ExpandSave_Get_SaveName();
  void ExpandSave_Set_SaveName(NullableString value);
  NullableString ExpandSave_Get_seedInputFieldText();
  void ExpandSave_Set_seedInputFieldText(NullableString value);
  NullableString ExpandSave_Get_tilesInputFieldText();
  void ExpandSave_Set_tilesInputFieldText(NullableString value);
  NullableString ExpandSave_Get_coinsInputFieldText();
  void ExpandSave_Set_coinsInputFieldText(NullableString value);
  float ExpandSave_Get_easySliderValue();
  void ExpandSave_Set_easySliderValue(float value);
  float ExpandSave_Get_mediumSliderValue();
  void ExpandSave_Set_mediumSliderValue(float value);
  float ExpandSave_Get_hardSliderValue();
  void ExpandSave_Set_hardSliderValue(float value);
  NullableString ExpandSave_Get_IsChina();
  void ExpandSave_Set_IsChina(NullableString value);
  std::int32_t ExpandSave_Get_cnActivitySignInDay();
  void ExpandSave_Set_cnActivitySignInDay(std::int32_t value);
  SaveDateTime ExpandSave_Get_cnLastSignInDay();
  void ExpandSave_Set_cnLastSignInDay(SaveDateTime value);
  SaveDateTime ExpandSave_Get_LastBuyGoods();
  void ExpandSave_Set_LastBuyGoods(SaveDateTime value);

  // ---- daily extras ----
  SaveData::DailyChallengeSave& GetChallengeSave();
  void SetChallengeSave(const SaveData::DailyChallengeSave& challengeSave);
  std::int32_t DailyChallengeSave_Get_todayDiscount();
  void DailyChallengeSave_Set_todayDiscount(std::int32_t value);
  std::int32_t DailyChallengeSave_Get_todayDiscountRate();
  void DailyChallengeSave_Set_todayDiscountRate(std::int32_t value);
  std::int32_t DailyChallengeSave_Get_buyGiftPack();
  void DailyChallengeSave_Set_buyGiftPack(std::int32_t value);
  bool DailyChallengeSave_Get_dayCanDrawLottery();
  void DailyChallengeSave_Set_dayCanDrawLottery(bool value);
  std::int32_t DailyChallengeSave_Get_residueDegree();
  void DailyChallengeSave_Set_residueDegree(std::int32_t value);
  std::int32_t DailyChallengeSave_Get_tadayVideoCoinsGetCount();
  void DailyChallengeSave_Set_tadayVideoCoinsGetCount(std::int32_t value);

  // ---- account id ----
  NullableString PlayerSave_Get_UID();
  void PlayerSave_Set_UID(NullableString value);

 private:
  SaveData& Data();
  // The lane of a row, by the tuning registry's rows per lane.
  static std::int32_t LaneOfHeight(std::int32_t height);
  // value + amount, held within 32 bits.
  static std::int32_t Add(std::int32_t value, std::int64_t amount);
  static void RecordFurthestDeath(SaveData::LevelProgressSave& progress, Position position);

  engine::Ref<SaveDatabase> saveDatabase_;
  std::unique_ptr<SaveData> orphan_;  // a tree used (and never saved) when Init was not called
  bool syncronizing_ = false;
};

}  // namespace core
