#include "game/driving/FuelGauge_Controller.h"

#include <algorithm>
#include <cmath>

#include "game/driving/CarController.h"
#include "game/driving/CarInput.h"
#include "game/driving/GameManager.h"
#include "game/driving/RaceState.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

namespace {
constexpr Color kFull = Color::White();
constexpr Color kLow = Color::Hex(0xff7a6b);
}  // namespace

void FuelGauge_Controller::Refill(int amount) {
  if (empty_) return;  // the motor has stopped: this run is over
  fuel = std::clamp(fuel + static_cast<float>(amount) / 100.0f, 0.0f, 1.0f);
}

void FuelGauge_Controller::Update() {
  auto* manager = GetComponent<GameManager>();
  if (!manager) return;
  // The distance only counts forward road: rolling back or standing costs nothing.
  if (!empty_ && manager->Started) {
    const float d = manager->DistanceTemp;
    if (counted_ < 0) counted_ = 0;
    if (d > counted_) {
      fuel = std::max(0.0f, fuel - (d - counted_) * drainPerUnit);
      counted_ = d;
    }
    if (fuel <= 0) RunDry();
  }
  if (empty_ && !finishing_) {
    dryFor_ += time().deltaTime;
    auto* race = RaceState::current.get();
    CarController* car = race ? race->playerCar.get() : nullptr;
    if (!car || std::fabs(car->speed) < 0.5f || dryFor_ >= rollSeconds) {
      finishing_ = true;
      manager->fuelFinished = true;
      manager->StartFuelFinish();
    }
  }
  const bool low = fuel < lowBelow;
  if (fill) {
    fill->fillAmount = fuel;
    fill->color = low ? kLow : kFull;
  }
  SetShown(lowSign, low);
}

void FuelGauge_Controller::RunDry() {
  empty_ = true;
  // The motor stops; the pedals go quiet and the car rolls on by itself.
  if (auto* race = RaceState::current.get()) {
    race->isRace = false;
    if (CarController* car = race->playerCar.get()) {
      car->powerTemp = 0;
      car->motorPower = 0;
      // The motor eases off faster than when the gas is let go: the car
      // comes to a stop within a few seconds.
      car->decelerationSpeed = std::max(car->decelerationSpeed, rollDeceleration);
    }
  }
  if (auto* pedals = engine().FindFirst<CarInput>(true)) pedals->LetGo();
}

}  // namespace bb
