// Three turns in 24 s, then again from the start, for ever.
#pragma once

#include "platform/Component.h"

namespace bb {

class LoopRotate : public Component {
 public:
  void Start() override;
};

}  // namespace bb
