/*
 * Builds up a horizontal texture offset from the car's speed, frame by frame, until the game is
 * over.
 */
#include "game/effects/ScrollTexture.h"

#include "game/driving/CarController.h"
#include "game/driving/SmoothFollow2D.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"

namespace bb {

void ScrollTexture::Update() {
  if (SmoothFollow2D::isGameOver) return;
  // If no car is found, the last known speed stays in use.
  if (GameObject* car = engine().FindWithTag("Car"))
    if (auto* controller = car->GetComponent<CarController>()) CheckSpeed = controller->speed;
  if (scrollSpeed == 0) return;  // a zero divisor would make the offset infinite
  // A larger scrollSpeed scrolls more slowly: speed 10 with 0.5 adds 20 per second.
  offset += time().deltaTime * CheckSpeed / scrollSpeed;
  if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->uvOffset = {offset, 0};
}

}  // namespace bb
