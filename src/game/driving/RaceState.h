// What the driving side of a gameplay screen shares with the race controller
// one floor up: the player's car and whether the race is on. The pedals, the
// fuel gauge and the pause read and set it. The race controller is one of
// these and is `current` from the moment it takes its car, as it is its own
// class's `instance`, so driving reaches the race without including it.
#pragma once

#include "platform/Component.h"

namespace bb {

class CarController;

class RaceState : public Component {
 public:
  static inline Ref<RaceState> current;

  Ref<CarController> playerCar;
  bool isRace = false;
};

}  // namespace bb
