// A block on the track that breaks when anything hits it harder than a nudge.
#pragma once

#include "platform/Component.h"

namespace bb {

class Block_Controller : public Component {
 public:
  Ref<GameObject> rolling;  // shown when the block breaks (optional)

  void OnCollisionEnter(const Collision2D& collision) override;
};

}  // namespace bb
