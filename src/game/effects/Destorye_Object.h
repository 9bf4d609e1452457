// Removes its object a set time after it starts.
#pragma once

#include "platform/Component.h"

namespace bb {

class Destorye_Object : public Component {
 public:
  float DestoryeTime = 0;
  void Start() override;
};

}  // namespace bb
