// Three sprites taking turns, one second each, with a fourth object shown
// during the third sprite's turn.
#pragma once

#include "platform/Component.h"

namespace bb {

class TreeEffectForThree : public Component {
 public:
  Ref<GameObject> Go1, Go2, Go3;
  Ref<GameObject> Go4;
  void Start() override { StartRoutine(Alternate()); }

 private:
  Routine Alternate();
};

}  // namespace bb
