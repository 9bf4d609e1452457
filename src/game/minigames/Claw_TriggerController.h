// The claw's grabber: a germ it touches during a drop is caught, lifted,
// carried to the chute at the left end and let go.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class Claw_TriggerController : public Component {
 public:
  Ref<GameObject> Lefthandle, righthandle;  // the two fingers
  Ref<GameObject> germshandler;             // where caught germs end up
  // Where the caught germs lie in the chute, in order (places in
  // germshandler), and their size there: let go, a germ drops into the next
  // free place, so the catches lie side by side instead of piling up.
  std::vector<Vec3> prizePlaces;
  float prizeScale = 1;

  void Awake() override;
  void OnTriggerEnter(Collider2D& other) override;
  Routine Catch(Ref<GameObject> germ);
  // Gives the grabber its collider back after a catch.
  void Rearm();

 private:
  Vec2 size_{1, 1};
  Vec2 offset_;
};

}  // namespace bb
