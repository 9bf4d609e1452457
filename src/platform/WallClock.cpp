/*
 * Reads the system clock in whole UTC seconds and takes the offset from the C library's local time
 * zone rules, so summer time follows the moment asked about.
 */
#include "platform/WallClock.h"

#include <ctime>

namespace bb {

std::int64_t WallClock::NowUtcSeconds() const { return static_cast<std::int64_t>(std::time(nullptr)); }

int WallClock::UtcOffsetSeconds() const { return UtcOffsetSecondsAt(NowUtcSeconds()); }

int WallClock::UtcOffsetSecondsAt(std::int64_t utcSeconds) const {
  std::time_t at = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  if (!localtime_r(&at, &local)) return 0;  // a moment the C library cannot place
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace bb
