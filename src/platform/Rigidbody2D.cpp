/*
 * Ties a game object to a Box2D body, carrying the pose both ways. PreStep, before the world
 * steps, pushes a pose changed by code into the body; PostStep, after it, writes the simulated
 * pose back. Both rely on the synced pose, the object's pose as the two sides last agreed on it,
 * to tell a move by code from one by the simulation. The body exists between OnEnable and
 * RemoveBody; setters keep their value in a field and also pass it to a live body. Mass depends on
 * the fixtures, so ApplyMass works it out again whenever they or the settings change.
 */
#include "platform/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Physics.h"

namespace bb {

namespace {

b2BodyType ToB2(BodyType2D t) {
  switch (t) {
    case BodyType2D::Kinematic: return b2_kinematicBody;
    case BodyType2D::Static: return b2_staticBody;
    case BodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Beyond this a kinematic body jumps instead of sweeping (Box2D caps a step's travel).
constexpr float kMaxFollowPerStep = 1.0f;

}  // namespace

Rigidbody2D::~Rigidbody2D() { RemoveBody(); }

void Rigidbody2D::OnEnable() {
  if (body_) return;
  physics_ = &engine().physics();
  GameObject& o = *gameObject();
  Vec2 p = o.position().xy();
  b2BodyDef def;
  def.type = ToB2(type_);
  def.position.Set(p.x, p.y);
  def.angle = o.rotationZ() * kDeg2Rad;
  def.linearVelocity.Set(velocity_.x, velocity_.y);
  def.angularVelocity = angularVelocity_ * kDeg2Rad;
  def.gravityScale = gravityScale_;
  def.fixedRotation = fixedRotation_;
  def.linearDamping = linearDrag_;
  def.angularDamping = angularDrag_;
  // Lets code that holds only the b2Body find its way back to this component.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics_->world().CreateBody(&def);
  physics_->bodies_.push_back(this);
  RecordPose();
  stepped_ = false;
  following_ = false;
  // The fixtures may not be attached yet, so the mass waits for the next PreStep.
  massDirty_ = true;
  // Colliders already in the world that belong on this body move onto it.
  for (Collider2D* c : physics_->colliders_) {
    // The nearest-body test leaves out colliders below a nested Rigidbody2D, which belong to that
    // one.
    GameObject* co = c->gameObject();
    if ((co == &o || co->IsChildOf(&o)) && c->NearestRigidbody() == this) c->dirty_ = true;
  }
}

void Rigidbody2D::OnDisable() { RemoveBody(); }

void Rigidbody2D::RemoveBody() {
  // Disabling and then destroying both come here; the second call finds no body and does nothing.
  // A velocity set before the first enable also survives this way.
  if (!body_ || !physics_) return;
  velocity_ = {};  // shown again, it starts at rest
  angularVelocity_ = 0;
  // DestroyBody frees the fixtures too, so the colliders hosted here must let go of theirs first.
  for (Collider2D* c : physics_->colliders_)
    if (c->host_ == this) c->LoseBody();
  physics_->world().DestroyBody(body_);  // its joints say goodbye through the listener
  body_ = nullptr;
  std::erase(physics_->bodies_, this);
}

// Reads the pose back from the object instead of taking the body's, so the exact comparison in
// PreStep does not mistake a rounding difference for a move.
void Rigidbody2D::RecordPose() {
  syncedPosition_ = gameObject()->position().xy();
  syncedRotation_ = gameObject()->rotationZ();
}

void Rigidbody2D::PreStep(float dt) {
  if (massDirty_) ApplyMass();
  GameObject& o = *gameObject();
  Vec2 p = o.position().xy();
  float rot = o.rotationZ();
  bool moved = p != syncedPosition_ || rot != syncedRotation_;
  if (type_ == BodyType2D::Kinematic) {
    // Returning before the synced pose is updated keeps the move pending, so the next real step
    // still sees it.
    if (dt <= 0) return;  // queries leave kinematic following to the step
    if (moved) {
      b2Vec2 at = body_->GetPosition();
      b2Vec2 delta(p.x - at.x, p.y - at.y);
      if (delta.Length() > kMaxFollowPerStep) {
        body_->SetTransform(b2Vec2(p.x, p.y), rot * kDeg2Rad);
        body_->SetLinearVelocity(b2Vec2(0, 0));
        body_->SetAngularVelocity(0);
      } else {
        // The speed that covers the gap in exactly this step: 0.5 units with dt 0.02 gives 25
        // units per second. Unlike a teleport, this lets the body push what it meets on the way.
        body_->SetLinearVelocity((1.0f / dt) * delta);
        body_->SetAngularVelocity((rot * kDeg2Rad - body_->GetAngle()) / dt);
      }
      body_->SetAwake(true);
      following_ = true;
    } else if (following_) {
      // The object has stopped, so the body must too, or it would coast on at the last following
      // speed.
      body_->SetLinearVelocity(b2Vec2(0, 0));
      body_->SetAngularVelocity(0);
      following_ = false;
    }
  } else if (moved) {
    body_->SetTransform(b2Vec2(p.x, p.y), rot * kDeg2Rad);
    // A sleeping body is not simulated, so one moved into mid-air would hang there.
    if (type_ == BodyType2D::Dynamic) body_->SetAwake(true);
  }
  syncedPosition_ = p;
  syncedRotation_ = rot;
  if (dt > 0) {  // a step begins here (a moved body: from where it was put)
    stepFrom_ = {body_->GetPosition().x, body_->GetPosition().y};
    stepFromRotation_ = body_->GetAngle() * kRad2Deg;
  }
}

void Rigidbody2D::PostStep() {
  if (type_ != BodyType2D::Static && body_->IsAwake()) {
    GameObject& o = *gameObject();
    b2Vec2 p = body_->GetPosition();
    // Physics knows only x and y; the object keeps its own z.
    o.SetPosition({p.x, p.y, o.position().z});
    o.SetRotationZ(body_->GetAngle() * kRad2Deg);
    RecordPose();
  }
  stepped_ = true;
  stepTo_ = {body_->GetPosition().x, body_->GetPosition().y};
  stepToRotation_ = body_->GetAngle() * kRad2Deg;
  steppedPosition_ = syncedPosition_;
  steppedRotation_ = syncedRotation_;
}

bool Rigidbody2D::DrawnPose(float fraction, Vec2& position, float& rotation) const {
  if (!body_ || type_ == BodyType2D::Static || !stepped_) return false;
  const GameObject& o = *gameObject();
  // The object no longer stands where the last step left it, so code has moved it since.
  if (o.position().xy() != steppedPosition_ || o.rotationZ() != steppedRotation_) return false;
  const float t = Clamp01(fraction);
  // From x 2 to x 4 with fraction 0.25 this gives 2.5.
  position = stepFrom_ + (stepTo_ - stepFrom_) * t;
  rotation = LerpUnclamped(stepFromRotation_, stepToRotation_, t);
  return true;
}

// Densities as authored, scaled so the total is the set mass; then the centre.
void Rigidbody2D::ApplyMass() {
  massDirty_ = false;
  if (!body_ || type_ != BodyType2D::Dynamic) return;
  float total = 0;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    // Starts again from the authored density, so repeated calls do not scale an already scaled
    // value.
    if (auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer)) f->SetDensity(std::max(0.0f, c->density));
    b2MassData fm;
    f->GetMassData(&fm);
    total += fm.mass;
  }
  if (mass_ > 0 && total > 0) {
    // With a set mass of 6 and fixtures of 1 and 2, k is 2 and they become 2 and 4.
    float k = mass_ / total;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(f->GetDensity() * k);
  }
  // Box2D does not update the body's mass when a density changes; this call does, and it also
  // drops any centre set earlier.
  body_->ResetMassData();
  bool pointMass = mass_ > 0 && total <= 0;
  if (!pointMass && !hasCenter_) return;
  b2MassData md;
  body_->GetMassData(&md);
  // Box2D reports inertia about the body's origin. With mass 2, centre (1, 0) and inertia 10, this
  // leaves 8; moving the centre to (2, 0) adds a shift of 8, giving 16.
  float centroidal = md.I - md.mass * b2Dot(md.center, md.center);  // about the centre
  if (pointMass) {
    md.mass = mass_;  // no area to spread it over
    centroidal = 0;
  }
  if (hasCenter_) md.center = b2Vec2(center_.x, center_.y);
  float shift = md.mass * b2Dot(md.center, md.center);
  // Box2D takes the inertia about the origin; none at all means no turning.
  md.I = centroidal > 1e-4f * (1 + shift) ? centroidal + shift : 0;
  body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(ToB2(type));
  following_ = false;
  massDirty_ = true;
  // Changing the type makes Box2D recompute mass from the fixtures, losing a custom centre or
  // point mass, so both are applied again.
  ApplyMass();
}

float Rigidbody2D::mass() const {
  // Box2D gives non-dynamic bodies no mass, so those report the set value instead.
  if (body_ && type_ == BodyType2D::Dynamic) return body_->GetMass();
  return mass_;
}

void Rigidbody2D::SetMass(float m) {
  // Written as a negated comparison so that NaN is refused along with negative values.
  if (!(m >= 0) || !std::isfinite(m)) {
    std::fprintf(stderr, "[physics] mass %g on \"%s\" ignored\n", static_cast<double>(m), name().c_str());
    return;
  }
  mass_ = m;
  ApplyMass();
}

void Rigidbody2D::SetGravityScale(float s) {
  gravityScale_ = s;
  if (body_) body_->SetGravityScale(s);
}

Vec2 Rigidbody2D::centerOfMass() const {
  if (body_) return {body_->GetLocalCenter().x, body_->GetLocalCenter().y};
  return center_;
}

void Rigidbody2D::SetCenterOfMass(Vec2 local) {
  if (!Finite(local)) return;
  // A flag is needed because (0, 0) is itself a valid centre.
  hasCenter_ = true;
  center_ = local;
  ApplyMass();
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (!body_) return;
  body_->SetFixedRotation(fixed);
  // Box2D resets the mass data when this flag changes, so the set centre has to be put back.
  ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float d) {
  // Negative drag would speed the body up, so it is held at 0.
  linearDrag_ = std::max(0.0f, d);
  if (body_) body_->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::SetAngularDrag(float d) {
  angularDrag_ = std::max(0.0f, d);
  if (body_) body_->SetAngularDamping(angularDrag_);
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (!Finite(v)) return;
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float w) {
  if (!std::isfinite(w)) return;
  angularVelocity_ = w;
  if (body_) body_->SetAngularVelocity(w * kDeg2Rad);
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return gameObject()->position().xy();
  return {body_->GetPosition().x, body_->GetPosition().y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : gameObject()->rotationZ(); }

void Rigidbody2D::MovePosition(Vec2 p) {
  if (!Finite(p)) return;
  GameObject& o = *gameObject();
  o.SetPosition({p.x, p.y, o.position().z});
  if (!body_) return;
  body_->SetTransform(b2Vec2(p.x, p.y), body_->GetAngle());
  body_->SetAwake(true);
  // Marks the move as already synced, so PreStep does not treat it as a new one; a kinematic body
  // therefore jumps here instead of sweeping.
  RecordPose();
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  gameObject()->SetRotationZ(degrees);
  if (!body_) return;
  body_->SetTransform(body_->GetPosition(), degrees * kDeg2Rad);
  body_->SetAwake(true);
  RecordPose();
}

void Rigidbody2D::AddForce(Vec2 f, ForceMode2D mode) {
  if (!body_ || !Finite(f)) return;
  // The final true in these calls wakes a sleeping body, which would otherwise ignore the push.
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(b2Vec2(f.x, f.y), true);
  else
    body_->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
}

void Rigidbody2D::AddTorque(float t, ForceMode2D mode) {
  if (!body_ || !std::isfinite(t)) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(t, true);
  else
    body_->ApplyTorque(t, true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

}  // namespace bb
