/*
 * Turns UTC seconds into stored text and the text back into local ticks. Writing keeps the UTC
 * ticks and only sets the local mark; the zone offset is added on reading. ReadStartMoment and
 * LocalTicksNow thus use the same scale for marked moments and can be subtracted.
 */
#include "game/rewards/StartMoment.h"

#include <charconv>

#include "platform/WallClock.h"

namespace bb {

namespace {
constexpr std::uint64_t kLocalKind = 1ull << 63;
constexpr std::uint64_t kUtcKind = 1ull << 62;
// Keeps bits 0 to 61, so neither kind bit reaches the tick count.
constexpr std::uint64_t kTicksMask = kUtcKind - 1;
// Last tick of 9999-12-31, the end of the calendar the format can hold.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
}  // namespace

std::string StartMomentText(std::int64_t utcSeconds) {
  const std::int64_t ticks = kUnixEpochTicks + utcSeconds * kMomentTicksPerSecond;
  // For second 0 the ticks are 621355968000000000, and setting bit 63 makes the text
  // "-8602016068854775808".
  return std::to_string(static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalKind));
}

std::optional<std::int64_t> ReadStartMoment(std::string_view text, const WallClock& clock) {
  std::int64_t raw = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), raw);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  const auto bits = static_cast<std::uint64_t>(raw);
  const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if (ticks > kMaxTicks) return std::nullopt;
  // Moments written without the local mark are taken as they stand.
  if (!(bits & kLocalKind)) return ticks;
  // The offset is looked up for the stored moment, not for now, since summer time may have changed
  // between them.
  const std::int64_t utcSeconds = (ticks - kUnixEpochTicks) / kMomentTicksPerSecond;
  return ticks + static_cast<std::int64_t>(clock.UtcOffsetSecondsAt(utcSeconds)) * kMomentTicksPerSecond;
}

std::int64_t LocalTicksNow(const WallClock& clock) {
  return kUnixEpochTicks + (clock.NowUtcSeconds() + clock.UtcOffsetSeconds()) * kMomentTicksPerSecond;
}

}  // namespace bb
