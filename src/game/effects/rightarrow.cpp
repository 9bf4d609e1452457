/*
 * Reads the position once at the start, so the endless yoyo runs between that spot and its offset.
 */
#include "game/effects/rightarrow.h"

#include "platform/TweenShortcuts.h"

namespace bb {

void Nudge(GameObject& o, Vec2 by, float z) {
  Vec3 p = o.position();
  DoMove(o, {p.x + by.x, p.y + by.y, z}, 0.5f).SetEase(Ease::OutSine).SetLoops(-1, LoopType::Yoyo);
}

void rightarrow::Start() { Nudge(*gameObject(), {-0.2f, 0}, -1); }

}  // namespace bb
