/*
 * Spins its object at a constant rate with one endlessly restarting tween.
 */
#include "game/effects/LoopRotate.h"

#include <cmath>

#include "platform/TweenShortcuts.h"

namespace bb {

void LoopRotate::Start() {
  GameObject& o = *gameObject();
  const float to = -1080;
  // Distance over 45 degrees per second: from 0, 1080 / 45 = 24 s.
  DoRotateZ(o, to, std::fabs(to - o.localEulerAngles.z) / 45.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

}  // namespace bb
