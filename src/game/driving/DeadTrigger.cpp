/*
 * Tells the GameManager when the sensor touches or leaves the ground. Leaving clears isDead, and
 * GameManager::Dead checks that flag after its 3 s wait, so a car that rolls free in time is not
 * frozen.
 */
#include "game/driving/DeadTrigger.h"

#include "game/driving/GameManager.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"

namespace bb {

void DeadTrigger::Start() {
  if (GameObject* gm = engine().FindWithTag("GameManager")) manager = gm->GetComponent<GameManager>();
}

void DeadTrigger::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject()->tag != "Ground" || !manager) return;
  manager->isDead = true;
  enter = true;
  manager->StartDead();
}

void DeadTrigger::OnTriggerExit(Collider2D& other) {
  if (other.gameObject()->tag != "Ground" || !manager) return;
  manager->isDead = false;
  enter = false;
}

}  // namespace bb
