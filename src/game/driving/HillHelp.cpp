#include "game/driving/HillHelp.h"

#include <cmath>

#include "game/driving/CarController.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Rigidbody2D.h"

namespace bb {

void HillHelp::Start() {
  car_ = GetComponent<CarController>();
  body_ = GetComponent<Rigidbody2D>();
  // The wheels are the body's siblings with bodies of their own.
  if (GameObject* root = gameObject()->parent()) {
    for (int i = 0; i < root->childCount(); ++i)
      if (auto* rb = root->GetChild(i)->GetComponent<Rigidbody2D>()) mass_ += rb->mass();
  } else if (body_) {
    mass_ = body_->mass();
  }
}

void HillHelp::FixedUpdate() {
  if (!body_) return;
  const float tilt = std::remainder(body_->rotation(), 360.0f);
  const float rad = tilt * kDeg2Rad;
  const Vec2 along{std::cos(rad), std::sin(rad)};
  const Vec2 v = body_->velocity();
  const float speed = v.x * along.x + v.y * along.y;
  const bool losing = speed <= lastSpeed_;
  lastSpeed_ = speed;
  const bool climbing = car_ && car_->isGrounded && car_->maxSpeed > 0 && (car_->HoriTemp > 0 || car_->keyboardAxis > 0) &&
                        tilt >= minSlope && tilt <= 60 && speed < minSpeed;
  // It starts when the car is losing speed and goes on until the car is back up to speed.
  helping_ = climbing && (helping_ || losing);
  if (!helping_) return;
  const float pull = mass_ * std::fabs(engine().physics().gravity().y) * body_->gravityScale() * std::sin(rad);
  body_->AddForce(along * (share * pull));
}

}  // namespace bb
