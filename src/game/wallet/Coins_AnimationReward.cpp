#include "game/wallet/Coins_AnimationReward.h"

#include "game/wallet/CoinsGenerator.h"

namespace bb {

void Coins_AnimationReward::Start() { instance = this; }

// The double-coin image is the burst's template: it stays hidden and only
// its copies fly (shown, the template itself would fly as one coin more).
void Coins_AnimationReward::OnCheckLoadDoubleCoin() {
  if (CoinsGenerator::instance) CoinsGenerator::instance->coin = coinObject;
}

}  // namespace bb
