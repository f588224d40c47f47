/*
 * Turns a tracking title into the text it is sent as, by a switch whose cases are generated from
 * the enumerator names.
 */
#include "platform/Statistics.h"

namespace platform {

const char* StatisticsName(Statistics title) {
  switch (title) {
// `#name` makes the returned text from the same token as the case label, so the two cannot drift
// apart. Renaming an enumerator therefore also changes the title that is sent.
#define BRQ_TITLE(name)  \
  case Statistics::name: \
    return #name;
    BRQ_TITLE(brq_useCoin_bringBack)
    BRQ_TITLE(brq_pop_FreeReward)
    BRQ_TITLE(brq_pop_FreeReward_receive)
    BRQ_TITLE(brq_leakCoin_bringBack)
    BRQ_TITLE(brq_dailyChallenge_enter)
    BRQ_TITLE(brq_dailyChallenge_select_easy)
    BRQ_TITLE(brq_dailyChallenge_select_medium)
    BRQ_TITLE(brq_dailyChallenge_select_hard)
    BRQ_TITLE(brq_dailyChallenge_changeDifficulty)
    BRQ_TITLE(brq_dailyChallenge_successPass)
    BRQ_TITLE(brq_store_enter)
    BRQ_TITLE(brq_enter_oneArmMachine)
    BRQ_TITLE(brq_click_dayFree)
    BRQ_TITLE(brq_click_10coinCount)
    BRQ_TITLE(brq_click_15coinCount)
    BRQ_TITLE(brq_click_20coinCount)
    BRQ_TITLE(brq_cn_snowSkin_buy)
    BRQ_TITLE(brq_cn_snowSkin_use)
    BRQ_TITLE(brq_cn_godOfWealth_use)
    BRQ_TITLE(brq_ad_bringback_canSee)
    BRQ_TITLE(brq_ad_bringback_click)
    BRQ_TITLE(brq_ad_bringback_getAward)
    BRQ_TITLE(brq_ad_resultRestart_canSee)
    BRQ_TITLE(brq_ad_resultRestart_click)
    BRQ_TITLE(brq_ad_resultRestart_getAward)
    BRQ_TITLE(brq_ad_edOpenPanel_canSee)
    BRQ_TITLE(brq_ad_edOpenPanel_click)
    BRQ_TITLE(brq_ad_edOpenPanel_getAward)
    BRQ_TITLE(brq_ad_edPlayButton_canSee)
    BRQ_TITLE(brq_ad_edPlayButton_click)
    BRQ_TITLE(brq_ad_edPlayButton_getAward)
    BRQ_TITLE(brq_Activity61_signInCount)
#undef BRQ_TITLE
  }
  // Reached by a value without a case, such as 4 cast to the enumeration. The switch has no
  // default, so compilers can warn about an enumerator that was not added above.
  return "";
}

}  // namespace platform
