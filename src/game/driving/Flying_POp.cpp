/*
 * Cycles through the frames from Start on; an empty list ends the routine, because the endless
 * loop would then never wait.
 */
#include "game/driving/Flying_POp.h"

#include "platform/Ui.h"

namespace bb {

void Flying_POp::Start() { StartRoutine(LoadAnimation()); }

Routine Flying_POp::LoadAnimation() {
  if (CoinSprite.empty()) co_return;
  for (;;) {
    for (const std::string& frame : CoinSprite) {
      if (CoinFlying) CoinFlying->sprite = frame;
      co_await WaitSeconds(0.15);
    }
  }
}

}  // namespace bb
