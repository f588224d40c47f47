#pragma once
// The persistent record tree of one player: fifteen sections in a fixed order, each null until
// first used. The save text lists records' fields in the declared order below, so the order of
// fields here is part of the file format. The tree is changed on the main thread only; the save
// writer works on snapshot copies.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ids/AudioTypes.h"
#include "core/ids/DailyChallengeDifficulty.h"
#include "core/ids/EnumNames.h"
#include "core/levels/Position.h"
#include "core/registries/CharacterId.h"
#include "core/registries/QualitySettingsData.h"
#include "core/save/OrderedMap.h"
#include "core/save/SaveDateTime.h"
#include "core/save/SaveEnums.h"

namespace core {

// A text that may be null; the save text tells the two apart.
using NullableString = std::optional<std::string>;

enum class CloudSaveAutoSync : std::int32_t { Undecided = 0, Off = 1, On = 2 };

template <>
struct EnumTable<CloudSaveAutoSync> {
  static constexpr EnumEntry<CloudSaveAutoSync> entries[] = {{CloudSaveAutoSync::Undecided, "Undecided"},
                                                             {CloudSaveAutoSync::Off, "Off"},
                                                             {CloudSaveAutoSync::On, "On"}};
};

// The records of the tree. They live outside SaveData so that each is complete before the
// sections that hold them are declared; SaveData names each of them as its own.
namespace savedata {

struct SettingsSave {
  float masterVolume = 1.0f;
  float musicVolume = 1.0f;
  float soundVolume = 1.0f;
  NullableString language = std::string();  // empty: the default language applies
  bool tapIndicator = true;
  CloudSaveAutoSync autoSync = CloudSaveAutoSync::Undecided;
  friend bool operator==(const SettingsSave&, const SettingsSave&) = default;
};

struct LevelId {
  std::int32_t levelPack = 0;
  std::int32_t levelNumber = 0;
  friend bool operator==(const LevelId&, const LevelId&) = default;
  struct Hash {
    std::size_t operator()(const LevelId& id) const noexcept {
      return std::hash<std::int64_t>{}((static_cast<std::int64_t>(id.levelPack) << 32) ^
                                       static_cast<std::uint32_t>(id.levelNumber));
    }
  };
};

struct PositionForSave {
  std::int32_t index = 0;   // column
  std::int32_t height = 0;  // row
  PositionForSave() = default;
  PositionForSave(std::int32_t i, std::int32_t h) : index(i), height(h) {}
  explicit PositionForSave(const Position& p) : index(p.index), height(p.height) {}
  Position ToPosition() const { return {index, height}; }
  friend bool operator==(const PositionForSave&, const PositionForSave&) = default;
  struct Hash {
    std::size_t operator()(const PositionForSave& p) const noexcept {
      return std::hash<Position>{}(p.ToPosition());
    }
  };
};

struct PlayerSave {
  std::int32_t coins = 50;
  bool tutorialCompleted = false;
  CharacterId selectedCharacter = CharacterId::Blob;
  LevelId lastPlayedStage;
  bool rateItSuppressed = false;
  bool removeAdsPurchased = false;
  bool freeCheckpointsPurchased = false;
  bool removeAdsGiven = false;
  bool unlockedAll = false;
  bool unlockedAllCharacter = false;
  bool unlockedCharacter12 = false;
  bool permanentShield = false;
  std::int32_t lastRecievedRewardCoin = 10;
  std::int32_t playCount = 0;
  std::int32_t dailyChallengeLeaderboardScore = 0;
  std::int32_t jumpCount = 0;
  std::int32_t dieBySpikesCount = 0;
  std::int32_t jumpOverSpikesCount = 0;
  std::int32_t jumpUpCount = 0;
  std::int32_t shieldCount = 0;
  std::int32_t shieldDailyCount = 0;
  NullableString UID = std::string("none");
  friend bool operator==(const PlayerSave&, const PlayerSave&) = default;
};

struct VoiceMakerSave {
  std::optional<std::vector<VoiceType>> existsVoiceType = std::vector<VoiceType>();
  friend bool operator==(const VoiceMakerSave&, const VoiceMakerSave&) = default;
};

// Entries read without a type keep 0, which is no music.
struct MusicSave {
  MusicType type = static_cast<MusicType>(0);
  friend bool operator==(const MusicSave&, const MusicSave&) = default;
};

struct SelectedMusicSave {
  MusicType music = MusicType::Ingame001;
  friend bool operator==(const SelectedMusicSave&, const SelectedMusicSave&) = default;
};

struct StatsSave {
  std::int32_t totalPoints = 0;
  std::int32_t totalCoins = 0;
  std::int32_t totalJumps = 0;
  friend bool operator==(const StatsSave&, const StatsSave&) = default;
};

struct CharacterSave {
  CharacterId character = CharacterId::Blob;
  friend bool operator==(const CharacterSave&, const CharacterSave&) = default;
};

using LaneRecords = OrderedMap<std::int32_t, Position>;

struct LevelProgressSave {
  bool finished = false;
  std::int32_t pointsCollected = 0;
  std::int32_t tries = 0;
  OrderedSet<PositionForSave, PositionForSave::Hash> pickedUpCoins;
  PositionForSave lastDeathPosition{-1, -1};
  LaneRecords recordsPerLane{{0, {-1, -1}}, {1, {-1, -1}}, {2, {-1, -1}}};
  bool allCoinsCollected = false;
  float percent = 0.0f;      // furthest progress of any run, 0..1
  float bestPercent = 0.0f;  // 1 = completed

  LevelProgressSave() = default;
  LevelProgressSave(bool finished_, std::int32_t pointsCollected_, std::int32_t tries_)
      : finished(finished_), pointsCollected(pointsCollected_), tries(tries_) {}
  friend bool operator==(const LevelProgressSave&, const LevelProgressSave&) = default;
};

struct DailyChallengeSave {
  std::int64_t lastLaunchTime = 0;  // 64-bit date-time value; 0: none recorded
  LevelProgressSave progress;
  std::int32_t totalTries = 0;
  std::int32_t percent = 0;  // today's furthest progress, 0..100
  std::int32_t winStreak = 0;
  std::int64_t lastWinTime = 0;
  DailyChallengeDifficulty difficulty = DailyChallengeDifficulty::Unselected;
  bool dailyAdvLooked = false;
  bool dailyLowSelected = false;
  bool dailyMediumSelected = false;
  bool dailyHighSelected = false;
  std::int32_t todayDiscount = 0;
  std::int32_t todayDiscountRate = 0;
  std::int32_t buyGiftPackTimes = 2;
  bool dayCanDrawLottery = true;
  std::int32_t residueDegree = 3;
  std::int32_t tadayVideoCoinsGetCount = 10;
  friend bool operator==(const DailyChallengeSave&, const DailyChallengeSave&) = default;
};

struct ExpandSave {
  std::int32_t FirstDay = 0;
  std::int32_t tutorialPassed = 0;
  std::int32_t GIFT = 0;
  std::int32_t GIFT_1 = 0;
  std::int32_t GIFT_2 = 0;
  std::int32_t firstGetCoinsForAD = 0;
  NullableString DAY_GIFT;
  NullableString VideoSwitch;
  std::int32_t LeftTaps = 0;
  std::int32_t RightTaps = 0;
  std::int32_t PermanentShield = 0;
  std::int32_t Freecheckpoints_Number = 0;
  NullableString SaveName = std::string("Test");
  NullableString seedInputFieldText = std::string("0");
  NullableString tilesInputFieldText = std::string("1");
  NullableString coinsInputFieldText = std::string("100");
  float easySliderValue = 1.0f;
  float mediumSliderValue = 1.0f;
  float hardSliderValue = 1.0f;
  NullableString IsChina = std::string();
  std::int32_t cnActivitySignDay = 0;
  SaveDateTime cnLastSignTime = SaveDateTime::MinValue();
  SaveDateTime lastBuyGoods = SaveDateTime::MinValue();
  friend bool operator==(const ExpandSave&, const ExpandSave&) = default;
};

struct DailyChallengeRecord {
  std::int32_t totalScore = 0;
  friend bool operator==(const DailyChallengeRecord&, const DailyChallengeRecord&) = default;
};

struct TutorialProgressSave {
  std::int32_t tries = 0;
  bool finished = false;
  TutorialProgressSave() = default;
  TutorialProgressSave(std::int32_t tries_, bool finished_) : tries(tries_), finished(finished_) {}
  friend bool operator==(const TutorialProgressSave&, const TutorialProgressSave&) = default;
};

}  // namespace savedata

class SaveData {
 public:
  using SettingsSave = savedata::SettingsSave;
  using LevelId = savedata::LevelId;
  using PositionForSave = savedata::PositionForSave;
  using PlayerSave = savedata::PlayerSave;
  using VoiceMakerSave = savedata::VoiceMakerSave;
  using MusicSave = savedata::MusicSave;
  using SelectedMusicSave = savedata::SelectedMusicSave;
  using StatsSave = savedata::StatsSave;
  using CharacterSave = savedata::CharacterSave;
  using LaneRecords = savedata::LaneRecords;
  using LevelProgressSave = savedata::LevelProgressSave;
  using DailyChallengeSave = savedata::DailyChallengeSave;
  using ExpandSave = savedata::ExpandSave;
  using DailyChallengeRecord = savedata::DailyChallengeRecord;
  using TutorialProgressSave = savedata::TutorialProgressSave;

  using ProgressMap = OrderedMap<LevelId, LevelProgressSave, LevelId::Hash>;
  using GiftMap = OrderedMap<std::int32_t, bool>;
  using DailyRecordMap = OrderedMap<DailyChallengeDifficulty, DailyChallengeRecord>;
  using TutorialMap = OrderedMap<std::int32_t, TutorialProgressSave>;

  // The sections, in the order of the save text.
  std::optional<SettingsSave> settings;
  std::optional<QualitySettingsData> qualitySettings;
  std::optional<PlayerSave> player;
  std::optional<VoiceMakerSave> voiceMakerSettingsSave;
  std::optional<std::vector<MusicSave>> ownedMusicList;
  std::optional<SelectedMusicSave> selectedMusic;
  std::optional<StatsSave> stats;
  std::optional<std::vector<CharacterSave>> ownedCharacters;  // in the order acquired
  std::optional<std::vector<std::int32_t>> purchasedPacks;
  std::optional<ProgressMap> progress;
  std::optional<GiftMap> winLevelGiftDict;
  std::optional<DailyChallengeSave> dailyChallenge;
  std::optional<ExpandSave> expand;
  std::optional<DailyRecordMap> dailyChallengeRecords;
  std::optional<TutorialMap> tutorialProgress;

  friend bool operator==(const SaveData&, const SaveData&) = default;

  // Lazy accessors: a null section is first replaced by a new one.
  SettingsSave& Settings();
  QualitySettingsData& QualitySettings();
  PlayerSave& Player();
  VoiceMakerSave& VoiceMakerSettingsSave();  // also creates a null voice list
  std::vector<MusicSave>& OwnedMusicList();
  SelectedMusicSave& SelectedMusic();
  StatsSave& Stats();
  std::vector<CharacterSave>& OwnedCharacters();  // a new list holds Blob
  std::vector<std::int32_t>& PurchasedPacks();
  ProgressMap& Progress();
  GiftMap& WinLevelGiftDict();
  DailyChallengeSave& DailyChallenge();
  ExpandSave& Expand();
  DailyRecordMap& DailyChallengeRecords();
  TutorialMap& TutorialProgress();

  // The tree of a brand-new save file.
  static SaveData CreateEmpty();

  // The copy the writer thread works on: every section of `live` is first created there, and
  // the copy shares nothing with it. The recorded-voice list is not copied: the voice files are
  // what counts, so the saved list is always empty.
  static SaveData Snapshot(SaveData& live);

  LevelProgressSave& GetProgressForLevel(std::int32_t levelPackNumber, std::int32_t levelNumber);
  TutorialProgressSave& GetTutorialProgress(std::int32_t tutorialSection);
  DailyChallengeRecord& GetDailyChallangeRecordForDifficulty(DailyChallengeDifficulty difficulty);
};

}  // namespace core
