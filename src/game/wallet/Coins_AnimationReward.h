// Switches the payout burst to the double-coin picture when the doubled run
// coins are granted.
#pragma once

#include "platform/Component.h"

namespace bb {

class Coins_AnimationReward : public Component {
 public:
  static inline Ref<Coins_AnimationReward> instance;

  Ref<GameObject> coinObject;

  void OnCheckLoadDoubleCoin();

  void Start() override;
};

}  // namespace bb
