// A bobbing eye: down by 0.2 and back, without end.
#pragma once

#include "platform/Component.h"

namespace bb {

class DownArrowEffect : public Component {
 public:
  void Start() override;
};

}  // namespace bb
