/*
 * Germs appear 0.3 seconds apart, and only after the last wait is enableWork set, which the
 * steering buttons test.
 */
#include "game/minigames/Jerms_Enabled.h"

#include "game/minigames/MainClaw_Controller.h"

namespace bb {

Routine Jerms_Enabled::loadJerms() {
  for (const Ref<GameObject>& germ : germs) {
    SetShown(germ, true);
    co_await WaitSeconds(0.3);
  }
  if (MainClaw_Controller::instance) MainClaw_Controller::instance->enableWork = true;
}

}  // namespace bb
