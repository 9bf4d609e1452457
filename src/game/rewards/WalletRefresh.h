// Tells the wallet label of the open screen to show the stored coins again
// after a reward changed them.
#pragma once

namespace bb {

class Engine;

void RefreshWallet(Engine& engine);
// Closes the get-coins pop-up beside the wallet label, if one is open.
void CloseCoinOffer(Engine& engine);

}  // namespace bb
