// Keeps a car on its wheels. On the car body: once the body leans further
// than `lean` from upright (a wheelie that goes on, a nose-dive over a
// bump), its turn is eased back towards upright within a few physics steps,
// so holding the gas never ends with the car on its roof. A car already
// lying on its roof or side at rest is left as it is: only a car that is
// going over gets the help.
#pragma once

#include "platform/Component.h"

namespace bb {

class Rigidbody2D;

class UprightAssist : public Component {
 public:
  float lean = 65;            // degrees from upright where the help starts (past the steepest bank)
  float giveUp = 135;         // and past which the car counts as over
  float backSpeed = 120;      // degrees per second of the turn back
  float strength = 5000;      // degrees per second, per second, of change to the turn

  void Start() override;
  void FixedUpdate() override;

 private:
  Rigidbody2D* body_ = nullptr;
};

}  // namespace bb
