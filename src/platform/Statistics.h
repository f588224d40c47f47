#pragma once
// The tracking titles the publisher's layer receives, by their fixed values. A title is sent as
// the value's name. The enumeration has values 0 to 99; the game sends only those listed here.
#include <cstdint>

namespace platform {

enum class Statistics : int32_t {
  brq_useCoin_bringBack = 1,
  brq_pop_FreeReward = 2,
  brq_pop_FreeReward_receive = 3,
  brq_leakCoin_bringBack = 6,
  brq_dailyChallenge_enter = 8,
  brq_dailyChallenge_select_easy = 9,
  brq_dailyChallenge_select_medium = 10,
  brq_dailyChallenge_select_hard = 11,
  brq_dailyChallenge_changeDifficulty = 12,
  brq_dailyChallenge_successPass = 13,
  brq_store_enter = 14,
  brq_enter_oneArmMachine = 31,
  brq_click_dayFree = 32,
  brq_click_10coinCount = 33,
  brq_click_15coinCount = 34,
  brq_click_20coinCount = 35,
  brq_cn_snowSkin_buy = 37,
  brq_cn_snowSkin_use = 39,
  brq_cn_godOfWealth_use = 41,
  brq_ad_bringback_canSee = 61,
  brq_ad_bringback_click = 62,
  brq_ad_bringback_getAward = 63,
  brq_ad_resultRestart_canSee = 79,
  brq_ad_resultRestart_click = 80,
  brq_ad_resultRestart_getAward = 81,
  brq_ad_edOpenPanel_canSee = 82,
  brq_ad_edOpenPanel_click = 83,
  brq_ad_edOpenPanel_getAward = 84,
  brq_ad_edPlayButton_canSee = 85,
  brq_ad_edPlayButton_click = 86,
  brq_ad_edPlayButton_getAward = 87,
  brq_Activity61_signInCount = 97,
};

// The value's name; "" for a value this game does not send.
const char* StatisticsName(Statistics title);

}  // namespace platform
