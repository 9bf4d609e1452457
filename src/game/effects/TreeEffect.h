// Two sprites taking turns, one second each, without end.
#pragma once

#include "platform/Component.h"

namespace bb {

class SpriteRenderer;

class TreeEffect : public Component {
 public:
  Ref<GameObject> Go1, Go2;
  void Start() override { StartRoutine(Alternate()); }

 private:
  Routine Alternate();
};

// Sets a sprite to white, fully opaque or fully transparent (a missing object is skipped).
void SetOpaque(const Ref<GameObject>& object, bool opaque);

}  // namespace bb
