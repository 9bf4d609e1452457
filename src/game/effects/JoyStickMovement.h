// Notes whether a touch began on the joystick's square of the world.
#pragma once

#include "platform/Component.h"

namespace bb {

class JoyStickMovement : public Component {
 public:
  bool isButtonClicked = false;
  void Update() override;
};

}  // namespace bb
