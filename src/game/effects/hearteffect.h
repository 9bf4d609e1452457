// A heart that throbs: scale to 0.8 and back, without end.
#pragma once

#include "platform/Component.h"

namespace bb {

class hearteffect : public Component {
 public:
  void Start() override;
};

}  // namespace bb
