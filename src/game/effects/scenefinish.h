// The end of a little scene: the "next" button bounces in and the task
// sounds play.
#pragma once

#include "platform/Component.h"

namespace bb {

class scenefinish : public Component {
 public:
  void endscene();
};

}  // namespace bb
