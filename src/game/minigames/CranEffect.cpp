/*
 * An endless yoyo tween swings the object, starting three degrees back from its placed angle.
 */
#include "game/minigames/CranEffect.h"

#include "platform/TweenShortcuts.h"

namespace bb {

void CranEffect::Start() {
  gameObject()->localEulerAngles.z += -3;
  DoRotateZ(*gameObject(), 3, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace bb
