// A wheel on a sprung axle: joins this object's Rigidbody2D to a connected
// one (the wheel), which spins freely and slides along the axis against a
// spring. Made at the first step at which both bodies exist; removed with
// either body and made again when both are back.
#pragma once

#include "platform/Component.h"

class b2Joint;

namespace bb {

class Physics;
class Rigidbody2D;

struct JointMotor2D {
  float motorSpeed = 0;      // degrees per second; negative drives a car towards +x
  float maxMotorTorque = 0;
};

class WheelJoint2D : public Component {
 public:
  ~WheelJoint2D() override;

  // Read when the joint is made; call Refresh() after changing them later.
  Ref<Rigidbody2D> connectedBody;
  Vec2 anchor;           // on this object, local
  Vec2 connectedAnchor;  // on the connected object, local
  Vec2 axis{0, 1};       // local to this object: the direction the wheel slides along
  float frequency = 5;   // suspension, Hz (0: no spring)
  float dampingRatio = 0.7f;
  bool useLimits = false;
  float lowerTranslation = -0.4f;
  float upperTranslation = 0.3f;

  // Applied at once to a joint already made.
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);

  bool inWorld() const { return joint_ != nullptr; }
  float jointSpeed() const;        // the wheel's spin relative to this body, degrees per second
  float jointTranslation() const;  // along the axis
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  void PreStep();  // makes the joint once both bodies exist
  void RemoveJoint();

  Physics* physics_ = nullptr;
  b2Joint* joint_ = nullptr;
  JointMotor2D motor_;
  bool useMotor_ = false;
};

}  // namespace bb
