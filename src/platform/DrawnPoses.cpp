#include "platform/DrawnPoses.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Rigidbody2D.h"

namespace bb {

namespace {
int Depth(const GameObject& o) {
  int d = 0;
  for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}
// Where a body's drawn pose carries `object`: the nearest body up from it
// that is drawn between steps moves it as the body moves and turns.
DrawnPlace CarriedByBody(Engine& engine, const GameObject& object) {
  const Vec3 at = object.position();
  for (const GameObject* o = &object; o; o = o->parent()) {
    auto* body = o->GetComponent<Rigidbody2D>();
    Vec2 p;
    float r = 0;
    if (!body || !body->isActiveAndEnabled() || !body->DrawnPose(engine.stepFraction(), p, r)) continue;
    const Vec3 origin = o->position();
    const float turn = (r - o->rotationZ()) * kDeg2Rad, c = std::cos(turn), s = std::sin(turn);
    const float dx = at.x - origin.x, dy = at.y - origin.y;
    return {{p.x + c * dx - s * dy, p.y + s * dx + c * dy, at.z}, object.rotationZ() + (r - o->rotationZ())};
  }
  return {at, object.rotationZ()};
}

}  // namespace

DrawnPlace WhereDrawn(Engine& engine, const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (const Engine::DrawnFollower& f : engine.drawnFollowers())
      if (f.follower.get() == o && f.leader) {
        // As DrawnPoses has it: the follower keeps its turn and moves as far as its leader's body does.
        const Vec3 moved = CarriedByBody(engine, *f.leader).position - f.leader->position();
        const Vec3 at = object.position();
        return {{at.x + moved.x * f.axes.x, at.y + moved.y * f.axes.y, at.z}, object.rotationZ()};
      }
  return CarriedByBody(engine, object);
}

void Engine::DrawWith(GameObject* follower, GameObject* leader, Vec2 axes) {
  std::erase_if(drawnFollowers_, [&](const DrawnFollower& f) { return !f.follower || f.follower.get() == follower; });
  if (follower && leader && follower != leader) drawnFollowers_.push_back({follower, leader, axes});
}

DrawnPoses::DrawnPoses(Engine& engine) {
  const float fraction = engine.stepFraction();
  // Where the followers and their leaders stand before anything moves.
  struct Follow {
    GameObject* follower;
    GameObject* leader;
    Vec2 axes;
    Vec3 followerAt, leaderAt;
    float followerRotation;
  };
  std::vector<Follow> follows;
  for (const Engine::DrawnFollower& f : engine.drawnFollowers())
    if (f.follower && f.leader)
      follows.push_back({f.follower.get(), f.leader.get(), f.axes, f.follower->position(), f.leader->position(),
                         f.follower->rotationZ()});

  // Bodies, parents first: a child body is set in its parent's drawn frame.
  std::vector<Rigidbody2D*> bodies = engine.physics().bodies();
  std::stable_sort(bodies.begin(), bodies.end(), [](const Rigidbody2D* a, const Rigidbody2D* b) {
    return Depth(*a->gameObject()) < Depth(*b->gameObject());
  });
  struct Pose {
    Rigidbody2D* body;
    Vec2 position;
    float rotation;
  };
  std::vector<Pose> poses;
  // Every pose is worked out before any is applied: a body's test for code
  // having moved it reads its world pose, which a parent's change would alter.
  for (Rigidbody2D* b : bodies) {
    Pose p{b, {}, 0};
    if (b->isActiveAndEnabled() && b->DrawnPose(fraction, p.position, p.rotation)) poses.push_back(p);
  }
  for (const Pose& p : poses) {
    GameObject& o = *p.body->gameObject();
    Keep(o);
    o.SetPosition({p.position.x, p.position.y, o.position().z});
    o.SetRotationZ(p.rotation);
  }

  // Followers keep their own rotation and move as far as their leader did.
  for (const Follow& f : follows) {
    const Vec3 moved = f.leader->position() - f.leaderAt;
    if (moved.x == 0 && moved.y == 0 && f.follower->position() == f.followerAt) continue;
    Keep(*f.follower);
    f.follower->SetPosition({f.followerAt.x + moved.x * f.axes.x, f.followerAt.y + moved.y * f.axes.y, f.followerAt.z});
    f.follower->SetRotationZ(f.followerRotation);
  }
}

DrawnPoses::~DrawnPoses() {
  for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
    it->object->localPosition = it->localPosition;
    it->object->localEulerAngles = it->localEulerAngles;
  }
}

void DrawnPoses::Keep(GameObject& object) {
  for (const Kept& k : kept_)
    if (k.object == &object) return;
  kept_.push_back({&object, object.localPosition, object.localEulerAngles});
}

}  // namespace bb
