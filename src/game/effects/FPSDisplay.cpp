#include "game/effects/FPSDisplay.h"

#include <string>

#include "platform/Time.h"
#include "platform/Ui.h"

namespace bb {

void FPSDisplay::Update() {
  const float dt = time().unscaledDeltaTime;
  if (!(dt > 0)) return;  // no time passed: no rate to show (and no division by zero)
  avgFrameRate = static_cast<int>(1.0f / dt);
  if (display_Text) display_Text->text = std::to_string(avgFrameRate) + " FPS";
}

}  // namespace bb
