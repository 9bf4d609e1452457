/*
 * Brings the next endless segment into place when the player's collector enters, then switches its
 * own object off so the join happens once until it is shown again.
 */
#include "game/driving/Joint_Terrian.h"

#include "platform/Collider2D.h"

namespace bb {

bool IsPlayerCollector(const Collider2D& other) { return other.gameObject()->tag == "CoinTrigger"; }

void Joint_Terrian::OnTriggerEnter(Collider2D& other) {
  if (!IsPlayerCollector(other)) return;
  if (terrian && myEndPoint) terrian->SetPosition(myEndPoint->position());
  SetShown(terrian, true);
  SetShown(StartCollider, false);
  // Hiding first makes props that are already visible go through OnEnable again, which is where
  // EndlessItem_Handler resets a pickup.
  for (auto& o : ObjectHolder) SetShown(o, false);
  for (auto& o : ObjectHolder) SetShown(o, true);
  gameObject()->SetActive(false);
}

}  // namespace bb
