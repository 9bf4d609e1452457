// What the five wall-clock timers share: a count of hours from a start moment
// kept in the settings store, so the time runs on while the game is closed,
// shown as hours, minutes and seconds.
#pragma once

#include <string>

#include "platform/Component.h"

namespace bb {

class Text;

class ClaimedTimer : public Component {
 public:
  int RemaingTime = 0;
  float TotalTimeInHours = 24;
  int ID = 0;
  Ref<Text> timerText;
  int tempRemain = 0;

  // Remaining whole seconds minus 1, never below 0 (0 once the time is up).
  // A start moment later than now (the clock was ahead) starts the timer
  // over from now.
  int GetRemainingTimeInSeconds();
  // Seconds as "hh:mm:ss" (at least two digits each).
  std::string TempMethod(int temp) const;
  // Stores the start moment now and starts ticking.
  void StartAchievmentTime();

 protected:
  // The started flag's key.
  virtual std::string StartedKey() const;
  // One tick a second until the time is up.
  virtual Routine LoadTime() = 0;
  // Starts the tick routine; a running one is replaced, so ticks never double.
  void StartTicking();
  void StopTicking();
  void ShowTime(const std::string& text);

 private:
  int ticking_ = 0;
};

// Timers that lock a single button while they run.
class Button;
class CooldownTimer : public ClaimedTimer {
 public:
  Ref<Button> UiButton;

  void OnEnable() override;
  void StartTime();
  void OnChechCross();

 protected:
  Routine LoadTime() override;
};

}  // namespace bb
