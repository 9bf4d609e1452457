#include "game/driving/RoadRescue.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/driving/CarController.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Rigidbody2D.h"

namespace bb {

void RoadRescue::Start() {
  car_ = GetComponent<CarController>();
  body_ = GetComponent<Rigidbody2D>();
  // The wheels are the car body's siblings with bodies; their places as the
  // template lays them out give the upright pose.
  GameObject* root = gameObject()->parent();
  float lowestPoint = -0.5f;
  if (root) {
    const Vec3 at = gameObject()->localPosition;
    for (int i = 0; i < root->childCount(); ++i) {
      GameObject* child = root->GetChild(i);
      if (child == gameObject()) continue;
      auto* rb = child->GetComponent<Rigidbody2D>();
      if (!rb) continue;
      Vec2 offset{child->localPosition.x - at.x, child->localPosition.y - at.y};
      float radius = 0;
      if (auto* c = child->GetComponent<CircleCollider2D>()) radius = c->radius;
      lowestPoint = std::min(lowestPoint, offset.y - radius);
      wheels_.push_back({rb, offset});
    }
  }
  clearance_ = -lowestPoint + 0.4f;
}

// The lowest point of every ground line in the scene, looked up once a
// second (tracks may grow as the car drives).
float RoadRescue::LowestGround() {
  const double now = time().time();
  if (lowestAt_ >= 0 && now - lowestAt_ < 1) return lowest_;
  lowestAt_ = now;
  haveLowest_ = false;
  for (GameObject* g : engine().FindAllWithTag("Ground")) {
    auto* chain = g->GetComponent<ChainCollider2D>();
    if (!chain) continue;
    for (Vec2 p : chain->points) {
      float y = g->TransformPoint({p.x, p.y, 0}).y;
      if (!haveLowest_ || y < lowest_) lowest_ = y;
      haveLowest_ = true;
    }
  }
  return lowest_;
}

void RoadRescue::FixedUpdate() {
  const Vec2 p = gameObject()->position().xy();
  const float floor = LowestGround();
  if (haveLowest_ && p.y < floor - below) {
    PutBack();
  } else if (car_ && car_->isGrounded) {
    safe_ = p;
    haveSafe_ = true;
  }
}

void RoadRescue::PutBack() {
  Vec2 from = haveSafe_ ? safe_ : gameObject()->position().xy();
  // Behind where it left, on the ground there (or where it left, if there is
  // no ground behind).
  Vec2 spot{};
  bool found = false;
  for (float back : {behind, 0.0f}) {
    RaycastHit2D hit = engine().physics().Raycast({from.x - back, from.y + 40}, {0, -1}, 400, kAllLayers, body_);
    if (hit) {
      spot = hit.point;
      found = true;
      break;
    }
  }
  if (!found) return;  // no ground anywhere near: nothing to put it on
  const Vec2 at{spot.x, spot.y + clearance_};
  if (body_) {
    body_->MovePosition(at);
    body_->MoveRotation(0);
    body_->SetVelocity({0, 0});
    body_->SetAngularVelocity(0);
  }
  for (Part& w : wheels_) {
    if (!w.body) continue;
    w.body->MovePosition(at + w.offset);
    w.body->MoveRotation(0);
    w.body->SetVelocity({0, 0});
    w.body->SetAngularVelocity(0);
  }
  if (car_) {
    car_->motorBack.motorSpeed = 0;
    car_->isGrounded = false;
  }
  safe_ = at;
  ++rescues;
  if (effect) engine().Instantiate(effect, {at.x, at.y, -0.5f});
}

}  // namespace bb
