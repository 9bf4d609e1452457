#include "game/driving/Rolling_Active.h"

#include "game/driving/Joint_Terrian.h"
#include "platform/Engine.h"

namespace bb {

void Rolling_Active::OnTriggerEnter(Collider2D& other) {
  if (!IsPlayerCollector(other) || woken_) return;
  woken_ = true;  // several fixtures of the car may enter at once
  SetShown(rolling, true);
  engine().Destroy(gameObject(), 2);
}

}  // namespace bb
