// The day arithmetic of the screen-time limit: steps of the wall clock
// counted within a calendar day, whatever the clock does.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/save/Keys.h"
#include "game/shell/ScreenTimeDay.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

// 2026-09-22 00:00:00 UTC, a midnight.
constexpr std::int64_t kMidnight = 1790035200;
constexpr std::int32_t kDay = 20718;

TEST(ScreenTimeDay, CalendarDayIsLocalAndFloored) {
  const struct {
    std::int64_t utc;
    int offset;
    std::int32_t day;
  } cases[] = {
      {kMidnight, 0, kDay},          {kMidnight - 1, 0, kDay - 1},     {kMidnight - 1, 3600, kDay},
      {kMidnight + 3599, -3600, kDay - 1}, {0, 0, 0},                  {-1, 0, -1},
      {kMidnight + 86399, 0, kDay},  {kMidnight + 86399, 1, kDay + 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenTimeDay::DayOf(c.utc, c.offset), c.day) << c.utc << " " << c.offset;
}

// One step of the clock from a day already under way (10 minutes played at noon).
TEST(ScreenTimeDay, AStepCountsNoLessThanNothingAndNoMoreThanPlay) {
  const std::int64_t noon = kMidnight + 12 * 3600;
  const struct {
    const char* what;
    std::int64_t from, to;
    std::int32_t day, used, extra;
  } cases[] = {
      {"a second of play", noon, noon + 1, kDay, 601, 300},
      {"a frame with no whole second", noon, noon, kDay, 600, 300},
      {"clock moved back an hour", noon, noon - 3600, kDay, 600, 300},
      {"clock moved on an hour", noon, noon + 3600, kDay, 600 + kLongestCountedStep, 300},
      {"woke after a night", noon, noon + 20 * 3600, kDay + 1, kLongestCountedStep, 0},
      {"clock moved to yesterday", noon, noon - 86400, kDay - 1, 0, 0},
      {"two seconds, one past midnight", kMidnight + 86399, kMidnight + 86401, kDay + 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenTimeDay d{kDay, 600, 300};
    d.Count(c.from, c.to, 0);
    EXPECT_EQ(d.day, c.day);
    EXPECT_EQ(d.used, c.used);
    EXPECT_EQ(d.extra, c.extra);
  }
}

TEST(ScreenTimeDay, ADayChangeDuringPlayStartsTheNewDayAtZero) {
  // Playing from 23:59:30 local time (UTC+2) for a minute, a second at a time.
  const int offset = 7200;
  const std::int64_t start = kMidnight + 86400 - 30 - offset;
  ScreenTimeDay d{kDay, 3000, 900};
  for (int s = 0; s < 60; ++s) d.Count(start + s, start + s + 1, offset);
  EXPECT_EQ(d.day, kDay + 1);
  EXPECT_EQ(d.used, 30) << "only the seconds after midnight";
  EXPECT_EQ(d.extra, 0) << "yesterday's extra minutes stay with yesterday";
  // A whole day of play and more never counts past 24 hours.
  for (int s = 0; s < 90000; ++s) d.Count(start + 60 + s, start + 60 + s + 1, offset);
  EXPECT_LE(d.used, kSecondsPerDay);
  EXPECT_GE(d.used, 0);
}

TEST(ScreenTimeDay, LimitsAndWhatTheStoreHolds) {
  const struct {
    int limit;
    std::int32_t used, extra, left;
    bool up;
  } cases[] = {
      {0, 99999, 0, kSecondsPerDay, false}, {15, 899, 0, 1, false}, {15, 900, 0, 0, true},
      {15, 1000, 0, 0, true},               {15, 900, 900, 900, false}, {60, 3599, 0, 1, false},
  };
  for (const auto& c : cases) {
    const ScreenTimeDay d{kDay, c.used, c.extra};
    EXPECT_EQ(d.SecondsLeft(c.limit), c.left) << c.limit << " " << c.used;
    EXPECT_EQ(d.IsUp(c.limit), c.up) << c.limit << " " << c.used;
  }
  // A damaged or edited file: the counts are brought within a day.
  const struct {
    std::int32_t used, extra, readUsed, readExtra;
  } stored[] = {{-50, -1, 0, 0}, {999999, 90000, kSecondsPerDay, kSecondsPerDay}, {120, 900, 120, 900}};
  for (const auto& s : stored) {
    SettingsStore store;
    store.SetInt(keys::ScreenTimeDay, kDay);
    store.SetInt(keys::ScreenTimeUsed, s.used);
    store.SetInt(keys::ScreenTimeExtra, s.extra);
    const ScreenTimeDay d = ScreenTimeDay::Read(store);
    EXPECT_EQ(d.day, kDay);
    EXPECT_EQ(d.used, s.readUsed) << s.used;
    EXPECT_EQ(d.extra, s.readExtra) << s.extra;
    d.Write(store);
    EXPECT_EQ(ScreenTimeDay::Read(store).used, s.readUsed);
  }
}

}  // namespace
}  // namespace bb
