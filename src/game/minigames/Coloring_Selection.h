// The colouring game's picture choice: the number of the chosen picture is
// kept for the painting screen.
#pragma once

#include "platform/Component.h"

namespace bb {

class Coloring_Selection : public Component {
 public:
  static inline int TextureValue = 0;

  Ref<GameObject> back;  // the selection's back button

  void Start() override;
  // Bound to the picture buttons with the picture number.
  void OnChechColoring(int a);
};

}  // namespace bb
