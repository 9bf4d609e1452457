/*
 * Times frames and prints one line per period of wall time, plus one for the whole run. Each
 * frame's work time goes both into a list, which is sorted for the period's percentiles and then
 * emptied, and into a histogram, which covers the run without keeping every time. Shown positions
 * feed two judder meters in the same way, one cleared after each period's line and one kept to the
 * end. Finish prints the run's totals, including frames since the last period line.
 */
#include "platform/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bb {

namespace {
// The smallest value with at least `fraction` of the values at or below it.
double NearestRank(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  // Ranks count from 1: for 10 values and 0.99, ceil(9.9) is 10, so index 9 is returned. The lower
  // clamp keeps a fraction of 0 from wrapping below the first index.
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}
}  // namespace

// Sorts the caller's vector in place, so the order of the frames is lost.
FrameSummary Summarise(std::vector<double>& frameSeconds, long long presented, double wallSeconds, double runSeconds) {
  FrameSummary s;
  s.frames = static_cast<long long>(frameSeconds.size());
  s.presented = presented;
  s.wallSeconds = wallSeconds;
  s.runSeconds = runSeconds;
  if (frameSeconds.empty()) return s;
  std::sort(frameSeconds.begin(), frameSeconds.end());
  s.meanMs = 1000 * std::accumulate(frameSeconds.begin(), frameSeconds.end(), 0.0) / static_cast<double>(s.frames);
  s.p50Ms = 1000 * NearestRank(frameSeconds, 0.5);
  s.p99Ms = 1000 * NearestRank(frameSeconds, 0.99);
  return s;
}

void FrameHistogram::Add(double seconds) {
  // Times beyond the range, and those that are not finite, land in the last bucket, index kSteps;
  // negative ones count as 0.
  const double steps = std::isfinite(seconds) ? std::max(0.0, seconds / kStep) : kSteps;
  ++counts_[static_cast<std::size_t>(std::min<double>(std::round(steps), kSteps))];
  ++frames_;
  sum_ += std::isfinite(seconds) ? std::max(0.0, seconds) : 0;
}

FrameSummary FrameHistogram::Summary(long long presented, double wallSeconds, double runSeconds) const {
  FrameSummary s;
  s.frames = frames_;
  s.presented = presented;
  s.wallSeconds = wallSeconds;
  s.runSeconds = runSeconds;
  if (frames_ == 0) return s;
  s.meanMs = 1000 * sum_ / static_cast<double>(frames_);
  auto rank = [&](double fraction) {
    // With 150 frames, 0.99 asks for the 149th (148.5 rounded up). The answer is a whole number of
    // steps, since times were rounded to the nearest one on entry.
    const auto wanted = std::max<long long>(1, static_cast<long long>(std::ceil(fraction * static_cast<double>(frames_))));
    long long seen = 0;
    for (std::size_t i = 0; i < counts_.size(); ++i)
      if ((seen += counts_[i]) >= wanted) return 1000 * kStep * static_cast<double>(i);
    return 1000 * kStep * kSteps;
  };
  s.p50Ms = rank(0.5);
  s.p99Ms = rank(0.99);
  return s;
}

void JudderMeter::Add(double shown, double speed, double period) {
  const bool steady = havePrevious_ && std::isfinite(shown) && std::isfinite(speed) && period > 0 &&
                      std::fabs(speed) >= kMinSpeed &&
                      std::fabs(speed - previousSpeed_) <= kSteadyChange * std::fabs(speed);
  if (steady) {
    // Distance moved over distance expected: at speed 6 and period 0.02, a move of 0.18 against
    // 0.12 gives 1.5.
    const double ratio = (shown - previousShown_) / (speed * period);
    ++n_;
    // Welford's running variance: d must be taken before the mean moves, and the second factor
    // after.
    const double d = ratio - mean_;
    mean_ += d / static_cast<double>(n_);
    m2_ += d * (ratio - mean_);
  }
  havePrevious_ = true;
  previousShown_ = shown;
  previousSpeed_ = speed;
}

double JudderMeter::Spread() const {
  // A negative result means no figure, and StatsLine then leaves judder out.
  if (n_ < kMinSamples || !(std::fabs(mean_) > 0)) return -1;
  return std::sqrt(m2_ / static_cast<double>(n_)) / std::fabs(mean_);
}

void JudderMeter::Clear() { *this = JudderMeter{}; }

std::string StatsLine(const std::string& label, const FrameSummary& s) {
  const double wall = s.wallSeconds > 0 ? s.wallSeconds : 0;
  const double fps = wall > 0 ? static_cast<double>(s.presented) / wall : 0;
  const double clock = wall > 0 ? s.runSeconds / wall : 0;
  char buf[256];
  std::snprintf(buf, sizeof buf, "[stats] %s: %lld frames, frame ms mean %.2f p50 %.2f p99 %.2f, presented %.1f/s, clock x%.2f",
                label.c_str(), s.frames, s.meanMs, s.p50Ms, s.p99Ms, fps, clock);
  std::string line = buf;
  if (s.judder >= 0) {
    std::snprintf(buf, sizeof buf, ", judder %.1f %%", 100 * s.judder);
    line += buf;
  }
  return line;
}

void FrameStats::Add(double workSeconds, bool presented, double wallNow, double runNow) {
  if (!begun_) {
    // The clocks as they were when the first frame began.
    begun_ = true;
    wallStart_ = periodWall_ = wallNow - workSeconds;
    runStart_ = periodRun_ = runNow;
  }
  periodTimes_.push_back(workSeconds);
  all_.Add(workSeconds);
  periodPresented_ += presented ? 1 : 0;
  allPresented_ += presented ? 1 : 0;
  if (wallNow - periodWall_ < period_) return;
  char label[64];
  std::snprintf(label, sizeof label, "%.1f s", wallNow - wallStart_);
  FrameSummary summary = Summarise(periodTimes_, periodPresented_, wallNow - periodWall_, runNow - periodRun_);
  summary.judder = periodJudder_.Spread();
  Print(label, summary);
  periodTimes_.clear();
  periodPresented_ = 0;
  periodJudder_.Clear();
  // The next period starts at this frame, not at a fixed multiple, so rates divide by the time
  // that really passed.
  periodWall_ = wallNow;
  periodRun_ = runNow;
}

void FrameStats::Finish(double wallNow, double runNow) {
  // With no frames added, both spans come out as 0 and StatsLine prints zero rates instead of
  // dividing.
  if (!begun_) wallStart_ = wallNow, runStart_ = runNow;
  FrameSummary summary = all_.Summary(allPresented_, wallNow - wallStart_, runNow - runStart_);
  summary.judder = allJudder_.Spread();
  Print("whole run", summary);
}

void FrameStats::AddShown(double shown, double speed, double period) {
  periodJudder_.Add(shown, speed, period);
  allJudder_.Add(shown, speed, period);
}

void FrameStats::Print(const std::string& label, const FrameSummary& summary) {
  std::fprintf(out_, "%s\n", StatsLine(label, summary).c_str());
  std::fflush(out_);
}

}  // namespace bb
