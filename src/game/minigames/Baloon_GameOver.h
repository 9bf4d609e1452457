// The game-over line at the top: the first balloon to reach it ends the game
// and opens the result panel.
#pragma once

#include "platform/Component.h"

namespace bb {

class Baloon_GameOver : public Component {
 public:
  Ref<GameObject> GameOver, GameOverbg;

  void OnTriggerEnter(Collider2D& other) override;
  void OncheckLevel();
};

}  // namespace bb
