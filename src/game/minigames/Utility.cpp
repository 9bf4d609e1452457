/*
 * Answers touch questions from the engine's current touch list, turning layout points into world
 * points through the main camera. The click and position queries accept exactly one finger. The
 * last position is static, so all callers share it.
 */
#include "game/minigames/Utility.h"

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Sprite.h"

namespace bb {

namespace {
// The world point on the play plane (z = 0) under a touch.
bool WorldOf(Engine& e, Vec2 layout, Vec2& out) {
  Camera* cam = MainCamera(e);
  if (!cam) return false;
  // A camera at z = -10 gives a depth of 10; one on or beyond the plane has no usable depth and
  // fails.
  const float depth = -cam->gameObject()->position().z;
  if (!(depth > 0)) return false;
  out = cam->LayoutToWorld(layout, depth).xy();
  return true;
}
}  // namespace

std::optional<TouchPhase> Utility::getTouched_Phase2D(Engine& engine, int index) {
  const auto& touches = engine.input().touches();
  if (index < 0 || index >= static_cast<int>(touches.size())) return std::nullopt;
  return touches[static_cast<std::size_t>(index)].phase;
}

bool Utility::isClicked_2D(Engine& engine, const Collider2D* collider) {
  const auto& touches = engine.input().touches();
  if (!collider || touches.size() != 1 || touches[0].phase != TouchPhase::Began) return false;
  Vec2 world;
  if (!WorldOf(engine, touches[0].position, world)) return false;
  // The query yields a single collider, so another one at the same point can take the click.
  return engine.physics().OverlapPoint(world) == collider;
}

Vec2 Utility::getPositionVector2(Engine& engine) {
  const auto& touches = engine.input().touches();
  // A second finger leaves the old point in place, so a drag holds still instead of jumping.
  if (touches.size() == 1) {
    Vec2 world;
    if (WorldOf(engine, touches[0].position, world)) lastPosition = world;
  }
  return lastPosition;
}

}  // namespace bb
