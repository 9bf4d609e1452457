// Moves its object along its own y axis at a steady speed.
#pragma once

#include "platform/Component.h"

namespace bb {

class Translate : public Component {
 public:
  float speed = 0;
  void Update() override;
};

}  // namespace bb
