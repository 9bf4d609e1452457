// The pause button and menu: resume, retry, exit (back to the level screen,
// or the map screen after an endless drive). Pausing lets go of the
// pedals; resuming gives the pedals back only if the race was on (a pause
// during the countdown does not start the car before GO).
#pragma once

#include "platform/Component.h"

namespace bb {

class Pause : public Component {
 public:
  Ref<GameObject> PauseMen;

  void Pausing();
  void Resume();
  void Retry();
  void Exit();
  bool paused() const { return paused_; }
  void Start() override;
  void Update() override;

 private:
  void SetCarVolume(float v);
  void Click();
  bool paused_ = false;
  bool raceWasOn_ = false;  // the race's pedal switch when the menu opened
};

}  // namespace bb
