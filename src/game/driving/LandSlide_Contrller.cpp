/*
 * Vibrates at TempCount 0, 1 and 2; the count is not reset, so a later call does nothing.
 */
#include "game/driving/LandSlide_Contrller.h"

#include "game/driving/CarSmash_Controller.h"
#include "platform/Engine.h"

namespace bb {

Routine LandSlide_Contrller::LoadEarthSign() {
  while (TempCount <= 2) {
    VibrateUnlessOff(engine());
    TempCount += 1;
    co_await WaitSeconds(1);
  }
}

}  // namespace bb
