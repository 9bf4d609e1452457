#include "game/driving/CarInput.h"

#include "game/driving/CarController.h"
#include "game/driving/SpeedMeter_Controller.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/StartPoint1.h"
#include "platform/Engine.h"

namespace bb {

void CarInput::Start() { StartRoutine(FindCar()); }

Routine CarInput::FindCar() {
  isSpeedUp = false;
  isSpeedDown = false;
  co_await WaitSeconds(0.3);
  if (engine().ActiveSceneName() == "Main_Page") {
    carController = StartPoint1::instance ? StartPoint1::instance->playerCar : nullptr;
  } else {
    carController = MultiPlayer_Controller::instance ? MultiPlayer_Controller::instance->playerCar : nullptr;
  }
}

bool CarInput::RaceOn() const { return MultiPlayer_Controller::instance && MultiPlayer_Controller::instance->isRace; }

void CarInput::Gas() {
  if (!RaceOn() || !carController) return;
  carController->HoriTemp = 1;
  carController->speed = 1;
  isSpeedUp = true;
}

void CarInput::Brake() {
  if (!RaceOn() || !carController) return;
  carController->HoriTemp = -1;
  carController->speed = -1;
  isSpeedDown = true;
}

void CarInput::ReleaseGasBrake() {
  if (!RaceOn() || !carController) return;
  carController->HoriTemp = 0;
  isSpeedUp = false;
}

void CarInput::FixedUpdate() {
  if (engine().ActiveSceneName() == "Main_Page" || !SpeedMeter_Controller) return;
  auto& gauge = *SpeedMeter_Controller;
  if (isSpeedUp)
    gauge.SpeedUp();
  else if (gauge.NeedleQuaternionZ() < 0)
    gauge.SpeedRelease();
  if (isSpeedDown && gauge.NeedleQuaternionZ() < 0) gauge.SpeedDown();
}

}  // namespace bb
