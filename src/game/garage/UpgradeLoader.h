// Applies a car template's stored upgrade levels when the car is created.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class CarController;
class GameManager;

class UpgradeLoader : public Component {
 public:
  int carID = 0;
  Ref<CarController> carController;
  std::vector<float> engineUpgrade, speedUpgrade, rotateUpgrade, fuelUpgrade;
  bool debug = false;
  Ref<GameManager> manager;

  void Awake() override;
};

}  // namespace bb
