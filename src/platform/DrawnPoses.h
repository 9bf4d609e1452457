// The scene as it is drawn between physics steps. Physics moves bodies in
// steps of 0.02 s while pictures come at the display's rate, so each body is
// drawn at the engine's step fraction between the poses its last step began
// and ended at, and what a late update keeps by a body (Engine::DrawWith) is
// drawn moved along with it. While a DrawnPoses lives the objects stand at
// those poses; when it ends every transform it touched is put back exactly,
// so the game never sees them.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace bb {

class Engine;
class GameObject;

// Where an object is drawn this frame, worked out without moving anything:
// moved along with the leader it is drawn with (Engine::DrawWith), or with
// the nearest body it rides on (itself or an ancestor) between that body's
// last two steps; its own pose where neither applies. For pictures made
// outside the drawing, such as particles leaving a moving emitter.
struct DrawnPlace {
  Vec3 position;
  float rotationZ = 0;
};
DrawnPlace WhereDrawn(Engine& engine, const GameObject& object);

class DrawnPoses {
 public:
  explicit DrawnPoses(Engine& engine);
  ~DrawnPoses();
  DrawnPoses(const DrawnPoses&) = delete;
  DrawnPoses& operator=(const DrawnPoses&) = delete;

 private:
  void Keep(GameObject& object);
  struct Kept {
    GameObject* object;
    Vec3 localPosition, localEulerAngles;
  };
  std::vector<Kept> kept_;
};

}  // namespace bb
