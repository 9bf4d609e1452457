// Helps a car up a long climb it cannot hold on its own. On the car body:
// while the gas is held, the wheels are on the ground, the car points
// uphill by more than `minSlope` and its speed up the hill is under
// `minSpeed` and falling, a push along the car adds `share` of the pull the
// slope takes, so a slow car creeps on up instead of rolling back down for
// ever. A car that keeps its speed on a climb, or is still gathering it,
// never feels it.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class CarController;
class Rigidbody2D;

class HillHelp : public Component {
 public:
  float minSlope = 10;  // degrees, nose up
  float minSpeed = 8;   // units per second
  float share = 0.35f;  // of the slope's pull on the whole car

  void Start() override;
  void FixedUpdate() override;

 private:
  CarController* car_ = nullptr;
  Rigidbody2D* body_ = nullptr;
  float mass_ = 0;  // the body and its wheels
  float lastSpeed_ = 0;  // up the car's length, at the last step
  bool helping_ = false;
};

}  // namespace bb
