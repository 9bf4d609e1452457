// Frame statistics for --stats: frames, mean, median and 99th percentile of
// the time a frame takes (its work, not the wait for the next one), frames
// presented per second, and how fast the run's clock went against the wall.
// One line every period of wall time, and one for the whole run at the end.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace bb {

struct FrameSummary {
  long long frames = 0;
  long long presented = 0;
  double meanMs = 0, p50Ms = 0, p99Ms = 0;
  double wallSeconds = 0;
  double runSeconds = 0;  // of the run's own clock
  double judder = -1;     // JudderMeter::Spread; negative when not measured
};

// How evenly a moving thing (the car the camera follows) crosses the screen.
// Each display refresh, its movement since the refresh before, as shown
// (none when the refresh shows the last picture again), is set against the
// movement its speed gives over a refresh; the figure is the spread
// (coefficient of variation) of that ratio over the refreshes where it
// moves at a steady speed. Even motion gives 0; a picture repeated every
// sixth refresh about 0.45.
class JudderMeter {
 public:
  static constexpr double kMinSpeed = 2;       // units a second; slower does not count
  static constexpr double kSteadyChange = 0.02;  // largest change of speed from one refresh to the next
  static constexpr long long kMinSamples = 30;  // fewer give no figure
  // One refresh: where the thing is shown along its way, its speed along
  // the same axis, and the refresh period in seconds.
  void Add(double shown, double speed, double period);
  long long samples() const { return n_; }
  // The spread; negative with fewer than kMinSamples refreshes counted.
  double Spread() const;
  void Clear();

 private:
  bool havePrevious_ = false;
  double previousShown_ = 0, previousSpeed_ = 0;
  long long n_ = 0;
  double mean_ = 0, m2_ = 0;
};

// Nearest-rank percentiles over `frameSeconds` (reordered in place).
FrameSummary Summarise(std::vector<double>& frameSeconds, long long presented, double wallSeconds, double runSeconds);

// Frame times of a whole run, in 10 microsecond steps up to 0.1 s (slower
// frames count as 0.1 s in the percentiles), so a long run needs no list.
class FrameHistogram {
 public:
  void Add(double seconds);
  FrameSummary Summary(long long presented, double wallSeconds, double runSeconds) const;

 private:
  static constexpr int kSteps = 10000;
  static constexpr double kStep = 1e-5;
  std::vector<long long> counts_ = std::vector<long long>(kSteps + 1, 0);
  long long frames_ = 0;
  double sum_ = 0;
};
// "[stats] LABEL: 300 frames, frame ms mean 2.10 p50 1.90 p99 5.30, presented 58.8/s, clock x1.00",
// then ", judder 1.2 %" when it was measured.
std::string StatsLine(const std::string& label, const FrameSummary& s);

class FrameStats {
 public:
  explicit FrameStats(double periodSeconds = 5, std::FILE* out = stdout) : period_(periodSeconds), out_(out) {}
  // One frame that took `workSeconds`; `wallNow` and `runNow` are the wall
  // and run clocks after it. Prints the period's line when it is over.
  void Add(double workSeconds, bool presented, double wallNow, double runNow);
  // The followed car at a display refresh (JudderMeter::Add), for the judder figure.
  void AddShown(double shown, double speed, double period);
  // The line for the whole run.
  void Finish(double wallNow, double runNow);

 private:
  void Print(const std::string& label, const FrameSummary& summary);
  double period_;
  std::FILE* out_;
  bool begun_ = false;
  double wallStart_ = 0, runStart_ = 0, periodWall_ = 0, periodRun_ = 0;
  std::vector<double> periodTimes_;
  FrameHistogram all_;
  long long periodPresented_ = 0, allPresented_ = 0;
  JudderMeter periodJudder_, allJudder_;
};

}  // namespace bb
