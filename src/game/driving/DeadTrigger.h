// The crash sensor on the car's roof: touching the ground starts the crash.
#pragma once

#include "platform/Component.h"

namespace bb {

class GameManager;

class DeadTrigger : public Component {
 public:
  Ref<GameManager> manager;
  bool enter = false;

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;
};

}  // namespace bb
