/*
 * Works out how much of a timer is left by comparing a stored start moment with the wall clock.
 * Starting stores the moment and launches the subclass's tick routine, which asks for the time
 * left each second and shows it. For a button cooldown a stored flag decides whether a start
 * resumes the old moment or stores a new one, and it goes back to 0 when the time is up.
 */
#include "game/rewards/ClaimedTimer.h"

#include <cmath>
#include <cstdio>
#include <algorithm>

#include "game/rewards/StartMoment.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

namespace {
// C++ division cuts toward zero, so a negative quotient with a remainder is lowered by one: -5 /
// 10 gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::string TwoDigits(int n) {
  char buf[16];
  if (n < 0) {
    // Widening to long long first keeps the negation from overflowing for the lowest int.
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
  const std::int64_t now = LocalTicksNow(clock);
  auto start = ReadStartMoment(Prefs().GetText(key), clock);
  if (!start) {
    // A missing or damaged moment: the timer starts over from now.
    std::fprintf(stderr, "[timers] start moment %s unreadable; starting it again\n", key.c_str());
  } else if (*start > now) {
    // Started while the clock was ahead: counting from then would run past
    // the timer's length, so it starts over from now.
    std::fprintf(stderr, "[timers] start moment %s lies after the clock's now; starting it again\n", key.c_str());
    start.reset();
  }
  if (!start) {
    Prefs().SetText(key, StartMomentText(clock.NowUtcSeconds()));
    start = now;
  }
  const std::int64_t elapsed = FloorDiv(now - *start, kMomentTicksPerSecond);
  // Within 0 and the timer's length, however far the clock has moved on.
  const float length = std::max(0.0f, TotalTimeInHours * 3600.0f);
  const float left = std::floor(length - static_cast<float>(elapsed));
  constexpr float kMostSeconds = 2'147'483'520.0f;  // the largest float an int holds
  // The cap comes before the cast because converting a float beyond int's range is undefined.
  RemaingTime = left > 0 ? static_cast<int>(std::min({left, length, kMostSeconds})) : 0;
  // With 24 hours and 100 s elapsed, RemaingTime keeps 86300 and 86299 is returned; a last
  // remaining second already returns 0.
  return std::max(RemaingTime - 1, 0);
}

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

void ClaimedTimer::StopTicking() {
  if (ticking_) StopRoutine(ticking_);
  ticking_ = 0;
}

void ClaimedTimer::ShowTime(const std::string& text) {
  if (timerText) timerText->text = text;
}

// ---- Button cooldown timers ---------------------------------------------

void CooldownTimer::OnEnable() {
  if (Prefs().GetInt(StartedKey()) == 1) StartTime();
}

void CooldownTimer::StartTime() {
  // A non-zero flag means a count is already under way, so only the ticking resumes and the time
  // already spent still counts.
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
      // Clearing the flag lets the next StartTime store a new moment instead of resuming the spent
      // one.
      Prefs().SetInt(StartedKey(), 0);
      ShowTime("00:00:00");
      co_return;
    }
    ShowTime(TempMethod(t));
    if (UiButton) UiButton->SetEnabled(false);
  }
}

}  // namespace bb
