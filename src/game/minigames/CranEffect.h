// The crane of the claw machine sways gently, three degrees each way.
#pragma once

#include "platform/Component.h"

namespace bb {

class CranEffect : public Component {
 public:
  void Start() override;
};

}  // namespace bb
