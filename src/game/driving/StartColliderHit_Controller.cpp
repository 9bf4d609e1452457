/*
 * Swaps three track objects' visibility when the player's collector enters the trigger; other
 * colliders are ignored.
 */
#include "game/driving/StartColliderHit_Controller.h"

#include "game/driving/Joint_Terrian.h"

namespace bb {

void StartColliderHit_Controller::OnTriggerEnter(Collider2D& other) {
  if (!IsPlayerCollector(other)) return;
  SetShown(Terrian, false);
  SetShown(BackCollider, true);
  SetShown(jointCollider, true);
}

}  // namespace bb
