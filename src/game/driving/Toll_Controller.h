// The in-game sound and vibration toggle buttons. Their faces show the live
// state (the master volume, the stored "Vibration") from the moment the
// scene starts, so the first tap always does what the picture says.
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

  void Start() override;
  void LateUpdate() override;

 private:
  void ShowLiveFaces();
};

}  // namespace bb
