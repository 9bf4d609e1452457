// Records itself and holds the current level's objects; nothing more.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class Selected_CurrentLevel : public Component {
 public:
  static inline Ref<Selected_CurrentLevel> instance;
  std::vector<Ref<GameObject>> current_Level;
  void Start() override { instance = this; }
};

}  // namespace bb
