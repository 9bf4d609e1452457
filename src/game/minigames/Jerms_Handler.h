// A germ in the claw machine: it spins until it is caught.
#pragma once

#include "platform/Component.h"

namespace bb {

class Rigidbody2D;

class Jerms_Handler : public Component {
 public:
  Ref<Rigidbody2D> rigidBody2D;
  bool Isjerms = false;

  void Start() override;
  void Update() override;
};

}  // namespace bb
