// 2D physics on Box2D: the world, stepped at the fixed step; contacts are
// gathered during the step and delivered to components after it.
//
// Each step first brings the world up to date with the scene: colliders
// enabled or changed since the last step get their fixtures, objects moved by
// code since the last step move their bodies (dynamic bodies teleport,
// kinematic ones are driven there so they push what they touch), wheel joints
// whose two bodies exist are made. After the step, dynamic and kinematic
// bodies write their position and z rotation back to their objects. Queries
// bring the world up to date too, so they see objects created this frame.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"

class b2World;

namespace bb {

class Engine;
class Collider2D;
class Rigidbody2D;
class WheelJoint2D;

constexpr int kAllLayers = -1;  // layer mask with every layer

struct RaycastHit2D {
  Collider2D* collider = nullptr;    // nullptr: nothing hit
  Rigidbody2D* rigidbody = nullptr;  // the body the collider rides on, if any
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // distance / the ray's length
  explicit operator bool() const { return collider != nullptr; }
};

class Physics {
 public:
  explicit Physics(Engine& engine);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  void Step(float dt);
  void DeliverContacts();
  std::int64_t stepCount() const { return stepCount_; }
  // Bodies in the world, in enable order.
  const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }

  void SetGravity(Vec2 gravity);
  Vec2 gravity() const;
  // Colliders on these two layers (0..31) pass through each other.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool IsLayerCollisionIgnored(int layerA, int layerB) const;

  // Closest hit along the ray. Triggers are skipped unless hitTriggers; the
  // colliders of ignoreBody are skipped, and so is every collider sharing a
  // negative group index with one of them (a car's wheels).
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask = kAllLayers,
                       const Rigidbody2D* ignoreBody = nullptr, bool hitTriggers = false);
  // A collider whose area holds the point (edges and chains have none).
  Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers, bool includeTriggers = true);

  int velocityIterations = 8;
  int positionIterations = 3;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class WheelJoint2D;
  struct World;

  enum class ContactKind { TriggerEnter, TriggerExit, CollisionEnter };
  struct ContactEvent {
    ContactKind kind;
    Ref<Collider2D> a, b;
    Ref<Rigidbody2D> bodyA, bodyB;  // what each collider rode on when it touched
    float relativeSpeed = 0;
    Vec2 point;
  };

  b2World& world();
  void Sync(float dt);  // the scene's changes into the world (see the top of this file)
  void WriteBack();

  Engine& engine_;
  std::unique_ptr<World> world_;
  std::vector<Rigidbody2D*> bodies_;   // enabled, with a body, in enable order
  std::vector<Collider2D*> colliders_; // enabled, in enable order
  std::vector<WheelJoint2D*> joints_;  // enabled, in enable order
  std::vector<Rigidbody2D*> writeOrder_;  // scratch: parents before children
  std::vector<ContactEvent> pending_;
  std::map<std::pair<const Collider2D*, const Collider2D*>, int> touching_;  // contacts per collider pair
  std::uint32_t ignoredLayers_[32] = {};
  std::int64_t stepCount_ = 0;
};

}  // namespace bb
