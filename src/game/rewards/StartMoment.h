// The start moment of a wall-clock timer as it is kept in the settings store:
// the decimal text of a signed 64-bit number whose bits 0-61 count 100 ns
// ticks since 0001-01-01 00:00:00 UTC and whose bit 63 marks a moment taken
// in local time (so the text is negative). Saved progress relies on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bb {

class WallClock;

inline constexpr std::int64_t kMomentTicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The text stored for a moment taken now in local time.
std::string StartMomentText(std::int64_t utcSeconds);
// The stored text read back as local ticks (the UTC ticks moved by the local
// offset that applies at that moment); nothing for a text that is not a
// moment (damaged, edited, out of the calendar's range).
std::optional<std::int64_t> ReadStartMoment(std::string_view text, const WallClock& clock);
// Local ticks of the clock's present moment.
std::int64_t LocalTicksNow(const WallClock& clock);

}  // namespace bb
