// What the driving scenes read of the map screen.
#pragma once

#include "platform/Component.h"

namespace bb {

class Map_Selection : public Component {
 public:
  static inline Ref<Map_Selection> instance;
  // The map an endless run was started from; kept across the scene change.
  static inline int getDistanceValue = 1;
};

// Keeps the best endless distance over all maps.
class MapSetDistance_Controller : public Component {
 public:
  static inline int count = 0;
};

}  // namespace bb
