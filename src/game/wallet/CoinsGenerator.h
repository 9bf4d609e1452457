// The coin burst of a coin panel: coin images scatter around a point and fly
// to the wallet counter, the counter rolls up as they arrive, and the run's
// coins are paid into the wallet three seconds after the first arrival. A
// second burst started by the double-coins reward pays the last run's coins
// once more.
#pragma once

#include "platform/Component.h"

namespace bb {

class SettingsStore;
class Text;

class CoinsGenerator : public Component {
 public:
  static inline Ref<CoinsGenerator> instance;

  Vec2 startingPosition;
  Ref<GameObject> parent;
  Ref<GameObject> coin;
  float randomDifference = 5;
  float waitInGenerate = 0.125f;
  int totalNumOfCoins = 0;
  Ref<Text> CoinText;
  bool isCoinCount = true;
  bool isCoinCount1 = true;
  bool doubleCoin = false;
  bool iswatchVideoCoin = true;
  int coinCount = 0;

  void OnCheckLoadCoinCount();
  void OnCheckDoubleCoin();
  void InstentiateCoins();

  void OnEnable() override;
  void OnDestroy() override;

 private:
  Routine Generate();
  Routine DoubleCoin();
  void AddCoin();
  void ShowCount();
  void ShowWallet();
};

// Pays the run's coins ("Coinstemp") into the wallet and clears them,
// keeping them in "DoubleCoin" when `keepForDouble`; returns the amount.
int PayRunCoins(SettingsStore& prefs, bool keepForDouble);

}  // namespace bb
