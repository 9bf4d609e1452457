// A coin image of a payout burst: waits, flies to the wallet label and
// reports its arrival to the burst that made it.
#pragma once

#include "platform/Component.h"

namespace bb {

class AudioSource;

// Layout pixels per canvas world unit: flight speeds and scatter widths are
// given in world units.
inline constexpr float kCanvasUnit = 100;

class MoveCoins : public Component {
 public:
  float speed = 10;
  Ref<GameObject> target;
  Ref<AudioSource> audioPlay;
  bool startMove = false;

  void Start() override;
  void Update() override;

 private:
  Routine WaitingToMove();
};

}  // namespace bb
