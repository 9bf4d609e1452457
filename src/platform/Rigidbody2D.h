// A physics body for its object. The body is made when the component is
// enabled (at the object's world position and z rotation) and taken out of the
// world when it is disabled or destroyed. Colliders on the object and on its
// children (at any depth, down to the next Rigidbody2D) are its fixtures.
//
// Moving a dynamic body's object by code between steps teleports the body at
// the next step (velocity kept); MovePosition/MoveRotation do it at once.
// Values set before the body exists are applied when it is made.
#pragma once

#include "platform/Component.h"

class b2Body;

namespace bb {

class Physics;

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  BodyType2D bodyType() const { return type_; }
  void SetBodyType(BodyType2D type);
  // Total mass; setting it scales the colliders' densities to match. 0 (the
  // default) keeps the mass the densities give.
  float mass() const;
  void SetMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // Centre of mass in the body's frame (the object's, without scale).
  Vec2 centerOfMass() const;
  void SetCenterOfMass(Vec2 local);
  bool fixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool fixed);
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  Vec2 position() const;  // the body's origin in the world
  float rotation() const; // degrees
  void MovePosition(Vec2 world);    // teleports body and object now
  void MoveRotation(float degrees);

  // Forces need the body (no effect before it exists). Force is applied over
  // the coming step; Impulse changes the velocity at once. Torque is in
  // Box2D's units (mass * length^2 / s^2 for Force).
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsAwake() const;
  void WakeUp();
  bool inWorld() const { return body_ != nullptr; }

  // Where to draw the body `fraction` (0..1) of a step past its last step:
  // that far from the pose the step began at towards the one it ended at.
  // False when there is nothing to blend: a static body, one not stepped
  // yet, or one code has moved since (it is drawn where it was put, so a
  // teleport never streaks).
  bool DrawnPose(float fraction, Vec2& position, float& rotation) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  friend class Collider2D;
  friend class WheelJoint2D;

  void RemoveBody();
  void PreStep(float dt);  // follows the object if code moved it
  void PostStep();         // writes the pose back to the object
  void ApplyMass();
  void RecordPose();

  Physics* physics_ = nullptr;
  b2Body* body_ = nullptr;
  BodyType2D type_ = BodyType2D::Dynamic;
  float mass_ = 0;
  float gravityScale_ = 1;
  bool hasCenter_ = false;
  Vec2 center_;
  bool fixedRotation_ = false;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  Vec2 velocity_;        // kept while there is no body
  float angularVelocity_ = 0;
  bool massDirty_ = false;
  bool following_ = false;  // kinematic body driven towards its object
  Vec2 syncedPosition_;     // the object's pose as last seen by the world
  float syncedRotation_ = 0;
  // The last step, for drawing between steps: the body's pose when it began
  // and ended, and the object's pose it left.
  bool stepped_ = false;
  Vec2 stepFrom_, stepTo_;
  float stepFromRotation_ = 0, stepToRotation_ = 0;
  Vec2 steppedPosition_;
  float steppedRotation_ = 0;
};

}  // namespace bb
