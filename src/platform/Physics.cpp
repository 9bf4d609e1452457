/*
 * Runs a Box2D world in step with the scene's colliders, bodies and joints. Step pulls scene
 * changes in through Sync, advances the world, then writes poses back to the objects. While Box2D
 * runs, the listener only queues contact events in pending_; DeliverContacts later hands them to
 * components, which may then freely destroy things. Queries call Sync as well before they look
 * into the world. Box2D user data holds the raw pointers that lead from fixtures, bodies and
 * joints back to their components.
 */
#include "platform/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Rigidbody2D.h"
#include "platform/WheelJoint2D.h"

namespace bb {

namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
Rigidbody2D* RigidbodyOf(b2Body* b) { return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer); }

bool InMask(const Collider2D& c, int layerMask) {
  int layer = c.gameObject()->layer;
  // A layer outside 0..31 has no bit in the mask, and shifting by it would be undefined, so such
  // an object matches only the mask that takes every layer.
  if (layer < 0 || layer > 31) return layerMask == kAllLayers;
  return (static_cast<std::uint32_t>(layerMask) >> layer) & 1u;
}

int Depth(const GameObject* o) {
  int d = 0;
  for (; o->parent(); o = o->parent()) ++d;
  return d;
}

}  // namespace

// The Box2D world with our listeners. Callbacks only record: no game code
// runs and nothing is created or destroyed inside them.
struct Physics::World : b2ContactListener, b2ContactFilter, b2DestructionListener {
  explicit World(Physics& p) : owner(p), world(b2Vec2(0, -9.81f)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
  }

  void BeginContact(b2Contact* contact) override { Touch(contact, true); }
  void EndContact(b2Contact* contact) override { Touch(contact, false); }

  // Box2D makes one contact per chain edge: count them per collider pair so
  // each pair enters once and exits once.
  void Touch(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b || a == b) return;
    using Key = std::pair<const Collider2D*, const Collider2D*>;
    // Ordering the pair by address gives both fixture orders the same key, and so one shared
    // count.
    Key key = a < b ? Key(a, b) : Key(b, a);
    int& count = owner.touching_[key];
    if (begin) {
      if (++count != 1) return;
    } else {
      // A collider rolling over two chain edges counts 1, 2, 1, 0: only the first begin and the
      // last end get past these checks. An end with no counted begin goes to -1, which removes the
      // entry and reports nothing.
      bool last = --count == 0;
      if (count <= 0) owner.touching_.erase(key);
      if (!last) return;
    }
    bool trigger = fa->IsSensor() || fb->IsSensor();
    if (!begin && !trigger) return;  // solid pairs report only their start
    ContactEvent e{trigger ? (begin ? ContactKind::TriggerEnter : ContactKind::TriggerExit) : ContactKind::CollisionEnter,
                   a, b, RigidbodyOf(fa->GetBody()), RigidbodyOf(fb->GetBody()), 0, {}};
    if (begin) {
      // Velocities here are still those from before the impact.
      b2Vec2 dv = fa->GetBody()->GetLinearVelocity() - fb->GetBody()->GetLinearVelocity();
      e.relativeSpeed = dv.Length();
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      int n = contact->GetManifold()->pointCount;
      if (n > 0) {
        // Two manifold points are averaged into one, so a box landing flat reports the middle of
        // its contact side.
        b2Vec2 p = n == 2 ? 0.5f * (wm.points[0] + wm.points[1]) : wm.points[0];
        e.point = {p.x, p.y};
      } else {
        // Box2D computes no manifold points for sensors, so a trigger pair reports the midpoint
        // between the two body positions.
        b2Vec2 p = 0.5f * (fa->GetBody()->GetPosition() + fb->GetBody()->GetPosition());
        e.point = {p.x, p.y};
      }
    }
    owner.pending_.push_back(std::move(e));
  }

  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    // Box2D's own category, mask and group rules come first; the layer table can only forbid
    // further pairs, never allow one they reject.
    if (!b2ContactFilter::ShouldCollide(fa, fb)) return false;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return true;
    return !owner.IsLayerCollisionIgnored(a->gameObject()->layer, b->gameObject()->layer);
  }

  void SayGoodbye(b2Joint* joint) override {
    // Box2D calls this when destroying a body takes its joints along. Clearing joint_ keeps the
    // component from using or destroying a joint that is already freed.
    if (auto* j = reinterpret_cast<WheelJoint2D*>(joint->GetUserData().pointer)) j->joint_ = nullptr;
  }
  void SayGoodbye(b2Fixture*) override {}

  Physics& owner;
  b2World world;
};

Physics::Physics(Engine& engine) : engine_(engine), world_(std::make_unique<World>(*this)) {}

Physics::~Physics() {
  // Components outliving the world (not in the engine's order) forget it.
  for (Rigidbody2D* b : bodies_) {
    b->body_ = nullptr;
    b->physics_ = nullptr;
  }
  for (Collider2D* c : colliders_) {
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->host_ = nullptr;
    c->physics_ = nullptr;
  }
  for (WheelJoint2D* j : joints_) {
    j->joint_ = nullptr;
    j->physics_ = nullptr;
  }
  // touching_ and pending_ are declared after world_ and so are destroyed before it; with the
  // listeners detached, no callback can reach them while the world goes down.
  world_->world.SetDestructionListener(nullptr);
  world_->world.SetContactListener(nullptr);
}

b2World& Physics::world() { return world_->world; }

void Physics::SetGravity(Vec2 g) {
  if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
    std::fprintf(stderr, "[physics] gravity must be finite; kept the old value\n");
    return;
  }
  world().SetGravity(b2Vec2(g.x, g.y));
}

Vec2 Physics::gravity() const {
  b2Vec2 g = world_->world.GetGravity();
  return {g.x, g.y};
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    std::fprintf(stderr, "[physics] layers are 0..31; %d/%d ignored\n", a, b);
    return;
  }
  // Both directions are stored, so a lookup may name the layers in either order: ignoring 3 and 8
  // sets bit 8 of row 3 and bit 3 of row 8.
  auto set = [&](int x, int y) {
    if (ignore)
      ignoredLayers_[x] |= 1u << y;
    else
      ignoredLayers_[x] &= ~(1u << y);
  };
  set(a, b);
  set(b, a);
}

bool Physics::IsLayerCollisionIgnored(int a, int b) const {
  // A layer outside the table is never ignored, so its objects collide with all layers as far as
  // this test goes.
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (ignoredLayers_[a] >> b) & 1u;
}

// Step passes its real time step; queries pass 0, because they update the world without any time
// going by.
void Physics::Sync(float dt) {
  // Index loops: building may not add or remove entries, but stay safe.
  for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->PreStep();
  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->PreStep(dt);
  // Joints come last because they connect bodies, which must be in place first.
  for (std::size_t i = 0; i < joints_.size(); ++i) joints_[i]->PreStep();
}

void Physics::WriteBack() {
  // Parents first, so a child body's object reads its parent's new pose.
  writeOrder_.assign(bodies_.begin(), bodies_.end());
  // The stable sort keeps enable order among objects of equal depth, so the write order is the
  // same on every run.
  std::stable_sort(writeOrder_.begin(), writeOrder_.end(), [](Rigidbody2D* x, Rigidbody2D* y) {
    return Depth(x->gameObject()) < Depth(y->gameObject());
  });
  for (Rigidbody2D* b : writeOrder_) b->PostStep();
}

void Physics::Step(float dt) {
  // Written as !(dt > 0) so that NaN is refused along with zero and negative steps. A skipped step
  // changes neither the world nor stepCount_.
  if (!(dt > 0) || !std::isfinite(dt)) {
    std::fprintf(stderr, "[physics] step of %g s skipped\n", static_cast<double>(dt));
    return;
  }
  Sync(dt);
  world().Step(dt, std::max(1, velocityIterations), std::max(1, positionIterations));
  WriteBack();
  ++stepCount_;
}

namespace {

// Every component of the collider's object, and of its body's object if that
// is another one, taken as Refs before any of them runs.
std::vector<Ref<Component>> Receivers(Collider2D& c, Rigidbody2D* body) {
  std::vector<Ref<Component>> out;
  for (auto& comp : c.gameObject()->components()) out.emplace_back(comp.get());
  if (body && body->gameObject() != c.gameObject())
    for (auto& comp : body->gameObject()->components()) out.emplace_back(comp.get());
  return out;
}

}  // namespace

// Kept apart from Step so that handlers run while the world is not locked. Events are handled in
// the order they were recorded, and each is told to both sides, first to a's components about b,
// then to b's about a.
void Physics::DeliverContacts() {
  std::vector<ContactEvent> events;
  events.swap(pending_);  // contacts raised while delivering wait for the next delivery
  for (ContactEvent& e : events) {
    for (int side = 0; side < 2; ++side) {
      const Ref<Collider2D>& selfRef = side == 0 ? e.a : e.b;
      const Ref<Collider2D>& otherRef = side == 0 ? e.b : e.a;
      if (!selfRef || !otherRef) break;  // a collider is gone: nothing to tell
      // The list is a snapshot: a component added by a handler does not hear of this event on this
      // side, and one destroyed by a handler reads as null and is skipped.
      for (Ref<Component>& r : Receivers(*selfRef, (side == 0 ? e.bodyA : e.bodyB).get())) {
        Collider2D* other = otherRef.get();
        if (!r || !other) continue;  // destroyed by an earlier receiver
        switch (e.kind) {
          case ContactKind::TriggerEnter: r->OnTriggerEnter(*other); break;
          case ContactKind::TriggerExit: r->OnTriggerExit(*other); break;
          case ContactKind::CollisionEnter:
            r->OnCollisionEnter(Collision2D{other->gameObject(), other, e.relativeSpeed, e.point});
            break;
        }
      }
    }
  }
}

namespace {

struct RayCallback : b2RayCastCallback {
  int layerMask = kAllLayers;
  bool hitTriggers = false;
  const b2Body* ignore = nullptr;
  std::vector<int> ignoreGroups;
  RaycastHit2D best;

  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
    Collider2D* c = ColliderOf(f);
    // Returning -1 makes Box2D pass over this fixture and go on with the ray at its present
    // length, so a skipped collider never hides one behind it.
    if (!c || (f->IsSensor() && !hitTriggers) || f->GetBody() == ignore || !InMask(*c, layerMask)) return -1;
    int g = f->GetFilterData().groupIndex;
    if (g < 0 && std::find(ignoreGroups.begin(), ignoreGroups.end(), g) != ignoreGroups.end()) return -1;
    best.collider = c;
    best.rigidbody = RigidbodyOf(f->GetBody());
    best.point = {p.x, p.y};
    best.normal = {n.x, n.y};
    best.fraction = fraction;
    return fraction;  // clip the ray: later reports are only closer ones
  }
};

}  // namespace

RaycastHit2D Physics::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask,
                              const Rigidbody2D* ignoreBody, bool hitTriggers) {
  float len = direction.Length();
  // The negated comparison also catches a NaN length, and the lower bound protects the division by
  // len below.
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !(len > 1e-6f) || !std::isfinite(len) ||
      std::isnan(distance)) {
    std::fprintf(stderr, "[physics] raycast with a bad origin or direction skipped\n");
    return {};
  }
  // An infinite distance is allowed and becomes 1e6; left infinite, multiplying it by a zero
  // direction component would put NaN into the end point.
  distance = std::min(distance, 1e6f);
  if (distance <= 0) return {};
  Sync(0);
  Vec2 d = direction * (1.0f / len);
  RayCallback cb;
  cb.layerMask = layerMask;
  cb.hitTriggers = hitTriggers;
  // An ignoreBody without a Box2D body excludes nothing. Only negative groups are gathered, since
  // those are the ones whose members never collide with each other.
  if (ignoreBody && ignoreBody->body_) {
    cb.ignore = ignoreBody->body_;
    for (b2Fixture* f = ignoreBody->body_->GetFixtureList(); f; f = f->GetNext())
      if (int g = f->GetFilterData().groupIndex; g < 0) cb.ignoreGroups.push_back(g);
  }
  Vec2 end = origin + d * distance;
  world().RayCast(&cb, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
  // Direction (3, 4) with distance 10 is normalised to (0.6, 0.8) and ends 6 right and 8 up; a hit
  // at fraction 0.25 is then 2.5 away. On a miss the fraction is still 0, so the distance is 0 too
  // and only the null collider tells it from a hit at the origin.
  cb.best.distance = cb.best.fraction * distance;
  return cb.best;
}

Collider2D* Physics::OverlapPoint(Vec2 point, int layerMask, bool includeTriggers) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
  Sync(0);
  struct Query : b2QueryCallback {
    b2Vec2 p;
    int mask = kAllLayers;
    bool triggers = true;
    Collider2D* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = ColliderOf(f);
      // The box query only finds fixtures whose bounds are near, so TestPoint decides whether the
      // shape really holds the point. Returning true continues the search and false ends it, so
      // among overlapping colliders the first one Box2D reports wins, with no regard to drawing
      // order.
      if (!c || (f->IsSensor() && !triggers) || !InMask(*c, mask) || !f->TestPoint(p)) return true;
      found = c;
      return false;
    }
  } q;
  q.p = b2Vec2(point.x, point.y);
  q.mask = layerMask;
  q.triggers = includeTriggers;
  b2AABB box;
  // The small margin gives the query box an area around the point; it does not widen the hit, as
  // TestPoint still uses the exact point.
  box.lowerBound = q.p - b2Vec2(0.001f, 0.001f);
  box.upperBound = q.p + b2Vec2(0.001f, 0.001f);
  world().QueryAABB(&q, box);
  return q.found;
}

}  // namespace bb
