// The claw machine's joystick handle: dragged sideways it tilts and pushes
// the hand along; let go it springs back. On a first play it walks the
// child through a short picture hint.
#pragma once

#include "platform/Component.h"

namespace bb {

class Drag_Asf : public Component {
 public:
  Vec3 Initial_posoition;
  Vec2 offset;
  float moveAway = 0;
  bool check = false;
  float speed = 10;
  Ref<GameObject> indicator, handMove, rotate, left, right;
  float posCheck = 0;
  bool Phase1 = false;
  bool _PlayHndlSnd = true;

  void Update() override;
  void PlayClawMachineSound();
  void StopClawMachineSound();
  void PlayHandleSound();
};

}  // namespace bb
