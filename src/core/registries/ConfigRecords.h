#pragma once
// The plain records that ConfigDatabase carries: grid and sprite sizes, star thresholds, pack
// requirements, tips, tutorial range, prices, music entries and edition switches. A new record
// holds the shipped defaults; the registry's data file overrides them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ids/AudioTypes.h"
#include "core/ids/HintState.h"

namespace core {

struct LevelConfig {
  int32_t tileWidth = 100;     // world units between two columns
  int32_t tileHeight = 90;     // world units between two rows
  int32_t tilesInOneLane = 8;  // rows per difficulty lane
  float spriteWidth = 100.0f;  // width of a tile's column graphic
  float spriteHeight = 90.0f;  // height of one full row of it
  float smallHeight = 45.0f;   // height of its top piece
};

struct PointConfig {
  int32_t easyPoints = 10;    // one star
  int32_t mediumPoints = 30;  // two stars
  int32_t hardPoints = 50;    // three stars
  int32_t TotalPoints() const { return hardPoints; }
};

struct ProgressConfig {
  std::vector<int32_t> levelpackRequirements;  // stars needed to unlock pack i
};

struct TipsConfig {
  struct Entry {
    std::string key;     // localisation key prefix
    int32_t number = 0;  // numbered variants 1 .. number
  };
  Entry stageFinished;
  Entry dailyFinished;
  Entry diedOnHard;
  Entry diedElsewhere;
  Entry diedOnDaily;
};

struct TutorialConfig {
  int32_t firstTutorial = 0;
  int32_t lastTutorial = 0;
};

struct SlotmachineConfig {
  int32_t characterCost = 0;
};

struct CheckpointConfig {
  int32_t defaultCost = 0;
  std::vector<int32_t> checkpointCosts;  // indexed by a checkpoint's value
};

struct DailyCoinsConfig {
  int32_t easyCoins = 0;
  int32_t mediumCoins = 0;
  int32_t hardCoins = 0;
};

struct ShieldCoinsConfig {
  int32_t smallShieldPackCoins = 0;
  int32_t mediumShieldPackCoins = 0;
  int32_t largeShieldPackCoins = 0;
};

// The registry's data stores the identifiers by their numbers.
struct MusicSelectEntry {
  std::string musicName;           // shown name
  MusicType musicType{};           // the song
  MusicType sampleId{};            // the preview played while browsing
  std::string spriteResourceName;  // cover image
  int32_t cost = 0;                // coins to own it; 0 or less is free
};

struct MusicSelectHint {
  HintState state = HintState::None;  // the voice-maker hint state
  int32_t number = 1;                 // hint texts 0 .. number - 1
};

struct FeatureConfig {
  bool noAdsNoRateNoMoreGames = false;
  bool noInAppPurchases = false;
};

}  // namespace core
