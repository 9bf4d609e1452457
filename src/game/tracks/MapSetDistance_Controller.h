// Shows the best endless distance of each map on its badge and keeps the best
// over all maps seen in this run of the app.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class Text;

class MapSetDistance_Controller : public Component {
 public:
  static inline int count = 0;

  std::vector<Ref<Text>> DistanceText;  // index = map number; entry 0 unused
  std::vector<Ref<GameObject>> Distnce;

  void Start() override;
};

}  // namespace bb
