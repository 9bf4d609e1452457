// A coin on the track: whatever touches it collects it into the run's coins
// ("Coinstemp"), which the results panel later pays into the wallet.
#pragma once

#include "platform/Component.h"

namespace bb {

class CoinAdd_Controller : public Component {
 public:
  int score = 20;
  Ref<GameObject> extraCoin;
  int tempInt = 0;
  bool OnStart = false;  // only vanishes, counts nothing

  void OnTriggerEnter(Collider2D& other) override;
};

// The worth of a track coin as the scene is authored: endless runs pay less.
int TrackCoinScore(bool endless);

}  // namespace bb
