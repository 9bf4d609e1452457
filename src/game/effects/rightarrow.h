// An arrow that nudges left and back, without end.
#pragma once

#include "platform/Component.h"

namespace bb {

class rightarrow : public Component {
 public:
  void Start() override;
};

// Moves the object by `by` (z set to `z`) in 0.5 s with out-sine easing,
// back and forth without end: the nudging arrows and the bobbing eye.
void Nudge(GameObject& o, Vec2 by, float z);

}  // namespace bb
