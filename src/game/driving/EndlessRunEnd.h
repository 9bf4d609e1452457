// The end of an endless drive, however it comes (the pause menu's exit or
// retry, the try-again panel, the back key, quitting the app): the distance
// record of the map and the best over all maps are stored and the run's
// coins are paid into the wallet. It sits on the gameplay manager's object
// of an endless scene and acts when the scene goes.
#pragma once

#include "platform/Component.h"

namespace bb {

class EndlessRunEnd : public Component {
 public:
  int map = 1;  // the map this scene drives

  void LateUpdate() override;
  void OnDestroy() override;

 private:
  int distance_ = 0;  // the run's distance as the manager last counted it
};

}  // namespace bb
