#include "game/driving/EndlessRunEnd.h"

#include "game/driving/GameManager.h"
#include "game/wallet/CoinsGenerator.h"
#include "platform/Engine.h"

namespace bb {

// The manager goes with the scene too, perhaps first: its count is kept here.
void EndlessRunEnd::LateUpdate() {
  if (auto* manager = GetComponent<GameManager>()) distance_ = manager->DistanceCount;
}

void EndlessRunEnd::OnDestroy() {
  // A record only ever grows and the run's coins are paid once: after a
  // crash's try-again panel nothing is left to do here.
  StoreEndlessRecord(Prefs(), map, distance_);
  PayRunCoins(Prefs(), false);
}

}  // namespace bb
