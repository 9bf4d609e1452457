/*
 * Turns at a steady rate: speed holds the angle itself, which falls by multiple degrees per
 * second.
 */
#include "game/effects/Z.h"

#include "platform/Time.h"

namespace bb {

void Z::Update() {
  speed -= time().deltaTime * multiple;
  gameObject()->localEulerAngles = {0, 0, speed};
}

}  // namespace bb
