/*
 * Both functions have empty bodies, so calling them changes nothing.
 */
#include "game/rewards/WalletRefresh.h"

#include "platform/Engine.h"

namespace bb {

void RefreshWallet(Engine&) {}
void CloseCoinOffer(Engine&) {}

}  // namespace bb
