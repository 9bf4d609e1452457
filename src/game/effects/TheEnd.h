// A collider at the end of a little scene; it only notes the player's arrival.
#pragma once

#include "platform/Component.h"

namespace bb {

class TheEnd : public Component {
 public:
  Ref<GameObject> panelTheEnd;  // not used
  void OnCollisionEnter(const Collision2D& collision) override;
};

}  // namespace bb
