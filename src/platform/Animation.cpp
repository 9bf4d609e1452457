/*
 * Moves an object's position, scale or rotation along simple curves of elapsed time. Each update
 * adds to the clock, then works out the pose afresh from the values captured at the first enable,
 * so rounding never piles up; disabling puts those values back.
 */
#include "platform/Animation.h"

#include <cmath>

#include "platform/Engine.h"

namespace bb {

void SimpleAnimation::OnEnable() {
  GameObject& o = *gameObject();
  // Captured once only: a later enable keeps the first pose and goes on from the elapsed time,
  // which only Rewind sets back to zero.
  if (!captured_) {
    basePos_ = o.localPosition;
    baseScale_ = o.localScale;
    baseRot_ = o.localEulerAngles.z;
    captured_ = true;
  }
  Apply();
}

void SimpleAnimation::OnDisable() {
  GameObject& o = *gameObject();
  o.localPosition = basePos_;
  o.localScale = baseScale_;
  o.localEulerAngles.z = baseRot_;
}

void SimpleAnimation::Rewind() {
  t_ = 0;
  if (captured_) Apply();
}

void SimpleAnimation::Update() {
  t_ += unscaledTime ? time().unscaledDeltaTime : time().deltaTime;
  Apply();
}

void SimpleAnimation::Apply() {
  GameObject& o = *gameObject();
  float phase = t_ * speed * 2 * kPi;
  switch (kind) {
    case AnimationKind::Pulse: {
      float s = 1 + amount * std::sin(phase);
      o.localScale = baseScale_ * s;
      break;
    }
    case AnimationKind::Bob:
      o.localPosition = basePos_ + Vec3{0, amount * std::sin(phase), 0};
      break;
    case AnimationKind::Swing:
      o.localEulerAngles.z = baseRot_ + amount * std::sin(phase);
      break;
    case AnimationKind::PopIn: {
      float u = std::min(1.0f, t_ * speed);
      // Grows from nothing: with amount 0.08 and u at 0.5, s is 1 + 0.23 - 0.5 = 0.73; from u = 1
      // on it stays 1.
      float s = u < 1 ? 1 + (amount + 0.15f) * std::sin(u * kPi) - (1 - u) : 1.0f;
      o.localScale = baseScale_ * std::max(0.0f, s);
      break;
    }
    case AnimationKind::Spin:
      o.localEulerAngles.z = baseRot_ - 360.0f * speed * t_;
      break;
    case AnimationKind::SlideUp: {
      float u = std::min(1.0f, t_ * speed);
      float e = 1 - (1 - u) * (1 - u);
      o.localPosition = basePos_ + Vec3{0, -amount * (1 - e), 0};
      break;
    }
    case AnimationKind::Tip: {
      float u = std::min(1.0f, t_ * speed);
      o.localEulerAngles.z = baseRot_ + amount * (1 - (1 - u) * (1 - u) * (1 - u));
      break;
    }
  }
}

}  // namespace bb
