// The claw machine: the steering buttons, the drop button and the claw
// carriage. Steering and the drop-button rule wait until every germ is in.
#pragma once

#include "platform/Component.h"

namespace bb {

class MainClaw_Controller : public Component {
 public:
  static inline Ref<MainClaw_Controller> instance;

  Ref<GameObject> leftbtn, Rightbtn, clawbtn;  // the drop button carries a Button
  Ref<GameObject> Claw;                        // the carriage, moved in its parent's space
  bool isTrigger = false;                      // from the drop until a germ is caught
  bool enableWork = false;                     // all germs are in

  static constexpr float kHangY = 1.454f;  // the carriage's height between drops
  static constexpr float kDropY = 0.6f;

  void Start() override;
  void OnClickClawbtn();
  // After a drop that caught nothing: the claw goes back up and can be tried again.
  void OnCheckEmptyDrop();
  // Shows the steering buttons again and gives the grabber back its collider.
  void ReArm();
};

// Turns the drop button's control on or off (a missing button is skipped).
void SetClawButton(const Ref<GameObject>& clawbtn, bool on);

}  // namespace bb
