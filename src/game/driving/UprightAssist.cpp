/*
 * Each physics step, a tilt strictly between lean and giveUp has its angular velocity moved
 * towards backSpeed in the opposite direction.
 */
#include "game/driving/UprightAssist.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/Rigidbody2D.h"

namespace bb {

void UprightAssist::Start() { body_ = GetComponent<Rigidbody2D>(); }

void UprightAssist::FixedUpdate() {
  if (!body_) return;
  // Whole turns drop out: a rotation of 430 counts as 70.
  const float tilt = std::remainder(body_->rotation(), 360.0f);  // -180..180, positive nose up
  const float over = std::fabs(tilt);
  if (over <= lean || over >= giveUp) return;
  const float back = tilt > 0 ? -backSpeed : backSpeed;
  // With a 0.02 s step the turn changes by at most 100 degrees per second.
  body_->SetAngularVelocity(MoveTowards(body_->angularVelocity(), back, strength * time().fixedDeltaTime));
}

}  // namespace bb
