// The gift timer: started when a gift box is chosen; while it runs its reward
// buttons are dimmed and locked, and it publishes the remaining seconds so
// the offer pop-ups hold back the next gift box.
#pragma once

#include <vector>

#include "game/rewards/ClaimedTimer.h"

namespace bb {

class Button;
class Image;

class Claimed_Controller1 : public ClaimedTimer {
 public:
  std::vector<Ref<Button>> UiButton;
  std::vector<Ref<Image>> Cover;
  std::vector<Ref<Image>> Back;
  Ref<GameObject> rewardText;

  void OnEnable() override;
  void StartTime();
  void OnChechCross();
  // The gift timer's time left as it stands now (0 when it does not run),
  // read from the stored start moment rather than from the last tick.
  int SecondsLeft();

 protected:
  Routine LoadTime() override;

 private:
  void LockButtons(bool locked);
  // One tick's work: the time shown, the buttons locked or freed, the time
  // left published; false once the time is up.
  bool Tick();
};

}  // namespace bb
