// The mini-game hub: one picture button per slot, each opening a small game;
// slot 6 is the endless drive, which goes on to the map screen.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class Mini_Game_Controller : public Component {
 public:
  std::vector<std::string> MiniGameSceneString;  // slot n is index n - 1

  void Start() override;
  // Bound to the hub buttons with their slot number, from 1.
  void OnClickMiniGamePlay(int a);
};

}  // namespace bb
