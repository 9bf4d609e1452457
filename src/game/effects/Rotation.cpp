/*
 * Turns its object at a constant 20 degrees per second in a single tween that does not loop.
 */
#include "game/effects/Rotation.h"

#include <cmath>

#include "platform/TweenShortcuts.h"

namespace bb {

void Rotation::Start() {
  GameObject& o = *gameObject();
  // Comes first because the duration is measured from this angle: from 0 it is 15005 / 20 = 750.25
  // s.
  o.localEulerAngles.z += 5;
  const float to = -15000;
  DoRotateZ(o, to, std::fabs(to - o.localEulerAngles.z) / 20.0f).SetEase(Ease::Linear);
}

}  // namespace bb
