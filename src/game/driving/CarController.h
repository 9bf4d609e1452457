// Makes a car drive: turns the pedals (or the keyboard, or a computer
// driver) into the drive wheel's motor speed, cuts the motor above the top
// speed, tests for ground, jumps, sets the engine pitch, shows wheel dust and
// exhaust smoke, and notices the level's target distance.
#pragma once

#include "platform/Component.h"
#include "platform/WheelJoint2D.h"

namespace bb {

class AudioSource;
class GameManager;
class ParticleSystem;
class Rigidbody2D;

class CarController : public Component {
 public:
  bool isAI = false;
  Ref<GameObject> centerOfMass;
  JointMotor2D motorBack;
  Ref<WheelJoint2D> motorWheel;
  float speed = 0;
  bool isGrounded = false;
  float groundDistance = 2.1f;
  float motorPower = 1400;
  float decelerationSpeed = 0.3f;
  float maxSpeed = 14;
  float RotateForce = 140;
  Ref<AudioSource> EngineSoundS;
  bool isMobile = true;
  Ref<ParticleSystem> wheelParticle;
  float powerTemp = 0;
  bool em = false;       // wheel dust emission
  bool emSmoke = false;  // exhaust smoke emission
  Ref<GameObject> particlePosition;
  bool useSmoke = false;
  Ref<ParticleSystem> smoke;
  float smokeTargetSpeed = 17;
  float cameraDistance = 15;
  Ref<GameManager> gameManager;
  bool IsJump = true;
  float Multiplyer = 3;
  float minP = 1;
  float maxP = 2.4f;
  float HoriTemp = 0;
  // The keyboard axis "Horizontal" as the car's input gate passes it on
  // (CarInput: 0 before GO and while paused); a car without one never reads
  // the keys.
  float keyboardAxis = 0;

  void waitPower();
  void Acceleration();
  void Brake();
  void GasBrakeRelease();
  // Once the level is finished (6 units past the line, where the camera stops
  // following): the car brakes to a stop, whatever the pedals say, so that it
  // stays in view until the results.
  void BrakeToStop();
  void CheckJump();
  void JumpLoad();
  void EngineSoundMobile();
  void EngineSoundEditor();
  void EngineSoundMin();

  // The working motor speed (degrees per second), as written to the joint.
  float motorSpeed() const { return motorBack.motorSpeed; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  Routine RaycCast();
  void SetDust(bool on);
  void SetSmoke(bool on);
  void NewLateUpdate(bool backward);
  Rigidbody2D* body_ = nullptr;
  bool stopping_ = false;
};

}  // namespace bb
