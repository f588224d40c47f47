/*
 * Reads and writes the sign-in progress held in the expand save, and answers the date and event
 * questions around it. RecordSignIn does not ask SignedOn, EventRunning or InsideWindow itself, so
 * its caller must do so first.
 */
#include "meta/signin/SignInRecord.h"

#include <algorithm>

#include "core/save/SaveManager.h"
#include "meta/ActivityDateCenter.h"

namespace meta::signin {

int32_t SignedDays(core::SaveManager& save) {
  return std::clamp(save.ExpandSave_Get_cnActivitySignInDay(), 0, kDays);
}

// 23:30 and 00:30 of the next date are an hour apart yet differ, while 00:10 and 23:50 of one date
// match.
bool isOneDay(const core::SaveDateTime& t1, const core::SaveDateTime& t2) {
  // Wall clocks before year 1 do not occur: a division is the calendar date.
  return t1.LocalWallTicks() / core::SaveDateTime::TicksPerDay ==
         t2.LocalWallTicks() / core::SaveDateTime::TicksPerDay;
}

core::SaveDateTime CurrentTime() {
  return ActivityDateCenter::Ensure()->GetCurrentTime();
}

bool EventRunning() {
  return ActivityDateCenter::Ensure()->isInCNActivity();
}

bool InsideWindow(const core::SaveDateTime& t) {
  const std::int64_t wall = t.LocalWallTicks();
  return ActivityDateCenter::EventStart().ticks < wall && wall < ActivityDateCenter::EventEnd().ticks;
}

bool SignedOn(core::SaveManager& save, const core::SaveDateTime& now) {
  return isOneDay(save.ExpandSave_Get_cnLastSignInDay(), now);
}

void RecordSignIn(core::SaveManager& save, const core::SaveDateTime& now,
                  const std::function<void()>& award) {
  auto& record = save.GetExpandSave();
  // A stored 3 becomes 4; a stored 9 reads as 7 and stays 7.
  record.cnActivitySignDay = std::min(kDays, SignedDays(save) + 1);
  record.cnLastSignTime = now;
  if (award) award();
  save.Save();
}

}  // namespace meta::signin
