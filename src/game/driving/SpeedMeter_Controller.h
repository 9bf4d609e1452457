// The needle of the speed gauge: -4 degrees per unit of the car's speed.
#pragma once

#include "platform/Component.h"

namespace bb {

class SpeedMeter_Controller : public Component {
 public:
  static constexpr float Max_Speed_Angle = -80;
  static constexpr float Zero_Speed_Angle = 0.5f;

  Ref<GameObject> needleTransform;
  float maxSpeed = 100;
  float speed = 0;
  float CheckSpeedo = 0;

  void SpeedUp();
  void SpeedRelease();
  void SpeedDown();
  // The z component of the needle's rotation as a quaternion (negative when turned clockwise).
  float NeedleQuaternionZ() const;

 private:
  float CarSpeed() const;
  void SetNeedle();
};

}  // namespace bb
