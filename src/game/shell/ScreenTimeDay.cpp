/*
 * Does the sums for a day's play and moves them to and from the store. Count changes only the
 * struct, so a caller must run Write for the new numbers to last.
 */
#include "game/shell/ScreenTimeDay.h"

#include <algorithm>

#include "game/save/Keys.h"
#include "platform/SettingsStore.h"

namespace bb {

namespace {
// C++ division rounds toward zero, so this takes one more off when the signs differ and a
// remainder is left: -1 over 86400 gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
std::int32_t InDay(std::int64_t seconds) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, 0, kSecondsPerDay)); }
}  // namespace

std::int32_t ScreenTimeDay::DayOf(std::int64_t utcSeconds, int utcOffsetSeconds) {
  return static_cast<std::int32_t>(FloorDiv(utcSeconds + utcOffsetSeconds, kSecondsPerDay));
}

ScreenTimeDay ScreenTimeDay::Read(const SettingsStore& store) {
  ScreenTimeDay d;
  d.day = store.GetInt(keys::ScreenTimeDay);
  d.used = InDay(store.GetInt(keys::ScreenTimeUsed));
  d.extra = InDay(store.GetInt(keys::ScreenTimeExtra));
  return d;
}

void ScreenTimeDay::Write(SettingsStore& store) const {
  store.SetInt(keys::ScreenTimeDay, day);
  store.SetInt(keys::ScreenTimeUsed, used);
  store.SetInt(keys::ScreenTimeExtra, extra);
}

void ScreenTimeDay::Count(std::int64_t fromUtc, std::int64_t toUtc, int utcOffsetSeconds) {
  // A jump of 60 s counts as 5, and a clock moved back counts as 0.
  const std::int64_t step = std::clamp<std::int64_t>(toUtc - fromUtc, 0, kLongestCountedStep);
  const std::int32_t today = DayOf(toUtc, utcOffsetSeconds);
  if (today != day) {
    // A new day (or the clock moved to another one): its count starts afresh.
    const std::int64_t sinceMidnight = toUtc + utcOffsetSeconds - std::int64_t{today} * kSecondsPerDay;
    *this = {today, InDay(std::min(step, sinceMidnight)), 0};
    return;
  }
  used = InDay(std::int64_t{used} + step);
}

std::int32_t ScreenTimeDay::SecondsLeft(int limitMinutes) const {
  if (limitMinutes <= 0) return kSecondsPerDay;
  // A limit of 30 with 900 extra and 1900 used leaves 1800 + 900 - 1900 = 800 seconds.
  return std::max(0, limitMinutes * 60 + extra - used);
}

}  // namespace bb
