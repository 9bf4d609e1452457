// A very slow spin: about twelve and a half minutes of turning.
#pragma once

#include "platform/Component.h"

namespace bb {

class Rotation : public Component {
 public:
  void Start() override;
};

}  // namespace bb
