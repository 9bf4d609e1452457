/*
 * Runs an endless loop that wakes once a second and creates a random stone; IsStone is read on
 * each pass, so spawning can be switched at any time.
 */
#include "game/driving/Stone_Controller.h"

#include "platform/Engine.h"

namespace bb {

void Stone_Controller::Start() {
  instance = this;
  StartRoutine(StoneGround());
}

Routine Stone_Controller::StoneGround() {
  for (;;) {
    co_await WaitSeconds(1);
    // Going back to the wait keeps an idle loop from spinning.
    if (!IsStone || Stones.empty() || !Point) continue;
    const TemplateRef& pick = Stones[static_cast<std::size_t>(random().Index(static_cast<int>(Stones.size())))];
    Vec3 world = Point->position();
    engine().Instantiate(pick, {world.x, world.y, Point->localPosition.z}, 0);
  }
}

}  // namespace bb
