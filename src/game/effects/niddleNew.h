// The smaller needle swing: between -3 and +3 degrees.
#pragma once

#include "platform/Component.h"

namespace bb {

class niddleNew : public Component {
 public:
  void Start() override;
};

}  // namespace bb
