// The gameplay camera: holds the player's car at a fixed place in the view
// and, during a race, widens the view with speed.
#pragma once

#include <string>

#include "platform/Component.h"

namespace bb {

class Camera;
class CarController;

class SmoothFollow2D : public Component {
 public:
  static inline bool isGameOver = false;
  static inline bool isStart = false;

  Ref<GameObject> target;
  std::string targetTag = "Car";
  Vec2 position{0.3f, 0.5f};
  Vec3 point, delta, destination, NewPosition;
  Ref<Camera> CurrentCam;
  Ref<CarController> carController;

  void Start() override;
  void LateUpdate() override { LateUpdateForCam(); }
  void LateUpdateForCam();

 private:
  Routine StartSteps();
};

}  // namespace bb
