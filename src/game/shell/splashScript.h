// The first scene's hand-over: loads "Loading" as soon as its object starts.
#pragma once

#include "platform/Component.h"

namespace bb {

class splashScript : public Component {
 public:
  void Start() override;
};

}  // namespace bb
