/*
 * Alternates two sprites by changing their alpha, so both objects stay active throughout.
 */
#include "game/effects/TreeEffect.h"

#include "platform/Sprite.h"

namespace bb {

void SetOpaque(const Ref<GameObject>& object, bool opaque) {
  if (!object) return;
  // Replaces the whole colour, so a tint set on the sprite is lost.
  if (auto* s = object->GetComponent<SpriteRenderer>()) s->color = {1, 1, 1, opaque ? 1.0f : 0.0f};
}

Routine TreeEffect::Alternate() {
  for (;;) {
    SetOpaque(Go1, true);
    SetOpaque(Go2, false);
    co_await WaitSeconds(1);
    SetOpaque(Go1, false);
    SetOpaque(Go2, true);
    co_await WaitSeconds(1);
  }
}

}  // namespace bb
