/*
 * Starts one endless yoyo tween on x and y, leaving z as it was.
 */
#include "game/effects/hearteffect.h"

#include "platform/TweenShortcuts.h"

namespace bb {

void hearteffect::Start() {
  GameObject& o = *gameObject();
  DoScale(o, Vec3{0.8f, 0.8f, o.localScale.z}, 0.5f).SetEase(Ease::OutElastic).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace bb
