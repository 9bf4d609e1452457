/*
 * Ties two Box2D bodies together as a sprung wheel; the component's fields are the lasting record
 * and the Box2D joint is a throwaway built from them. Enabling puts the component on the physics
 * object's list, PreStep builds the joint once both bodies exist, and disabling or Refresh
 * destroys it. Motor settings are stored before they go to a live joint, so they outlast a
 * rebuild.
 */
#include "platform/WheelJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Rigidbody2D.h"

namespace bb {

namespace {

// A point local to `object`, in the frame of the body on `bodyObject`.
b2Vec2 InBodyFrame(const GameObject& object, const GameObject& bodyObject, Vec2 local) {
  Vec2 w = object.TransformPoint({local.x, local.y, 0}).xy();
  Vec2 d = w - bodyObject.position().xy();
  // Turning by minus the body's angle undoes its rotation: with the body at 90 degrees, a world
  // offset of (0, 1) becomes (1, 0). The body's scale is not undone.
  float a = -bodyObject.rotationZ() * kDeg2Rad;
  return b2Vec2(std::cos(a) * d.x - std::sin(a) * d.y, std::sin(a) * d.x + std::cos(a) * d.y);
}

b2WheelJoint* Wheel(b2Joint* j) { return static_cast<b2WheelJoint*>(j); }

}  // namespace

WheelJoint2D::~WheelJoint2D() {
  RemoveJoint();
  if (physics_) std::erase(physics_->joints_, this);
}

void WheelJoint2D::OnEnable() {
  physics_ = &engine().physics();
  // Listed once only, however often this runs.
  if (std::find(physics_->joints_.begin(), physics_->joints_.end(), this) == physics_->joints_.end())
    physics_->joints_.push_back(this);
}

void WheelJoint2D::OnDisable() {
  RemoveJoint();
  if (physics_) std::erase(physics_->joints_, this);
}

void WheelJoint2D::RemoveJoint() {
  if (joint_ && physics_) physics_->world().DestroyJoint(joint_);
  joint_ = nullptr;
}

void WheelJoint2D::Refresh() { RemoveJoint(); }  // made again at the next step

void WheelJoint2D::PreStep() {
  if (joint_) return;
  Rigidbody2D* a = GetComponent<Rigidbody2D>();
  Rigidbody2D* b = connectedBody.get();
  if (!a || !b || !a->body_ || !b->body_) return;
  if (a == b) {
    std::fprintf(stderr, "[physics] wheel joint on \"%s\" is connected to its own body; ignored\n", name().c_str());
    // Clearing the reference makes the next PreStep return early, so the message is not printed at
    // every step.
    connectedBody.reset();
    return;
  }
  GameObject& oa = *a->gameObject();
  GameObject& ob = *b->gameObject();
  b2WheelJointDef def;
  def.bodyA = a->body_;
  def.bodyB = b->body_;
  def.localAnchorA = InBodyFrame(*gameObject(), oa, anchor);
  def.localAnchorB = InBodyFrame(ob, ob, connectedAnchor);
  // The axis turns with this object, relative to the body it sits on.
  float turn = (gameObject()->rotationZ() - oa.rotationZ()) * kDeg2Rad;
  // With the body at 30 degrees and this object at 120, turn is 90 and the axis (0, 1) becomes
  // (-1, 0).
  b2Vec2 ax(std::cos(turn) * axis.x - std::sin(turn) * axis.y, std::sin(turn) * axis.x + std::cos(turn) * axis.y);
  if (ax.Normalize() < 1e-6f) {
    std::fprintf(stderr, "[physics] wheel joint on \"%s\" has no axis; using (0, 1)\n", name().c_str());
    ax.Set(0, 1);
  }
  def.localAxisA = ax;
  def.enableLimit = useLimits;
  // Limits given in the wrong order still make a valid range.
  def.lowerTranslation = std::min(lowerTranslation, upperTranslation);
  def.upperTranslation = std::max(lowerTranslation, upperTranslation);
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * kDeg2Rad;
  def.maxMotorTorque = std::max(0.0f, motor_.maxMotorTorque);
  // Stiffness and damping are worked out from the masses the bodies have now, so a later change of
  // mass needs Refresh. At frequency 0 both keep their zero defaults.
  if (frequency > 0) b2LinearStiffness(def.stiffness, def.damping, frequency, std::max(0.0f, dampingRatio), def.bodyA, def.bodyB);
  def.collideConnected = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = physics_->world().CreateJoint(&def);
}

void WheelJoint2D::SetMotor(JointMotor2D m) {
  // One NaN or infinity rejects the whole call and the earlier motor stays.
  if (!std::isfinite(m.motorSpeed) || !std::isfinite(m.maxMotorTorque)) return;
  motor_ = m;
  if (!joint_) return;
  Wheel(joint_)->SetMotorSpeed(m.motorSpeed * kDeg2Rad);
  Wheel(joint_)->SetMaxMotorTorque(std::max(0.0f, m.maxMotorTorque));
  // A sleeping body is not simulated, so both are woken for the motor to act.
  joint_->GetBodyA()->SetAwake(true);
  joint_->GetBodyB()->SetAwake(true);
}

void WheelJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  if (joint_) Wheel(joint_)->EnableMotor(on);
}

float WheelJoint2D::jointSpeed() const { return joint_ ? Wheel(joint_)->GetJointAngularSpeed() * kRad2Deg : 0.0f; }
float WheelJoint2D::jointTranslation() const { return joint_ ? Wheel(joint_)->GetJointTranslation() : 0.0f; }

}  // namespace bb
