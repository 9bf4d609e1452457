/*
 * Steps its object along its up direction, scaled by frame time; z is kept and a negative speed
 * moves it backwards.
 */
#include "game/effects/Translate.h"

#include "platform/Time.h"

namespace bb {

void Translate::Update() {
  GameObject& o = *gameObject();
  const Vec2 up = o.up();
  const float step = speed * time().deltaTime;
  Vec3 p = o.position();
  o.SetPosition({p.x + up.x * step, p.y + up.y * step, p.z});
}

}  // namespace bb
