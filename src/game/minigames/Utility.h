// Touch queries for components that read the fingers themselves rather than
// taking pointer events (the claw machine's joystick handle).
#pragma once

#include <optional>

#include "platform/Input.h"
#include "platform/Math.h"

namespace bb {

class Collider2D;
class Engine;

class Utility {
 public:
  // The phase of touch number `index`, or nothing when there is no such touch.
  static std::optional<TouchPhase> getTouched_Phase2D(Engine& engine, int index);
  // Exactly one finger down, its touch just begun, over this collider.
  static bool isClicked_2D(Engine& engine, const Collider2D* collider);
  // The world point (depth 0) of the single touch, remembered; with no single
  // touch, the last one remembered.
  static Vec2 getPositionVector2(Engine& engine);

  static inline Vec2 lastPosition;
};

}  // namespace bb
