/*
 * Turns outlines in world coordinates into Box2D fixtures. OnEnable only registers the collider
 * and marks it dirty; PreStep later calls Build, which drops the old fixtures, picks the body,
 * moves the points of WorldShapes into that body's frame, and cleans, orients or splits each
 * outline before Box2D sees it. RemoveFixtures undoes this while the body still exists, whereas
 * LoseBody only forgets pointers that went away with their body.
 */
#include "platform/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Rigidbody2D.h"

namespace bb {

namespace {

constexpr float kMinGap = 0.0055f;   // Box2D rejects chain points closer than 0.005
constexpr float kMinArea = 1e-4f;    // smaller polygons make Box2D assert

// A body's frame: world points come in, body-local points go out.
struct Frame {
  Vec2 origin;
  float c = 1, s = 0;
  Frame(Vec2 o, float degrees) : origin(o), c(std::cos(degrees * kDeg2Rad)), s(std::sin(degrees * kDeg2Rad)) {}
  // Undoes the body's turn after removing its origin: with the body at (2, 0) turned by 90
  // degrees, world (2, 1) becomes local (1, 0). Scale has no part here, so the incoming points
  // must already include it.
  b2Vec2 Local(Vec2 w) const {
    Vec2 d = w - origin;
    return b2Vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
  }
};

// Positive when the path o, a, b turns left, negative when it turns right, zero on a straight
// line.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

// Shoelace sum, positive for counter-clockwise outlines. Build uses the sign to fix the winding
// and the size to reject slivers.
float SignedArea(const std::vector<b2Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) a += b2Cross(p[i], p[(i + 1) % p.size()]);
  return 0.5f * a;
}

// Drops points that are not finite or too close to the one before (and, for
// closed outlines, the last one too close to the first).
std::vector<b2Vec2> Clean(const std::vector<b2Vec2>& in, bool closed) {
  std::vector<b2Vec2> out;
  for (b2Vec2 p : in) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    // Measured from the last kept point, not the last input, so a run of tiny steps does not
    // vanish: of points at 0, 0.003 and 0.006 the first and third stay.
    if (!out.empty() && b2Distance(out.back(), p) < kMinGap) continue;
    out.push_back(p);
  }
  while (closed && out.size() > 1 && b2Distance(out.back(), out.front()) < kMinGap) out.pop_back();
  return out;
}

bool Convex(const std::vector<b2Vec2>& p) {  // counter-clockwise input
  for (std::size_t i = 0; i < p.size(); ++i)
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
  return true;
}

// Ear clipping of a simple counter-clockwise polygon into triangles.
std::vector<std::vector<b2Vec2>> Triangulate(std::vector<b2Vec2> p) {
  // Each pass cuts off one corner whose triangle holds no other vertex, so a simple outline of n
  // points gives n - 2 triangles; an L of six points gives four.
  std::vector<std::vector<b2Vec2>> out;
  auto inside = [](b2Vec2 q, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    // Points on the border count as inside, so a corner whose triangle touches another vertex is
    // not cut.
    return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
  };
  while (p.size() > 3) {
    std::size_t n = p.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      b2Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (std::size_t k = 0; k < n && empty; ++k)
        if (k != i && k != (i + 1) % n && k != (i + n - 1) % n && inside(p[k], a, b, c)) empty = false;
      if (!empty) continue;
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      // Ends the inner loop, because the erase has made n and the indices stale.
      clipped = true;
    }
    if (!clipped) break;  // self-crossing outline: keep what was cut so far
  }
  if (p.size() == 3) out.push_back(p);
  return out;
}

}  // namespace

Collider2D::~Collider2D() {
  // Does nothing after OnDisable, which has already cleared the body, host and fixtures. physics_
  // stays set, so the erase below is merely repeated.
  RemoveFixtures();
  if (physics_) std::erase(physics_->colliders_, this);
}

void Collider2D::OnEnable() {
  physics_ = &engine().physics();
  // Registers the collider at most once, even if it is enabled again while still listed.
  if (std::find(physics_->colliders_.begin(), physics_->colliders_.end(), this) == physics_->colliders_.end())
    physics_->colliders_.push_back(this);
  dirty_ = true;  // built at the next step or query, once its fields are set
}

void Collider2D::OnDisable() {
  RemoveFixtures();
  dirty_ = false;
  if (physics_) std::erase(physics_->colliders_, this);
}

void Collider2D::Refresh() {
  // Only sets the flag, so several changes before a step cost one rebuild. A disabled collider
  // needs none, since OnEnable marks it dirty anyway.
  if (physics_ && isActiveAndEnabled()) dirty_ = true;
}

Rigidbody2D* Collider2D::NearestRigidbody() const { return gameObject()->GetComponentInParent<Rigidbody2D>(); }

void Collider2D::LoseBody() {
  // Box2D frees fixtures together with their body, so these pointers are dropped without
  // DestroyFixture. The dirty flag makes the next PreStep look for a new body.
  fixtures_.clear();
  host_ = nullptr;
  dirty_ = true;
}

void Collider2D::RemoveFixtures() {
  if (!physics_) return;
  if (ownBody_) {
    // Destroying the body also destroys its fixtures, so they need no separate calls.
    physics_->world().DestroyBody(ownBody_);
  } else if (host_ && host_->body_) {
    for (b2Fixture* f : fixtures_) host_->body_->DestroyFixture(f);
    // The host's mass depends on its fixtures, so it is flagged both when they go and when Build
    // adds new ones.
    host_->massDirty_ = true;
  }
  ownBody_ = nullptr;
  host_ = nullptr;
  fixtures_.clear();
}

void Collider2D::PreStep() {
  if (dirty_) {
    Build();
    return;
  }
  if (!ownBody_) return;
  // On its own body: follow the object when code moved it.
  Vec2 p = gameObject()->position().xy();
  float rot = gameObject()->rotationZ();
  // Exact comparison works because the stored values came from the same getters. Scale is not
  // compared: fixture sizes are fixed when built, so a new scale shows at the next Build.
  if (p == syncedPosition_ && rot == syncedRotation_) return;
  ownBody_->SetTransform(b2Vec2(p.x, p.y), rot * kDeg2Rad);
  syncedPosition_ = p;
  syncedRotation_ = rot;
}

void Collider2D::Build() {
  RemoveFixtures();
  Rigidbody2D* rb = NearestRigidbody();
  if (rb && !rb->body_) return;  // waits (dirty) until its body exists
  dirty_ = false;
  b2Body* body = nullptr;
  // The frame comes from the object that carries the body, so a collider on a child object lands
  // at its offset from that body.
  GameObject* frameObject = rb ? rb->gameObject() : gameObject();
  Vec2 origin = frameObject->position().xy();
  float angle = frameObject->rotationZ();
  if (rb) {
    body = rb->body_;
    host_ = rb;
    rb->massDirty_ = true;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(origin.x, origin.y);
    def.angle = angle * kDeg2Rad;
    body = ownBody_ = physics_->world().CreateBody(&def);
    syncedPosition_ = origin;
    syncedRotation_ = angle;
  }
  Frame frame(origin, angle);

  b2FixtureDef def;
  def.friction = std::max(0.0f, friction);
  def.restitution = std::clamp(bounciness, 0.0f, 1.0f);
  def.density = std::max(0.0f, density);
  def.isSensor = isTrigger;
  // Clamped because a plain cast would wrap: 40000 would become -25536 and turn "always touch"
  // into "never touch".
  def.filter.groupIndex = static_cast<int16>(std::clamp(groupIndex, -32768, 32767));
  // Lets code that is handed a fixture find its collider again.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  // CreateFixture copies the shape, so the local shapes below may go out of scope afterwards.
  auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    fixtures_.push_back(body->CreateFixture(&def));
  };
  auto addPolygon = [&](const std::vector<b2Vec2>& pts) {
    // Triangulate can yield slivers even from a good outline, so each piece is tested again.
    if (std::fabs(SignedArea(pts)) < kMinArea) return;
    b2PolygonShape poly;
    poly.Set(pts.data(), static_cast<int32>(pts.size()));
    add(poly);
  };

  for (const ColliderShape& shape : WorldShapes()) {
    std::vector<b2Vec2> local;
    for (Vec2 w : shape.points) local.push_back(frame.Local(w));
    switch (shape.kind) {
      case ColliderShape::Kind::Circle: {
        // Written as a negated comparison so that a NaN radius is refused too.
        if (local.empty() || !(shape.radius > 0) || !std::isfinite(shape.radius)) {
          std::fprintf(stderr, "[physics] circle on \"%s\" needs a radius above 0; skipped\n", name().c_str());
          break;
        }
        b2CircleShape circle;
        circle.m_p = local[0];
        circle.m_radius = shape.radius;
        add(circle);
        break;
      }
      case ColliderShape::Kind::Polygon: {
        std::vector<b2Vec2> p = Clean(local, true);
        if (p.size() < 3 || std::fabs(SignedArea(p)) < kMinArea) {
          std::fprintf(stderr, "[physics] shape on \"%s\" has no area; skipped\n", name().c_str());
          break;
        }
        // A mirrored object (negative scale on one axis) flips the winding, and both Convex and
        // Triangulate expect counter-clockwise points.
        if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
        // b2PolygonShape holds a limited number of vertices and takes their convex hull, which
        // would fill in the notches of a concave outline. Such outlines go in as triangles.
        if (p.size() <= b2_maxPolygonVertices && Convex(p))
          addPolygon(p);
        else
          for (auto& tri : Triangulate(p)) addPolygon(tri);
        break;
      }
      case ColliderShape::Kind::Edges: {
        std::vector<b2Vec2> p = Clean(local, false);
        // Each pair of neighbours becomes its own fixture, so n points give n - 1 edges.
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
          b2EdgeShape edge;
          edge.SetTwoSided(p[i], p[i + 1]);
          add(edge);
        }
        if (p.size() < 2) std::fprintf(stderr, "[physics] edge on \"%s\" needs two points; skipped\n", name().c_str());
        break;
      }
      case ColliderShape::Kind::Chain: {
        // The direction test below uses the world points, because body-local x would change
        // meaning on a turned body.
        std::vector<b2Vec2> p = Clean(local, false);
        if (p.size() < 2) {
          std::fprintf(stderr, "[physics] chain on \"%s\" needs two points; skipped\n", name().c_str());
          break;
        }
        // One-sided: solid to the right of its direction, so run it right to left.
        if (shape.points.back().x > shape.points.front().x) std::reverse(p.begin(), p.end());
        // Box2D wants a neighbour beyond each end of a chain. Extending the end segments straight
        // on, as from (3, 0) and (4, 0) to (5, 0), adds no corner there.
        b2Vec2 before = p[0] + (p[0] - p[1]);
        b2Vec2 after = p.back() + (p.back() - p[p.size() - 2]);
        b2ChainShape chain;
        chain.CreateChain(p.data(), static_cast<int32>(p.size()), before, after);
        add(chain);
        break;
      }
      case ColliderShape::Kind::Loop: {
        // CreateLoop joins the last point to the first itself, so a repeated starting point has to
        // be dropped here.
        std::vector<b2Vec2> p = Clean(local, true);
        if (p.size() < 3) {
          std::fprintf(stderr, "[physics] loop on \"%s\" needs three points; skipped\n", name().c_str());
          break;
        }
        if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());  // counter-clockwise: solid outside
        b2ChainShape chain;
        chain.CreateLoop(p.data(), static_cast<int32>(p.size()));
        add(chain);
        break;
      }
    }
  }
  // Removes a static body that received no shape. dirty_ is already false, so nothing is retried
  // until Refresh or the next OnEnable.
  if (fixtures_.empty() && ownBody_) {
    physics_->world().DestroyBody(ownBody_);
    ownBody_ = nullptr;
  }
}

// Tests the fixtures of the last Build. Box2D's edges and chains have no interior, so they never
// contain a point.
bool Collider2D::OverlapPoint(Vec2 w) const {
  for (const b2Fixture* f : fixtures_)
    if (f->TestPoint(b2Vec2(w.x, w.y))) return true;
  return false;
}

std::vector<ColliderShape> Collider2D::WorldShapes() const {
  std::vector<ColliderShape> out;
  Outline(out);
  return out;
}

Vec2 Collider2D::ToWorld(Vec2 local) const {
  // The offset is added before the transform, so it turns and scales with the object.
  return gameObject()->TransformPoint({local.x + offset.x, local.y + offset.y, 0}).xy();
}

float Collider2D::WorldRadius(float r) const {
  Vec3 s = gameObject()->lossyScale();
  // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 at scale (2, -3) gives
  // 1.5.
  return r * std::max(std::fabs(s.x), std::fabs(s.y));
}

// ---- Shapes -----------------------------------------------------------------

void BoxCollider2D::Outline(std::vector<ColliderShape>& out) const {
  if (!(size.x > 0) || !(size.y > 0)) {
    std::fprintf(stderr, "[physics] box on \"%s\" needs a size above 0; skipped\n", name().c_str());
    return;
  }
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  out.push_back({ColliderShape::Kind::Polygon, {ToWorld({-hx, -hy}), ToWorld({hx, -hy}), ToWorld({hx, hy}), ToWorld({-hx, hy})}, 0});
}

void CircleCollider2D::Outline(std::vector<ColliderShape>& out) const {
  out.push_back({ColliderShape::Kind::Circle, {ToWorld({0, 0})}, WorldRadius(radius)});
}

namespace {
// Takes a callable because ToWorld is a protected member that a free function cannot call.
std::vector<Vec2> AllToWorld(const std::vector<Vec2>& pts, const auto& toWorld) {
  std::vector<Vec2> out;
  out.reserve(pts.size());
  for (Vec2 p : pts) out.push_back(toWorld(p));
  return out;
}
}  // namespace

void PolygonCollider2D::Outline(std::vector<ColliderShape>& out) const {
  out.push_back({ColliderShape::Kind::Polygon, AllToWorld(points, [this](Vec2 p) { return ToWorld(p); }), 0});
}

void EdgeCollider2D::Outline(std::vector<ColliderShape>& out) const {
  out.push_back({ColliderShape::Kind::Edges, AllToWorld(points, [this](Vec2 p) { return ToWorld(p); }), 0});
}

void ChainCollider2D::Outline(std::vector<ColliderShape>& out) const {
  // Counts the listed points only; Build counts again after close ones are dropped, and asks for
  // three in a loop.
  if (points.size() < 2) {
    std::fprintf(stderr, "[physics] chain on \"%s\" needs two points; skipped\n", name().c_str());
    return;
  }
  auto kind = loop ? ColliderShape::Kind::Loop : ColliderShape::Kind::Chain;
  out.push_back({kind, AllToWorld(points, [this](Vec2 p) { return ToWorld(p); }), 0});
}

}  // namespace bb
