/*
 * Turns the car's present speed into a needle angle, while the speed field keeps a running total
 * that SpeedUp adds to and SpeedRelease subtracts from.
 */
#include "game/driving/SpeedMeter_Controller.h"

#include <cmath>

#include "game/driving/CarController.h"
#include "platform/Engine.h"

namespace bb {

// Looks the car up on each call; a missing car or controller reads as 0.
float SpeedMeter_Controller::CarSpeed() const {
  GameObject* car = engine().FindWithTag("Car");
  auto* c = car ? car->GetComponent<CarController>() : nullptr;
  return c ? c->speed : 0.0f;
}

void SpeedMeter_Controller::SetNeedle() {
  // A speed of 20 gives -80 degrees; the angle is not clamped.
  if (needleTransform) needleTransform->SetRotationZ(-4 * CheckSpeedo);
}

void SpeedMeter_Controller::SpeedUp() {
  CheckSpeedo = CarSpeed();
  speed += CheckSpeedo * time().DeltaTime();
  SetNeedle();
}

void SpeedMeter_Controller::SpeedRelease() {
  CheckSpeedo = CarSpeed();
  speed -= CheckSpeedo * time().DeltaTime();
  SetNeedle();
}

void SpeedMeter_Controller::SpeedDown() { SpeedRelease(); }

float SpeedMeter_Controller::NeedleQuaternionZ() const {
  if (!needleTransform) return 0;
  // Wrapping fixes the sign: 280 becomes -80 and gives sin(-40°), about -0.64, where 280 unwrapped
  // would give +0.64.
  float a = std::remainder(needleTransform->rotationZ(), 360.0f);  // (-180, 180]
  return std::sin(a * kDeg2Rad * 0.5f);
}

}  // namespace bb
