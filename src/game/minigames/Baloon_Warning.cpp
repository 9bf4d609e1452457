/*
 * Picks the highest live balloon within warnBelow of the line each frame while the game runs; it
 * drives the line's colour and the beep, and without one the blink starts over.
 */
#include "game/minigames/Baloon_Warning.h"

#include <cmath>

#include "game/minigames/Baloon_Handler.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"

namespace bb {

void Baloon_Warning::Update() {
  const Baloon_Handler* h = Baloon_Handler::instance.get();
  GameObject* closest = nullptr;
  if (h && h->isBaloon)
    for (GameObject* b : engine().FindAllWithTag("Player"))
      if (b->activeInHierarchy() && !b->pendingDestroy() && b->position().y >= lineY - warnBelow &&
          (!closest || b->position().y > closest->position().y))
        closest = b;
  warning_ = closest != nullptr;
  if (!warning_) {
    flashTime_ = 0;
    if (line) line->color = Color::White();
    return;
  }
  // warned_ outlives the warning, so a balloon stays silent until another has beeped.
  if (closest != warned_.get()) {
    warned_ = closest;
    if (warningSound) warningSound->Play();
  }
  // The line blinks between its own colours and a deep red, three times a second.
  flashTime_ += time().deltaTime;
  // The blink starts at 1, white, and reaches 0, red, after 1/6 s.
  const float blink = 0.5f + 0.5f * std::cos(static_cast<float>(flashTime_) * 6.0f * 3.14159265f);
  if (line) line->color = Color{1, blink, blink, 1};
}

}  // namespace bb
