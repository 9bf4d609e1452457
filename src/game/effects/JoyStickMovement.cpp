/*
 * Sets a flag when a touch begins inside a fixed world rectangle, and clears it when the first
 * touch in the list ends.
 */
#include "game/effects/JoyStickMovement.h"

#include "platform/Engine.h"
#include "platform/Sprite.h"

namespace bb {

void JoyStickMovement::Update() {
  const auto& touches = engine().input().touches();
  Camera* camera = MainCamera(engine());
  for (const Touch& t : touches) {
    if (t.phase != TouchPhase::Began || !camera) continue;
    // The camera's negated z is its distance to the plane z = 0.
    const Vec3 w = camera->LayoutToWorld(t.position, -camera->gameObject()->position().z);
    if (w.x >= 1.4f && w.x <= 2.6f && w.y >= -5.2f && w.y <= -3.7f) isButtonClicked = true;
  }
  // Checked after the loop, so a first touch ending in this frame overrides a new press.
  if (!touches.empty() && touches[0].phase == TouchPhase::Ended) isButtonClicked = false;
}

}  // namespace bb
