/*
 * Spawns the burst and deactivates its object when a collider tagged CoinTrigger enters.
 */
#include "game/driving/Bubble_Blast.h"

#include "platform/Collider2D.h"
#include "platform/Engine.h"

namespace bb {

void Bubble_Blast::OnTriggerEnter(Collider2D& other) {
  // A bubble that is already hidden must not burst again.
  if (other.gameObject()->tag != "CoinTrigger" || !gameObject()->activeInHierarchy()) return;
  engine().Instantiate(hit, gameObject()->position(), gameObject()->rotationZ());
  gameObject()->SetActive(false);
}

}  // namespace bb
