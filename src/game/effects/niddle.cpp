/*
 * Adds the starting angle to the current z rotation, then loops a linear tween towards the end
 * angle.
 */
#include "game/effects/niddle.h"

#include "platform/TweenShortcuts.h"

namespace bb {

void SwingNeedle(GameObject& o, float from, float to) {
  o.localEulerAngles.z += from;
  DoRotateZ(o, to, 0.7f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void niddle::Start() { SwingNeedle(*gameObject(), -5, 5); }

}  // namespace bb
