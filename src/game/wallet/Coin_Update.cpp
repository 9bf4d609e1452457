/*
 * Rewrites the coin label from the stored wallet total when the component is enabled or started,
 * and shows or hides the advert pop-up; the stored total is only read.
 */
#include "game/wallet/Coin_Update.h"

#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

void Coin_Update::OnEnable() { OnCheckCoiUpdate(); }

void Coin_Update::Start() {
  instance = this;
  OnCheckCoiUpdate();
}

void Coin_Update::OnCheckCoiUpdate() {
  if (Coin_Text) Coin_Text->text = CoinLabel(Prefs().GetInt(keys::Coins, 0));
}

void Coin_Update::PlayVideoBtn() { SetShown(GetCoinToPlayVideo, true); }

void Coin_Update::OnClickPopUpDisable() { SetShown(GetCoinToPlayVideo, false); }

}  // namespace bb
