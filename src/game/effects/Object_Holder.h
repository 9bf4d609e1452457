// Shows every child of its object each time it is shown.
#pragma once

#include "platform/Component.h"

namespace bb {

class Object_Holder : public Component {
 public:
  void OnEnable() override;
};

}  // namespace bb
