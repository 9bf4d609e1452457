// Falling stones: while spawning is on, a stone picked at random appears at
// the spawn point once a second.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Template.h"

namespace bb {

class Stone_Controller : public Component {
 public:
  static inline Ref<Stone_Controller> instance;

  std::vector<TemplateRef> Stones;
  Ref<GameObject> Point;
  bool IsStone = false;

  void Start() override;

 private:
  Routine StoneGround();
};

}  // namespace bb
