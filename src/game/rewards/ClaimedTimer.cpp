/*
 * Works out the time left from a start moment in the settings store and keeps a once-a-second
 * routine showing it. StartAchievmentTime stores the moment and starts the derived class's
 * LoadTime, which asks GetRemainingTimeInSeconds on each tick. CooldownTimer adds a stored flag, 1
 * while running and 0 when done, that lets OnEnable pick up a running timer.
 */
#include "game/rewards/ClaimedTimer.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "game/rewards/StartMoment.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

namespace {
// Rounds down where plain division rounds toward zero: -1 divided by 10 gives -1 here, not 0. A
// clock set back by part of a second therefore counts as a whole second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int ToInt(float value) {
  // The float may be far outside int range after a clock jump or a damaged moment.
  if (!(value > static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
  // The tests are negated so that a NaN fails the first one and becomes the lowest int; converting
  // it directly would be undefined.
  if (!(value < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

std::string TwoDigits(int n) {
  char buf[16];
  if (n < 0) {
    // Widened before the sign is turned, because the lowest int has no positive counterpart. -5
    // becomes -05.
    std::snprintf(buf, sizeof buf, "-%02lld", -static_cast<long long>(n));
  } else {
    std::snprintf(buf, sizeof buf, "%02d", n);
  }
  return buf;
}
}  // namespace

std::string ClaimedTimer::StartedKey() const { return keys::TimeStartOf(ID); }

int ClaimedTimer::GetRemainingTimeInSeconds() {
  const WallClock& clock = engine().wallClock();
  const std::string key = keys::StringOf(ID);
  auto start = ReadStartMoment(Prefs().GetText(key), clock);
  if (!start) {
    // A missing or damaged moment: the timer starts over from now.
    std::fprintf(stderr, "[timers] start moment %s unreadable; starting it again\n", key.c_str());
    Prefs().SetText(key, StartMomentText(clock.NowUtcSeconds()));
    start = LocalTicksNow(clock);
  }
  const std::int64_t elapsed = FloorDiv(LocalTicksNow(clock) - *start, kMomentTicksPerSecond);
  // With 24 hours and 10 seconds gone, 86400 - 10 leaves 86390 in RemaingTime, and the method
  // returns 86389.
  RemaingTime = ToInt(std::floor(TotalTimeInHours * 3600.0f - static_cast<float>(elapsed)));
  // Subtracting 1 from the lowest int would overflow, so that value is returned unchanged.
  return RemaingTime == std::numeric_limits<int>::min() ? RemaingTime : RemaingTime - 1;
}

// 3725 gives 01:02:05. Hours do not wrap into days, so 90000 gives 25:00:00.
std::string ClaimedTimer::TempMethod(int temp) const {
  return TwoDigits(temp / 3600) + ":" + TwoDigits((temp % 3600) / 60) + ":" + TwoDigits(temp % 60);
}

void ClaimedTimer::StartAchievmentTime() {
  Prefs().SetText(keys::StringOf(ID), StartMomentText(engine().wallClock().NowUtcSeconds()));
  StartTicking();
}

void ClaimedTimer::StartTicking() {
  if (ticking_) StopRoutine(ticking_);
  ticking_ = StartRoutine(LoadTime());
}

void ClaimedTimer::ShowTime(const std::string& text) {
  if (timerText) timerText->text = text;
}

// ---- Button cooldown timers ---------------------------------------------

void CooldownTimer::OnEnable() {
  if (Prefs().GetInt(StartedKey()) == 1) StartTime();
}

// A set flag resumes from the stored moment without rewriting it, so enabling the object again
// does not lengthen the cooldown.
void CooldownTimer::StartTime() {
  if (Prefs().GetInt(StartedKey()) != 0) {
    StartTicking();
    return;
  }
  StartAchievmentTime();
  Prefs().SetInt(StartedKey(), 1);
}

void CooldownTimer::OnChechCross() {
  Prefs().SetInt(keys::AchievedCarsOf(ID), 1);
  gameObject()->SetActive(false);
}

Routine CooldownTimer::LoadTime() {
  for (;;) {
    co_await WaitSeconds(1);
    const int t = GetRemainingTimeInSeconds();
    tempRemain = t;
    if (t <= 0) {
      if (UiButton) UiButton->SetEnabled(true);
      // Clearing the flag lets the next StartTime store a new moment.
      Prefs().SetInt(StartedKey(), 0);
      ShowTime("00:00:00");
      co_return;
    }
    ShowTime(TempMethod(t));
    if (UiButton) UiButton->SetEnabled(false);
  }
}

}  // namespace bb
