/*
 * Shows the double-coin object and, if a coin generator exists, makes that object the generator's
 * coin.
 */
#include "game/save/Coins_AnimationReward.h"

#include "game/driving/CoinsGenerator.h"

namespace bb {

void Coins_AnimationReward::Start() { instance = this; }

void Coins_AnimationReward::OnCheckLoadDoubleCoin() {
  SetShown(coinObject, true);
  if (CoinsGenerator::instance) CoinsGenerator::instance->coin = coinObject;
}

}  // namespace bb
