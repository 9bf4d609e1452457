// Frame statistics: percentiles by nearest rank, the whole-run histogram
// agreeing with the exact list, and the printed line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/FrameStats.h"

namespace bb {
namespace {

TEST(FrameStats, SummariesByNearestRank) {
  struct Case {
    std::vector<double> seconds;
    double mean, p50, p99;  // ms
  };
  std::vector<double> hundred;
  for (int i = 1; i <= 100; ++i) hundred.push_back(i * 1e-3);  // 1..100 ms
  const Case cases[] = {
      {{}, 0, 0, 0},
      {{0.004}, 4, 4, 4},
      {{0.003, 0.001, 0.002}, 2, 2, 3},
      {hundred, 50.5, 50, 99},
  };
  for (const Case& c : cases) {
    std::vector<double> list = c.seconds;
    FrameSummary exact = Summarise(list, 0, 1, 1);
    EXPECT_EQ(exact.frames, static_cast<long long>(c.seconds.size()));
    EXPECT_NEAR(exact.meanMs, c.mean, 1e-9);
    EXPECT_NEAR(exact.p50Ms, c.p50, 1e-9);
    EXPECT_NEAR(exact.p99Ms, c.p99, 1e-9);
    FrameHistogram h;
    for (double s : c.seconds) h.Add(s);
    FrameSummary approx = h.Summary(0, 1, 1);
    EXPECT_EQ(approx.frames, exact.frames);
    EXPECT_NEAR(approx.meanMs, c.mean, 1e-9);
    EXPECT_NEAR(approx.p50Ms, c.p50, 0.01);  // 10 microsecond steps
    EXPECT_NEAR(approx.p99Ms, c.p99, 0.01);
  }
}

TEST(FrameStats, HistogramKeepsOddTimesInRange) {
  FrameHistogram h;
  for (double s : {-1.0, 5.0, std::nan("")}) h.Add(s);
  FrameSummary s = h.Summary(0, 1, 1);
  EXPECT_EQ(s.frames, 3);
  EXPECT_DOUBLE_EQ(s.p50Ms, 100);  // the slowest step
  EXPECT_DOUBLE_EQ(s.p99Ms, 100);
}

TEST(FrameStats, LinesForPeriodsAndTheWholeRun) {
  FrameSummary s;
  s.frames = 300, s.presented = 150, s.meanMs = 2.5, s.p50Ms = 2, s.p99Ms = 9.25, s.wallSeconds = 5, s.runSeconds = 5;
  EXPECT_EQ(StatsLine("5.0 s", s),
            "[stats] 5.0 s: 300 frames, frame ms mean 2.50 p50 2.00 p99 9.25, presented 30.0/s, clock x1.00");

  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  FrameStats stats(5, out);
  // Twelve frames of 1 ms, a second apart on the wall, each moving the run's
  // clock by 10 s; the first began 1 ms before the wall read 1 s.
  for (int i = 1; i <= 12; ++i) stats.Add(0.001, i % 2 == 0, i, 10.0 * i);
  stats.Finish(12, 120);
  std::rewind(out);
  std::vector<std::string> lines;
  char buf[512];
  while (std::fgets(buf, sizeof buf, out)) lines.emplace_back(buf);
  std::fclose(out);
  ASSERT_EQ(lines.size(), 3u);  // once 5 s and 10 s of the wall are over, and the whole run
  EXPECT_EQ(lines[0].rfind("[stats] 5.0 s: 6 frames,", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("[stats] 10.0 s: 5 frames,", 0), 0u) << lines[1];
  EXPECT_NE(lines[0].find("clock x10.00"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[2].rfind("[stats] whole run: 12 frames, frame ms mean 1.00 p50 1.00 p99 1.00, presented 0.5/s", 0), 0u)
      << lines[2];
  s.judder = 0.0234;
  EXPECT_EQ(StatsLine("5.0 s", s),
            "[stats] 5.0 s: 300 frames, frame ms mean 2.50 p50 2.00 p99 9.25, presented 30.0/s, clock x1.00, judder 2.3 %");
}

TEST(FrameStats, JudderIsTheSpreadOfMovementPerRefreshAtASteadySpeed) {
  // A car at 20 units a second on displays of 60 and 144 refreshes a second,
  // shown where 50 steps a second leave it (a refresh between two steps
  // shows the last picture again), or drawn between its steps. Moving on a
  // share p of the refreshes gives a spread of sqrt((1 - p) / p).
  constexpr double kSpeed = 20, kStep = 0.02;
  auto steps = [](double t) { return kSpeed * kStep * std::floor(t / kStep + 1e-9); };
  auto between = [](double t) { return kSpeed * (t - kStep); };
  auto slow = [](double t) { return 1.0 * t; };
  struct Case {
    const char* what;
    double rate;
    std::function<double(double)> shown;
    double speed;  // negative: slowing down steadily from 20 units a second
    double spread;
  };
  const Case cases[] = {
      {"steps at 60", 60, steps, kSpeed, std::sqrt(1.0 / 5)},
      {"steps at 144", 144, steps, kSpeed, std::sqrt(94.0 / 50)},
      {"drawn between steps at 60", 60, between, kSpeed, 0},
      {"drawn between steps at 144", 144, between, kSpeed, 0},
      {"too slow to count", 60, slow, 1, -1},
      {"braking hard", 60, between, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JudderMeter meter;
    for (int i = 0; i < 1200; ++i) {
      const double t = i / c.rate;
      const double speed = c.speed >= 0 ? c.speed : kSpeed * std::pow(0.97, i);
      meter.Add(c.shown(t), speed, 1 / c.rate);
    }
    if (c.spread < 0)
      EXPECT_LT(meter.Spread(), 0);
    else
      EXPECT_NEAR(meter.Spread(), c.spread, 0.02);
  }
}

}  // namespace
}  // namespace bb
