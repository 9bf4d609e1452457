// Endless track: at the start of a segment, the segment left behind is
// hidden, a wall rises behind the car and this segment's joint is re-armed.
#pragma once

#include "platform/Component.h"

namespace bb {

class StartColliderHit_Controller : public Component {
 public:
  Ref<GameObject> Terrian;
  Ref<GameObject> BackCollider;
  Ref<GameObject> jointCollider;

  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace bb
