// Wakes a dormant rolling object when the player's car comes near, then
// removes itself.
#pragma once

#include "platform/Component.h"

namespace bb {

class Rolling_Active : public Component {
 public:
  Ref<GameObject> rolling;  // optional

  void OnTriggerEnter(Collider2D& other) override;

 private:
  bool woken_ = false;
};

}  // namespace bb
