// A restart button's action: the current scene again.
#pragma once

#include "platform/Component.h"

namespace bb {

class DemoManager : public Component {
 public:
  void OnClickRestart();
};

}  // namespace bb
