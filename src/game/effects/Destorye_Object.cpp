/*
 * Schedules the removal of its own object at start, DestoryeTime later.
 */
#include "game/effects/Destorye_Object.h"

#include "platform/Engine.h"

namespace bb {

void Destorye_Object::Start() { engine().Destroy(gameObject(), DestoryeTime); }

}  // namespace bb
