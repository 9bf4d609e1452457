// Endless track: when the player's collector reaches it, the next segment is
// moved to the end of this one and shown with its pickups and props put back.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class Joint_Terrian : public Component {
 public:
  Ref<GameObject> terrian;
  Ref<GameObject> StartCollider;
  Ref<GameObject> myEndPoint;
  std::vector<Ref<GameObject>> ObjectHolder;

  void OnTriggerEnter(Collider2D& other) override;
};

// True for the player's coin collector, the only collider the endless-track
// triggers and the wake-up hazards answer to.
bool IsPlayerCollector(const Collider2D& other);

}  // namespace bb
