// Brings the germs into the machine one after another; once the last is in,
// the machine works.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class Jerms_Enabled : public Component {
 public:
  std::vector<Ref<GameObject>> germs;  // hidden at first, shown in this order

  void Start() override { StartRoutine(loadJerms()); }
  Routine loadJerms();
};

}  // namespace bb
