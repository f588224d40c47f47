// The save facade's coins, next-run shields, win-level gifts, expansion record, daily extras
// and account id.
#include "core/logging/Logger.h"
#include "core/save/SaveManager.h"

namespace core {
namespace {
constexpr std::string_view kLogTag = "SaveManager";
}  // namespace

// Coins picked up during a run are already included, because CoinCollected and DailyCoinCollected
// raise the same field in memory before the run is saved.
std::int32_t SaveManager::GetTotalCollectedCoins() {
  return Data().Player().coins;
}
// Unlike ReduceCoins this raises no event, even for a negative amount. Near the top the balance
// sticks: 2147483600 + 100 gives 2147483647.
void SaveManager::AddCoinsOutsideOfStage(std::int32_t amount) {
  auto& player = Data().Player();
  player.coins = Add(player.coins, amount);
  Save();
}
void SaveManager::ReduceCoins(std::int32_t amount) {
  auto& player = Data().Player();
  // Widening before the negation matters for the smallest 32-bit value, whose negative does not
  // fit in 32 bits. The clamp works at the 32-bit limits, not at zero: 10 coins reduced by 15
  // become -5.
  player.coins = Add(player.coins, -static_cast<std::int64_t>(amount));
  Save();
  // After the save, so a listener reading the balance sees the reduced one.
  onReduceCoinsEvent.Raise();
}
// Records the size of the last reward only. The balance is not touched, so paying the coins out
// takes a separate call to AddCoinsOutsideOfStage.
void SaveManager::SetLastCoins(std::int32_t coin) {
  Data().Player().lastRecievedRewardCoin = coin;
  Save();
}
std::int32_t SaveManager::GetLastCollectedCoins() {
  return Data().Player().lastRecievedRewardCoin;
}
void SaveManager::ShowConisNums() {
  PlatformLog::Info(kLogTag, "玩家的硬币数量为： " + std::to_string(GetTotalCollectedCoins()));
}

// Replaces the stored count instead of adding to it: setting 3 and then 1 leaves 1.
void SaveManager::SetPlayerNextLevelShieldCount(std::int32_t count) {
  Data().Player().shieldCount = count;
  Save();
}
std::int32_t SaveManager::GetPlayerNextLevelShieldCount() {
  return Data().Player().shieldCount;
}
void SaveManager::ClearPlayerNextLevelShieldCount() {
  // Goes through the setter, so the cleared count is saved as well.
  SetPlayerNextLevelShieldCount(0);
}
void SaveManager::ShowPlayerNextLevelShieldCount() {
  PlatformLog::Info(kLogTag, "玩家下一关初始的盾牌数量: " + std::to_string(GetPlayerNextLevelShieldCount()));
}
// The daily count is a field of its own; setting or clearing it leaves the count for ordinary
// stages as it was, and the reverse.
void SaveManager::SetPlayerNextLevelDailyShieldCount(std::int32_t count) {
  Data().Player().shieldDailyCount = count;
  Save();
}
std::int32_t SaveManager::GetPlayerNextLevelDailyShieldCount() {
  return Data().Player().shieldDailyCount;
}
void SaveManager::ClearPlayerNextLevelDailyShieldCount() {
  SetPlayerNextLevelDailyShieldCount(0);
}
void SaveManager::ShowPlayerNextLevelDailyShieldCount() {
  PlatformLog::Info(kLogTag, "玩家下一关 [ 每日挑战 ] 初始的盾牌数量: " +
                                 std::to_string(GetPlayerNextLevelDailyShieldCount()));
}

bool SaveManager::CanGetWinLevelGift(std::int32_t levelNumber) {
  // Find gives null for a level without an entry. A missing entry and a stored false both mean the
  // gift is still open; only a stored true closes it.
  const bool* granted = Data().WinLevelGiftDict().Find(levelNumber);
  return !(granted && *granted);
}
// Only marks the gift as taken and saves; it pays nothing out and does not ask CanGetWinLevelGift
// first. Marking the same level again leaves it taken.
void SaveManager::SetTheLevelGift(std::int32_t levelNumber) {
  Data().WinLevelGiftDict().Set(levelNumber, true);
  Save();
}
// Hands out the live map, so a change made through it waits in memory for the next Save().
SaveData::GiftMap& SaveManager::GetLevelGiftDict() {
  return Data().WinLevelGiftDict();
}

// A live reference as well: edit several fields through it and call Save() once, or use the single
// setters below, which save on each call.
SaveData::ExpandSave& SaveManager::GetExpandSave() {
  return Data().Expand();
}
// Replaces the whole record, so fields the caller did not fill overwrite the stored ones. To
// change a few fields, start from a copy of GetExpandSave().
void SaveManager::SetExpandSave(const SaveData::ExpandSave& expandSave) {
  Data().expand = expandSave;
  Save();
}

// Section names the SaveData accessor that yields the record, so one macro serves the expansion,
// daily and player records. The getter returns a copy, which later changes to the tree do not
// affect. The setter takes its value by copy and moves it in, sparing strings a second copy, then
// saves.
#define BRELLOQ_FIELD(Section, Type, Getter, Setter, field) \
  Type SaveManager::Getter() {                              \
    return Data().Section().field;                          \
  }                                                         \
  void SaveManager::Setter(Type value) {                    \
    Data().Section().field = std::move(value);              \
    Save();                                                 \
  }
// Some accessor names differ from the field they reach: cnActivitySignInDay uses
// cnActivitySignDay, cnLastSignInDay uses cnLastSignTime, and buyGiftPack uses buyGiftPackTimes.
// PermanentShield here is a number in the expansion record, separate from the player flag behind
// IsPermanentShield, and setting one does not change the other.
BRELLOQ_FIELD(Expand, std::int32_t, ExpandSave_Get_FirstDay, ExpandSave_Set_FirstDay, FirstDay)
BRELLOQ_FIELD(Expand, std::int32_t, ExpandSave_Get_tutorialPassed, ExpandSave_Set_tutorialPassed,
              tutorialPassed)
BRELLOQ_FIELD(Expand, std::int32_t, ExpandSave_Get_GIFT, ExpandSave_Set_GIFT, GIFT)
BRELLOQ_FIELD(Expand, std::int32_t, ExpandSave_Get_GIFT_1, ExpandSave_Set_GIFT_1, GIFT_1)
BRELLOQ_FIELD(Expand, std::int32_t, ExpandSave_Get_GIFT_2, ExpandSave_Set_GIFT_2, GIFT_2)
BRELLOQ_FIELD(Expand, std::int32_t, ExpandSave_Get_firstGetCoinsForAD, ExpandSave_Set_firstGetCoinsForAD,
              firstGetCoinsForAD)
BRELLOQ_FIELD(Expand, NullableString, ExpandSave_Get_DAY_GIFT, ExpandSave_Set_DAY_GIFT, DAY_GIFT)
BRELLOQ_FIELD(Expand, NullableString, ExpandSave_Get_VideoSwitch, ExpandSave_Set_VideoSwitch, VideoSwitch)
BRELLOQ_FIELD(Expand, std::int32_t, ExpandSave_Get_LeftTaps, ExpandSave_Set_LeftTaps, LeftTaps)
BRELLOQ_FIELD(Expand, std::int32_t, ExpandSave_Get_RightTaps, ExpandSave_Set_RightTapsi, RightTaps)
BRELLOQ_FIELD(Expand, std::int32_t, ExpandSave_Get_PermanentShield, ExpandSave_Set_PermanentShield,
              PermanentShield)
BRELLOQ_FIELD(Expand, std::int32_t, ExpandSave_Get_Freecheckpoints_Number,
              ExpandSave_Set_Freecheckpoints_Number, Freecheckpoints_Number)
BRELLOQ_FIELD(Expand, NullableString, ExpandSave_Get_SaveName, ExpandSave_Set_SaveName, SaveName)
BRELLOQ_FIELD(Expand, NullableString, ExpandSave_Get_seedInputFieldText, ExpandSave_Set_seedInputFieldText,
              seedInputFieldText)
BRELLOQ_FIELD(Expand, NullableString, ExpandSave_Get_tilesInputFieldText, ExpandSave_Set_tilesInputFieldText,
              tilesInputFieldText)
BRELLOQ_FIELD(Expand, NullableString, ExpandSave_Get_coinsInputFieldText, ExpandSave_Set_coinsInputFieldText,
              coinsInputFieldText)
BRELLOQ_FIELD(Expand, float, ExpandSave_Get_easySliderValue, ExpandSave_Set_easySliderValue, easySliderValue)
BRELLOQ_FIELD(Expand, float, ExpandSave_Get_mediumSliderValue, ExpandSave_Set_mediumSliderValue,
              mediumSliderValue)
BRELLOQ_FIELD(Expand, float, ExpandSave_Get_hardSliderValue, ExpandSave_Set_hardSliderValue, hardSliderValue)
BRELLOQ_FIELD(Expand, NullableString, ExpandSave_Get_IsChina, ExpandSave_Set_IsChina, IsChina)
BRELLOQ_FIELD(Expand, std::int32_t, ExpandSave_Get_cnActivitySignInDay, ExpandSave_Set_cnActivitySignInDay,
              cnActivitySignDay)
BRELLOQ_FIELD(Expand, SaveDateTime, ExpandSave_Get_cnLastSignInDay, ExpandSave_Set_cnLastSignInDay,
              cnLastSignTime)
BRELLOQ_FIELD(Expand, SaveDateTime, ExpandSave_Get_LastBuyGoods, ExpandSave_Set_LastBuyGoods, lastBuyGoods)

BRELLOQ_FIELD(DailyChallenge, std::int32_t, DailyChallengeSave_Get_todayDiscount,
              DailyChallengeSave_Set_todayDiscount, todayDiscount)
BRELLOQ_FIELD(DailyChallenge, std::int32_t, DailyChallengeSave_Get_todayDiscountRate,
              DailyChallengeSave_Set_todayDiscountRate, todayDiscountRate)
BRELLOQ_FIELD(DailyChallenge, std::int32_t, DailyChallengeSave_Get_buyGiftPack,
              DailyChallengeSave_Set_buyGiftPack, buyGiftPackTimes)
BRELLOQ_FIELD(DailyChallenge, bool, DailyChallengeSave_Get_dayCanDrawLottery,
              DailyChallengeSave_Set_dayCanDrawLottery, dayCanDrawLottery)
BRELLOQ_FIELD(DailyChallenge, std::int32_t, DailyChallengeSave_Get_residueDegree,
              DailyChallengeSave_Set_residueDegree, residueDegree)
BRELLOQ_FIELD(DailyChallenge, std::int32_t, DailyChallengeSave_Get_tadayVideoCoinsGetCount,
              DailyChallengeSave_Set_tadayVideoCoinsGetCount, tadayVideoCoinsGetCount)

BRELLOQ_FIELD(Player, NullableString, PlayerSave_Get_UID, PlayerSave_Set_UID, UID)
#undef BRELLOQ_FIELD

SaveData::DailyChallengeSave& SaveManager::GetChallengeSave() {
  // This is the same live record that holds the day's progress, percent and win streak, not only
  // the extras.
  return Data().DailyChallenge();
}
// Overwrites the whole daily record, including progress, win streak and last launch time, so pass
// a changed copy of the current record unless all of it is to be replaced.
void SaveManager::SetChallengeSave(const SaveData::DailyChallengeSave& challengeSave) {
  Data().dailyChallenge = challengeSave;
  Save();
}

}  // namespace core
