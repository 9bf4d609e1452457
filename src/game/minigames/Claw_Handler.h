// A steering button of the claw machine (left or right): held down, the
// carriage travels to that end; let go, it stops where it is.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Tween.h"

namespace bb {

class Claw_Handler : public Component {
 public:
  Ref<GameObject> Claw;
  std::string Press, Normal;  // the button's pictures
  bool isPlay = false;        // true on the right button
  float clawTime = 0;

  void Update() override;
  void Pressed();
  void Released();

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { Pressed(); }
  void OnPointerUp(const PointerEvent&) override { Released(); }

 private:
  TweenHandle move_;
};

}  // namespace bb
