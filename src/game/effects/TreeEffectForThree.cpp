/*
 * Cycles three sprites by alpha in a loop of three seconds. Go4 is switched as a whole object:
 * shown for the last second and hidden when the loop starts over.
 */
#include "game/effects/TreeEffectForThree.h"

#include "game/effects/TreeEffect.h"

namespace bb {

Routine TreeEffectForThree::Alternate() {
  for (;;) {
    SetShown(Go4, false);
    SetOpaque(Go1, true);
    SetOpaque(Go2, false);
    SetOpaque(Go3, false);
    co_await WaitSeconds(1);
    SetOpaque(Go2, true);
    SetOpaque(Go1, false);
    SetOpaque(Go3, false);
    co_await WaitSeconds(1);
    SetOpaque(Go3, true);
    SetShown(Go4, true);
    SetOpaque(Go2, false);
    SetOpaque(Go1, false);
    co_await WaitSeconds(1);
  }
}

}  // namespace bb
