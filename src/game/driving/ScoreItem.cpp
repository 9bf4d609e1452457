/*
 * Credits a pickup to the manager found by tag at start, then switches the object off, which also
 * blocks a second payout.
 */
#include "game/driving/ScoreItem.h"

#include "game/driving/GameManager.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"

namespace bb {

void ScoreItem::Start() {
  if (GameObject* gm = engine().FindWithTag("GameManager")) man = gm->GetComponent<GameManager>();
}

void ScoreItem::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject()->tag != "CoinTrigger") return;  // only the player's collector
  if (!gameObject()->activeInHierarchy()) return;        // already taken this step
  // With no manager the pickup still disappears, but nothing is credited.
  if (man) {
    if (type == ScoreType::Coin)
      man->AddCoin(Score);
    else
      man->AddFuel(100);
  }
  gameObject()->SetActive(false);
}

}  // namespace bb
