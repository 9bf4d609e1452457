// A spin that keeps speeding up clockwise.
#pragma once

#include "platform/Component.h"

namespace bb {

class Z : public Component {
 public:
  float speed = 0;
  float multiple = 200;
  void Update() override;
};

}  // namespace bb
