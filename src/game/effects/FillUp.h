// Fills its image from empty, 0.005 per frame (200 frames), each time it is shown.
#pragma once

#include "platform/Component.h"

namespace bb {

class FillUp : public Component {
 public:
  void OnEnable() override;
  void Update() override;

 protected:
  virtual float Step() const { return 0.005f; }
};

}  // namespace bb
