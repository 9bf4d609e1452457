// Shows the frame rate ("60 FPS") on a label.
#pragma once

#include "platform/Component.h"

namespace bb {

class Text;

class FPSDisplay : public Component {
 public:
  int avgFrameRate = 0;
  Ref<Text> display_Text;
  void Update() override;
};

}  // namespace bb
