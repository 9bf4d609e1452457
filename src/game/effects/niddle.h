// A gauge needle swinging between -5 and +5 degrees without end.
#pragma once

#include "platform/Component.h"

namespace bb {

class niddle : public Component {
 public:
  void Start() override;
};

// Swings the object's z rotation from `from` (a turn by that much) to `to`
// degrees in 0.7 s, back and forth without end.
void SwingNeedle(GameObject& o, float from, float to);

}  // namespace bb
