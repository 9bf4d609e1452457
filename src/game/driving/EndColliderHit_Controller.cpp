/*
 * Shows the linked segment when the player's collector enters; other colliders are ignored.
 */
#include "game/driving/EndColliderHit_Controller.h"

#include "game/driving/Joint_Terrian.h"

namespace bb {

void EndColliderHit_Controller::OnTriggerEnter(Collider2D& other) {
  if (!IsPlayerCollector(other)) return;
  SetShown(Terrian, true);
}

}  // namespace bb
