// A home button: the first scene again, and with it the whole start-up path.
#pragma once

#include "platform/Component.h"

namespace bb {

class BackHome : public Component {
 public:
  void LoadHome();
};

}  // namespace bb
