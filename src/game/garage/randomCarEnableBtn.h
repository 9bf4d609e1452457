// Keeps one object of a set shown at a time, drawn at random every `time`
// seconds (the same one may come twice in a row).
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class randomCarEnableBtn : public Component {
 public:
  std::vector<Ref<GameObject>> randomBtn;
  float time = 2;

  void Start() override;
  void RnadomButtonCheck();
};

}  // namespace bb
