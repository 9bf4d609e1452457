/*
 * Spawns a random car from the list at this object's place and angle, starts it driving with fixed
 * tuning values and mutes its engine 0.1 s later.
 */
#include "game/driving/StartPoint1.h"

#include "game/driving/CarController.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"

namespace bb {

void StartPoint1::Start() {
  instance = this;
  if (cars.empty()) return;
  GameObject* car = engine().Instantiate(cars[static_cast<std::size_t>(random().Index(static_cast<int>(cars.size())))],
                                         gameObject()->position(), gameObject()->rotationZ());
  // The controller is looked for on the first child, not on the spawned root.
  GameObject* body = car ? car->GetChild(0) : nullptr;
  playerCar = body ? body->GetComponent<CarController>() : nullptr;
  if (!playerCar) return;
  playerCar->Acceleration();
  playerCar->waitPower();
  playerCar->cameraDistance = 25;
  playerCar->motorPower = 1500;
  playerCar->maxSpeed = 12;
  Ref<CarController> c = playerCar;
  Invoke([c] {
    // Tested again because the car may be gone when the delayed call runs.
    if (c && c->EngineSoundS) c->EngineSoundS->SetVolume(0);
  }, 0.1);
}

}  // namespace bb
