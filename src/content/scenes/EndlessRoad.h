// The endless road of a map: three pieces of road that take turns. Each
// piece carries a start trigger (hides the piece behind, shows the bank at
// the piece's start behind the car, re-arms its joint), a joint trigger in
// its middle (moves the next piece to its end, hides that piece's bank and
// puts its pickups back) and an end trigger (makes sure the next piece shows).
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

struct EndlessRoad {
  std::vector<GameObject*> segments;
  std::vector<GameObject*> walls;  // the bank at each piece's start
};
// Builds the road under a new object; the first piece starts at x = -40.
EndlessRoad BuildEndlessRoad(Engine& e, int map);

// Keeps each layer of a background near the camera, moving it by whole
// tiles of its picture so that the move cannot be seen.
class EndlessBackdrop : public Component {
 public:
  void LateUpdate() override;
};

}  // namespace bb
