/*
 * Spawns a burst of coin images and pays stored coins into the wallet while a counter rolls.
 * Enabling starts the burst; each MoveCoins then calls into one of two counting loops, which tick
 * until a payout three seconds later stops them. The rolling count is only for show: payouts work
 * from the stored keys, and the label then switches to the stored wallet.
 */
#include "game/wallet/CoinsGenerator.h"

#include <string>

#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "game/tracks/Switch_GamePlay.h"
#include "game/wallet/MoveCoins.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

namespace {

// The wallet after adding `amount`, stored.
int PayIntoWallet(SettingsStore& prefs, int amount) {
  int coins = AddToWallet(prefs.GetInt(keys::Coins, 0), amount);
  prefs.SetInt(keys::Coins, coins);
  return coins;
}

void SetScratch(int value) {
  if (Switch_GamePlay::instance) Switch_GamePlay::instance->tempCoinAdd = value;
}

}  // namespace

void CoinsGenerator::OnEnable() {
  instance = this;
  // A payout ends its loop by lowering its flag, so both go up again here; left down, the counter
  // would not keep rolling.
  isCoinCount = true;
  isCoinCount1 = true;
  coinCount = Prefs().GetInt(keys::Coins, 0);
  iswatchVideoCoin = true;
  InstentiateCoins();
}

void CoinsGenerator::InstentiateCoins() { StartRoutine(Generate()); }

Routine CoinsGenerator::Generate() {
  coinCount = Prefs().GetInt(keys::Coins, 0);
  for (int i = 0; i < totalNumOfCoins; ++i) {
    co_await WaitSeconds(waitInGenerate);
    // The template is read afresh each round, so one swapped mid-burst changes the copies still to
    // come.
    if (!coin) continue;
    GameObject* copy = engine().Instantiate(*coin, {}, 0, parent ? parent.get() : gameObject());
    if (!copy) continue;
    copy->SetActive(true);
    Vec2 at{random().Range(startingPosition.x - randomDifference, startingPosition.x + randomDifference),
            random().Range(startingPosition.y - randomDifference, startingPosition.y + randomDifference)};
    copy->localPosition = {at.x, at.y, 0};
    // With randomDifference 5 and kCanvasUnit 100, a copy lands up to 500 layout pixels from the
    // start on each axis.
    if (auto* rect = copy->GetComponent<RectTransform>()) rect->anchoredPosition = at * kCanvasUnit;
  }
}

void CoinsGenerator::ShowCount() {
  if (CoinText) CoinText->text = CoinLabel(coinCount);
}

void CoinsGenerator::ShowWallet() {
  if (CoinText) CoinText->text = CoinLabel(Prefs().GetInt(keys::Coins, 0));
}

void CoinsGenerator::OnCheckLoadCoinCount() {
  coinCount = SaturatingAdd(coinCount, 1);
  ShowCount();
  if (isCoinCount) Invoke([this] { OnCheckLoadCoinCount(); }, 0.2, "OnCheckLoadCoinCount");
  Invoke([this] { AddCoin(); }, 3, "AddCoin");
}

int PayRunCoins(SettingsStore& prefs, bool keepForDouble) {
  int run = prefs.GetInt(keys::Coinstemp, 0);
  if (keepForDouble) prefs.SetInt(keys::DoubleCoin, run);
  PayIntoWallet(prefs, run);
  prefs.SetInt(keys::Coinstemp, 0);
  return run;
}

void CoinsGenerator::AddCoin() {
  SetScratch(PayRunCoins(Prefs(), iswatchVideoCoin));
  // Every tick asks for a payout, but the first empties Coinstemp. With this flag down, the later
  // ones cannot overwrite DoubleCoin with 0.
  iswatchVideoCoin = false;
  ShowWallet();
  isCoinCount = false;
}

void CoinsGenerator::OnCheckDoubleCoin() {
  coinCount = SaturatingAdd(coinCount, 1);
  ShowCount();
  if (isCoinCount1) Invoke([this] { OnCheckDoubleCoin(); }, 0.15, "OnCheckDoubleCoin");
  StartRoutine(DoubleCoin());
}

// A double reward granted but not yet paid when the screen is left is paid
// now: the child has watched the advert for it.
void CoinsGenerator::OnDestroy() {
  // DoubleCoin() lowers isCoinCount1 just before it pays, so the reward is paid either there or
  // here, not twice.
  if (!doubleCoin || !isCoinCount1) return;
  int stored = Prefs().GetInt(keys::DoubleCoin, 0);
  if (stored <= 0) return;
  PayIntoWallet(Prefs(), stored);
  Prefs().SetInt(keys::DoubleCoin, 0);
}

Routine CoinsGenerator::DoubleCoin() {
  co_await WaitSeconds(3);
  isCoinCount1 = false;
  int stored = Prefs().GetInt(keys::DoubleCoin, 0);
  SetScratch(stored);
  PayIntoWallet(Prefs(), stored);
  ShowWallet();
  iswatchVideoCoin = true;
  Prefs().SetInt(keys::DoubleCoin, 0);
  SetScratch(0);
}

}  // namespace bb
