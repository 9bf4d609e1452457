// The in-game sound and vibration toggle buttons.
#pragma once

#include "platform/Component.h"

namespace bb {

class Toll_Controller : public Component {
 public:
  Ref<GameObject> Soundon, Soundoff, vibarton, vibartoff;

  void OnCheckSoundOnFunction();
  void OnCheckSoundOffFunction();
  void OncheckVibertOnFunction();
  void OncheckVibertOffFunction();
};

}  // namespace bb
