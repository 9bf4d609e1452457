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

 protected:
  Routine LoadTime() override;

 private:
  void LockButtons(bool locked);
};

}  // namespace bb
