// Endless track: near the end of a segment, the one ahead is shown.
#pragma once

#include "platform/Component.h"

namespace bb {

class EndColliderHit_Controller : public Component {
 public:
  Ref<GameObject> Terrian;

  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace bb
