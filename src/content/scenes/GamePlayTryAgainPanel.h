// After a crash or an empty tank has frozen the game, a friendly panel: how far the car came,
// the run's coins paid into the wallet, a big retry button and a home button.
#pragma once

#include "platform/Component.h"

namespace bb {

class GameManager;
class Text;

class TryAgainOnCrash : public Component {
 public:
  Ref<GameObject> panel;
  Ref<Text> distance;
  Ref<Text> coins;
  Ref<GameObject> pauseMenu;  // hidden when the panel opens
  Ref<GameObject> emptyTank;  // shown when the tank ran dry
  void Update() override;

 private:
  void Open(GameManager& manager);
  bool open_ = false;
};

// Where the home button goes: the main page when the game has one, else the first screen.
void LoadHome(Engine& engine);

}  // namespace bb
