// Puts a car that has left the world back on the road. On the car body: once
// the body has fallen below the lowest ground of the scene it is set down
// upright and at rest a little behind where it last had its wheels on the
// ground, with a friendly burst, within the same physics step.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Template.h"

namespace bb {

class CarController;
class Rigidbody2D;

class RoadRescue : public Component {
 public:
  float below = 3;        // how far under the lowest ground counts as gone
  float behind = 4;       // how far back from where the car left
  TemplateRef effect;     // the burst shown where the car comes back (optional)
  int rescues = 0;        // times this car was put back

  void Start() override;
  void FixedUpdate() override;
  // Sets the car down now (also used when it is gone).
  void PutBack();

 private:
  float LowestGround();
  struct Part {
    Ref<Rigidbody2D> body;
    Vec2 offset;  // from the car body, upright
  };
  Ref<CarController> car_;
  Rigidbody2D* body_ = nullptr;
  std::vector<Part> wheels_;
  float clearance_ = 1.5f;  // body height above the ground when set down
  bool haveSafe_ = false;
  Vec2 safe_;               // last place with the wheels on the ground
  float lowest_ = 0;
  bool haveLowest_ = false;
  double lowestAt_ = -1;    // game time of the last look at the ground
};

}  // namespace bb
