// The endless drive's fuel: a gauge that the road's distance drains gently
// and each fuel can fills up again. When it runs dry the motor stops, the car
// rolls to a stop and the gameplay manager's fuel-finish routine ends the run
// (the try-again panel follows). It sits on the gameplay manager's object.
#pragma once

#include "platform/Component.h"

namespace bb {

class GameManager;
class Image;

class FuelGauge_Controller : public Component {
 public:
  Ref<Image> fill;           // the gauge's bar, filled by the fuel left
  Ref<GameObject> lowSign;   // pulses while the tank is nearly empty
  float fuel = 1;            // 0..1, a full tank is 1
  float drainPerUnit = 1.0f / 900;  // a full tank lasts this many world units
  float lowBelow = 0.25f;
  // How long the empty car may roll (down a hill, say) before the run ends anyway.
  float rollSeconds = 6;
  float rollDeceleration = 1.2f;  // the car's motor easing once the tank is dry

  // A fuel can: `amount` 100 fills the tank.
  void Refill(int amount);
  bool empty() const { return empty_; }

  void Update() override;

 private:
  void RunDry();
  float counted_ = -1;  // the manager's distance the drain has taken in
  bool empty_ = false;
  bool finishing_ = false;
  float dryFor_ = 0;
};

}  // namespace bb
