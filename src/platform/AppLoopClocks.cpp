// The window's clocks: screen shake, frame times in whole refreshes, and the
// refresh rate learnt from a page's animation frames.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/AppLoop.h"

namespace bb {

Vec2 CameraShake::Next(double dt) {
  if (left_ <= 0) return {};
  left_ -= dt;
  phase_ += dt;
  if (left_ <= 0) return {};
  const auto fade = static_cast<float>(left_ / kDuration);
  const auto t = static_cast<float>(phase_);
  return {kAmplitude * fade * std::sin(t * 97.0f), kAmplitude * fade * std::cos(t * 71.0f)};
}

double RefreshClock::Next(double elapsed, double period) {
  const double wanted = elapsed + carried_;
  const double refreshes = period > 0 ? std::round(wanted / period) : 0;
  if (!(refreshes >= 1 && refreshes <= kMostRefreshes)) {
    carried_ = 0;
    return wanted > 0 ? wanted : elapsed;
  }
  carried_ = wanted - refreshes * period;
  return refreshes * period;
}

void RefreshRateGuess::Add(double interval) {
  // Only what a display between 24 and 250 Hz could take: not a stall, not an early wake.
  if (!(interval >= 1.0 / 250 && interval <= 1.0 / 24)) return;
  recent_[static_cast<std::size_t>(next_)] = interval;
  next_ = (next_ + 1) % kFrames;
  count_ = std::min(count_ + 1, kFrames);
}

double RefreshRateGuess::Rate() const {
  if (count_ < kFewest) return 0;
  // A frame can come a refresh or more late, never early: the quickest
  // quarter of the frames tells one refresh apart from several, and the
  // mean of the frames one refresh long gives its length.
  std::array<double, kFrames> sorted = recent_;
  const auto end = sorted.begin() + count_;
  std::sort(sorted.begin(), end);
  const double rough = sorted[static_cast<std::size_t>(count_ / 4)];
  double sum = 0;
  int n = 0;
  for (auto it = sorted.begin(); it != end; ++it)
    if (*it >= 0.75 * rough && *it <= 1.25 * rough) sum += *it, ++n;
  const double measured = static_cast<double>(n) / sum;
  // Displays refresh at one of a few rates: the nearest, where the frames'
  // jitter leaves it close, so frame times in whole refreshes keep to the
  // wall without a doubled frame every second or so.
  double nearest = measured, gap = std::numeric_limits<double>::infinity();
  for (const double usual : {50.0, 60.0, 72.0, 75.0, 90.0, 100.0, 120.0, 144.0, 165.0, 240.0})
    if (const double off = std::fabs(measured - usual); off <= 0.02 * usual && off < gap) nearest = usual, gap = off;
  return nearest;
}

}  // namespace bb
