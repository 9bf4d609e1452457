// Coins on screen: the wallet box with its get-coins offer, and a coin won
// floating up.
#pragma once

#include "platform/Engine.h"

namespace bb {

class Coin_Update;
class Text;

// The coin icon and the wallet label (Coin_Update), top right.
Text* WalletBox(Engine& e, GameObject* canvas);

// The get-coins pop-up beside a wallet label: a button next to the label
// opens it, and it offers fifty coins for an advert.
void AddCoinOffer(Engine& e, GameObject* walletBox, Coin_Update* wallet);

// A coin that floats up from where it is and fades (a coin won).
void CoinFloatUp(GameObject& coin);

}  // namespace bb
