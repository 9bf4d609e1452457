// The pedals of the gameplay screen: they pass the pedal state to the
// player's car and drive the speed gauge's needle every physics step.
//
// They are also the car's one input gate: fingers on the pedals (also a
// finger that was already down when a pedal appeared under it) and the
// keyboard's "Horizontal" axis reach the car only while the race is on, and
// a closed gate (before GO, in the pause menu) lets go of both pedals.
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
  // The pedal pictures, for the fingers resting on them.
  Ref<GameObject> gasPedal, brakePedal;

  void Gas();
  void Brake();
  void ReleaseGasBrake();
  // Lets go of both pedals whatever the race state (pausing, the finish).
  void LetGo();

  void Start() override;
  void FixedUpdate() override;

 private:
  enum class Pedal { None, Gas, Brake };
  Routine FindCar();
  bool RaceOn() const;
  struct Held {
    bool gas = false, brake = false;
  };
  Held FingersOn() const;
  Pedal Wanted() const;
  void Follow();
  Pedal applied_ = Pedal::None;
};

}  // namespace bb
