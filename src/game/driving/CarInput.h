// The pedals of the gameplay screen: they pass the pedal state to the
// player's car and drive the speed gauge's needle every physics step.
//
// They are also the car's one input gate: fingers on the pedals (also a
// finger that was already down when a pedal appeared under it) and the
// keyboard's "Horizontal" axis reach the car only while the race is on, and
// a closed gate (before GO, in the pause menu) lets go of both pedals.
//
// The grown-ups' easy drive widens the gas: with "hold anywhere" a finger
// anywhere on the lower half of the screen (not on another button) is the
// gas; with "drives itself" the gas is on from GO whenever the brake is not
// held. The brake and the jump work as ever.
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
  // The easy drive in use (keys::EasyDrive), read when the screen starts.
  enum class Easy { Off = 0, HoldAnywhere = 1, DrivesItself = 2 };
  Easy easy = Easy::Off;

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
  bool FingerOnLowerHalf() const;
  Pedal Wanted() const;
  void Follow();
  Pedal applied_ = Pedal::None;
};

}  // namespace bb
