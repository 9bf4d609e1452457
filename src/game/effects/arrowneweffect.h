// An arrow that nudges down-left and back, without end.
#pragma once

#include "platform/Component.h"

namespace bb {

class arrowneweffect : public Component {
 public:
  void Start() override;
};

}  // namespace bb
