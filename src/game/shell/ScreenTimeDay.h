// A day's play counted on the wall clock, for the grown-ups' screen-time
// limit. The clock may be moved by hand or jump when a device wakes, so a
// step is never counted below 0 or above a few seconds, and a day never
// holds less than 0 or more than 24 hours. The count starts again at 0 on a
// new calendar day (local time), also when the day changes during play.
#pragma once

#include <cstdint>

namespace bb {

class SettingsStore;

inline constexpr int kSecondsPerDay = 24 * 60 * 60;
// The longest step counted at once: a bigger one is the clock moving, or
// the game asleep in the background, not play.
inline constexpr int kLongestCountedStep = 5;
// What "15 more minutes" adds.
inline constexpr int kExtraSeconds = 15 * 60;

struct ScreenTimeDay {
  std::int32_t day = 0;    // local calendar day, days since 1970-01-01
  std::int32_t used = 0;   // seconds played on it, 0..kSecondsPerDay
  std::int32_t extra = 0;  // seconds a grown-up added on it, 0..kSecondsPerDay

  // The local calendar day of a moment.
  static std::int32_t DayOf(std::int64_t utcSeconds, int utcOffsetSeconds);
  // What the store holds, brought within range (a damaged or edited file).
  static ScreenTimeDay Read(const SettingsStore& store);
  void Write(SettingsStore& store) const;

  // Counts the wall clock's step from `fromUtc` to `toUtc` (the offset is
  // the local one at `toUtc`). A step into a new day counts only its part
  // after that day's midnight.
  void Count(std::int64_t fromUtc, std::int64_t toUtc, int utcOffsetSeconds);
  // Seconds of play left today under a limit of `limitMinutes` (0: no limit, never up).
  std::int32_t SecondsLeft(int limitMinutes) const;
  bool IsUp(int limitMinutes) const { return limitMinutes > 0 && SecondsLeft(limitMinutes) <= 0; }
};

}  // namespace bb
