/*
 * Destroys its object 2 seconds after a contact faster than 1, showing rolling at once.
 */
#include "game/driving/Block_Controller.h"

#include "platform/Engine.h"

namespace bb {

void Block_Controller::OnCollisionEnter(const Collision2D& collision) {
  if (collision.relativeSpeed <= 1) return;
  SetShown(rolling, true);
  engine().Destroy(gameObject(), 2);
}

}  // namespace bb
