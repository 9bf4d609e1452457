// The pedals of the gameplay screen: they pass the pedal state to the
// player's car and drive the speed gauge's needle every physics step.
#pragma once

#include "platform/Component.h"

namespace bb {

class CarController;
class GameManager;
class SpeedMeter_Controller;

class CarInput : public Component {
 public:
  Ref<GameManager> manager;
  Ref<bb::SpeedMeter_Controller> SpeedMeter_Controller;
  bool isSpeedUp = false;
  bool isSpeedDown = false;
  Ref<CarController> carController;

  void Gas();
  void Brake();
  void ReleaseGasBrake();

  void Start() override;
  void FixedUpdate() override;

 private:
  Routine FindCar();
  bool RaceOn() const;
};

}  // namespace bb
