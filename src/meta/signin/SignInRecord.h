#pragma once
// What both sign-in calendars share: the save's two fields (days signed, the event clock's time
// at the last sign-in), so a day signed on one is signed on the other, and the event clock they
// read. A sign-in writes the day, its time and its reward in one save, before any animation, so
// a screen closed meanwhile loses nothing.
#include <cstdint>
#include <functional>

#include "core/save/SaveDateTime.h"

namespace core {
class SaveManager;
}

namespace meta::signin {

constexpr int32_t kDays = 7;

// The days signed as stored, held to 0..7 (a damaged or edited save never signs past the last
// day or before the first).
int32_t SignedDays(core::SaveManager& save);
// Both on the same calendar date (of their wall clocks).
bool isOneDay(const core::SaveDateTime& t1, const core::SaveDateTime& t2);
// The event clock's current time (its stored time).
core::SaveDateTime CurrentTime();
// The event is running by the event clock's running time (both ends of the window held).
bool EventRunning();
// Strictly inside the window (the event calendar's own test: both ends left out).
bool InsideWindow(const core::SaveDateTime& t);
// Signed already on the calendar date of `now`.
bool SignedOn(core::SaveManager& save, const core::SaveDateTime& now);
// Records one more day signed at `now` and runs `award`, which may add coins or a character;
// the whole record is saved once after it.
void RecordSignIn(core::SaveManager& save, const core::SaveDateTime& now, const std::function<void()>& award);

}  // namespace meta::signin
