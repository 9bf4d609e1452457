// The mode choice: the career of races, the endless drive or the
// mini-games; it shows the best endless distance.
#pragma once

#include "platform/Component.h"

namespace bb {

class Text;

class SelectedMode_Controller : public Component {
 public:
  Ref<Text> distancetext;
  Ref<GameObject> gamemanager;

  void Start() override;
  void OnClickendlessMode();
  void OnClickRacingMode();
  void OnClickMiniGameMode();

 private:
  void wait1();
  void wait2();
  void wait3() {}
};

}  // namespace bb
