// Empties its image from full, 0.005 per frame, each time it is shown.
#pragma once

#include "platform/Component.h"

namespace bb {

class FillDown : public Component {
 public:
  bool b_start = false;  // not read
  void OnEnable() override;
  void Update() override;
};

}  // namespace bb
