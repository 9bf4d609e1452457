// Colliders: the shapes of an object in the physics world. A collider rides
// on the nearest Rigidbody2D on its object or above it, placed by its object's
// transform relative to that body (position, rotation, scale); with no
// Rigidbody2D above it, it gets a static body of its own that follows its
// object. Hiding the object (or disabling the collider) takes it out of the
// world; showing it puts it back.
//
// The fields are read when the collider enters the world, at the next step
// or query after it is enabled, so they may be set right after AddComponent.
// After changing them on a collider already in the world, call Refresh().
#pragma once

#include <vector>

#include "platform/Component.h"

class b2Body;
class b2Fixture;

namespace bb {

class Physics;
class Rigidbody2D;

// A collider's outline in world coordinates.
struct ColliderShape {
  enum class Kind { Polygon, Circle, Edges, Chain, Loop };
  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;  // circle: its centre
  float radius = 0;          // circle only
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0;  // 0 no bounce, 1 full
  float density = 1;
  int groupIndex = 0;    // same negative group: never touch each other; positive: always
  Vec2 offset;           // in the object's local space

  void Refresh();
  bool inWorld() const { return !fixtures_.empty(); }
  // The Rigidbody2D this collider rides on (nullptr: its own static body, or none yet).
  Rigidbody2D* attachedRigidbody() const { return host_; }
  bool OverlapPoint(Vec2 world) const;
  std::vector<ColliderShape> WorldShapes() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Appends this collider's outline in world coordinates.
  virtual void Outline(std::vector<ColliderShape>& out) const = 0;
  Vec2 ToWorld(Vec2 local) const;
  float WorldRadius(float localRadius) const;

 private:
  friend class Physics;
  friend class Rigidbody2D;

  void PreStep();  // builds if dirty, or follows its object on its own body
  void Build();
  void RemoveFixtures();
  void LoseBody();  // its body was removed with its fixtures on it
  Rigidbody2D* NearestRigidbody() const;

  Physics* physics_ = nullptr;
  Rigidbody2D* host_ = nullptr;
  b2Body* ownBody_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  bool dirty_ = false;
  Vec2 syncedPosition_;  // own body: the object's pose as last seen
  float syncedRotation_ = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

 protected:
  void Outline(std::vector<ColliderShape>& out) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  void Outline(std::vector<ColliderShape>& out) const override;
};

// Any simple polygon; concave ones are cut into triangles.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;

 protected:
  void Outline(std::vector<ColliderShape>& out) const override;
};

// An open polyline, solid from both sides.
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;

 protected:
  void Outline(std::vector<ColliderShape>& out) const override;
};

// Ground: a polyline solid from above whichever way it is listed, or a closed
// loop (loop = true) solid from outside. Points closer than 0.005 are dropped.
class ChainCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
  bool loop = false;

 protected:
  void Outline(std::vector<ColliderShape>& out) const override;
};

}  // namespace bb
