// A background that scrolls with the car's speed (backwards when it
// reverses) until the camera's game-over flag is set.
#pragma once

#include "platform/Component.h"

namespace bb {

class ScrollTexture : public Component {
 public:
  float scrollSpeed = 0.5f;
  float offset = 0;
  float rotate = 0;  // not read
  float CheckSpeed = 0;
  void Update() override;
};

}  // namespace bb
