// The achievement timer: starts the first time its object starts; when its
// hours are up it shows a celebration pop-up and unlocks the Normal and
// Classic car categories. Closing the pop-up retires it for good.
#pragma once

#include "game/rewards/ClaimedTimer.h"
#include "game/rewards/PopupTurn.h"

namespace bb {

class Claimed_Controller : public ClaimedTimer {
 public:
  Ref<GameObject> CelebrationPop;

  void Awake() override;
  void Start() override;
  void Update() override;
  void waitLoad();
  void OnChechCross();

 protected:
  std::string StartedKey() const override;
  Routine LoadTime() override;

 private:
  PopupTurn turn_;
};

}  // namespace bb
